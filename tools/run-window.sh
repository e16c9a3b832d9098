#!/usr/bin/env bash
# Opens the window. Without a display it starts a virtual one (Xvfb), says so,
# saves a screenshot of the window, and keeps the program running until Ctrl+C.
set -euo pipefail
binary=$(realpath "$1")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

shot="$(dirname "$binary")/harlonpell-screenshot.png"
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb <&3
read -r number <&3
trap 'kill "${app:-}" "$xvfb" 2>/dev/null' EXIT
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
echo "No display found: running on the virtual display $DISPLAY (Xvfb)."
"$binary" & app=$!
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --name "Harlon Pell - v1.00" 2>/dev/null | head -1) && [ -n "$window" ] && break
  sleep 0.05
done
if [ -n "${window:-}" ]; then
  sleep 1
  import -window "$window" "$shot"
  echo "Screenshot of the window: $shot"
fi
echo "The program runs until you press Ctrl+C."
wait "$app"
