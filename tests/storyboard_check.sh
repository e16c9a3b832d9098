#!/usr/bin/env bash
# Explores the build's device and compares every screen and the transition table with the
# accepted storyboard in the tree (storyboard/): a changed, missing or extra screen, or a
# changed transition, fails and says how to review it and accept it.
# Usage: tests/storyboard_check.sh STUDIO ACCEPTED_DIR WORK_DIR
set -euo pipefail
studio=$1
accepted=$2
work=$3
rm -rf "$work/new" "$work/differences" "$work/review"
mkdir -p "$work"
"$studio" explore --out "$work/new" >/dev/null
if "$studio" compare "$accepted" "$work/new" --out "$work/differences"; then
  exit 0
fi
"$studio" review "$accepted" "$work/new" --out "$work/review" >/dev/null || true
cat <<EOF

The device's screens or transitions differ from the accepted storyboard in $accepted.
Review them in $work/review/review.html (each change by its cause, old against new);
accept what was meant, then commit storyboard/:
  $studio accept $accepted $work/new [SCREEN...]
EOF
exit 1
