#!/usr/bin/env bash
# Starts the program on a virtual display of its own and saves a screenshot of its window.
# Usage: tools/screenshot.sh BINARY OUTPUT.png
set -euo pipefail
binary=$(realpath "$1")
output=$2
mkdir -p "$(dirname "$output")"
folder=$(mktemp -d)
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$binary" "$folder/harlonpell"

exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r number <&3
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
"$folder/harlonpell" & app=$!
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "Harlon Pell - v1.00" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.05
done
[ -n "${window:-}" ] || { echo "the window did not appear" >&2; exit 1; }
sleep 1
import -window "$window" "$output"
echo "Screenshot saved to $output"
