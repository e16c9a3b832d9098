#!/usr/bin/env bash
# Opens the studio window on a virtual display of its own, with the machine's clock
# seen at a fixed moment, lets alarm 1 ring after a walk through the menu, and
# saves a screenshot of the window: docs/studio.png.
# Usage: tools/studio-screenshot.sh BINARY OUTPUT.png
set -euo pipefail
binary=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$(dirname "$output")"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/workspace"
printf '[Alarm1]\nEnabled=1\nTime=07:30\nDays=2\n' > "$home/workspace/harlonpell.Ini"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data"
export LC_ALL=C TZ=Europe/Paris
export FAKETIME="@2026-12-18 07:29:00" FAKETIME_DONT_FAKE_MONOTONIC=1

xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
  started=$(date +%s)
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 "$0" --workspace "$HOME/workspace" & app=$!
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "Harlon Pell Studio" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.05
  done
  [ -n "${window:-}" ] || { echo "the studio window did not appear" >&2; kill $app; exit 1; }
  xdotool windowfocus --sync "$window"
  # The state map is explored and drawn within a second of the window.
  sleep 1
  # Round the settings menu, into the radio and back, before alarm 1 rings at 07:30.
  xdotool key Up sleep 0.3 key Up sleep 0.3 key Up sleep 0.3 key Up sleep 0.3 key Right sleep 0.3 key BackSpace
  sleep $((started + 63 - $(date +%s)))
  import -window "$window" "$1"
  kill $app' "$binary" "$output"
echo "Screenshot saved to $output"
