#!/usr/bin/env bash
# Starts the program on a virtual display of its own, with its clock stopped at a fixed
# moment, and saves a screenshot of its window: the picture changes only with the look.
# Usage: tools/screenshot.sh BINARY OUTPUT.png
set -euo pipefail
binary=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$(dirname "$output")"
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/harlonpell"
export LC_ALL=C LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
export FAKETIME="2026-12-18 07:29:40" FAKETIME_DONT_FAKE_MONOTONIC=1

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$0" & app=$!
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "Harlon Pell - v1.00" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "${window:-}" ] || { echo "the window did not appear" >&2; kill $app; exit 1; }
  sleep 1
  LD_PRELOAD= import -window "$window" "$1"
  kill $app' "$folder/harlonpell" "$output"
echo "Screenshot saved to $output"
