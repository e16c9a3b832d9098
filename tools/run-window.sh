#!/usr/bin/env bash
# Opens the window. Without a display it runs on a virtual one (xvfb-run) and says so.
# Ctrl+C ends the program, and the virtual display with it, quietly and with status 0.
# Usage: tools/run-window.sh BINARY
set -euo pipefail
binary=$(realpath "$1")

# From a terminal, the program runs as a job of its own that alone receives Ctrl+C:
# it then quits cleanly, and make, this script and Xvfb never see the signal.
as_job='[ -t 0 ] && set -m; "$0"; exit $?'

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec bash -c "$as_job" "$binary"
fi

echo "No display found: the window opens on a virtual display (Xvfb); Ctrl+C ends it."
echo "To see the window without a display, use 'make screenshot'."
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$as_job" "$binary"
