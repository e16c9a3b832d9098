#!/usr/bin/env bash
# Explores the build's device and compares every screen and the transition table with the
# accepted storyboard in the tree (storyboard/): a changed, missing or extra screen, or a
# changed transition, fails and says how to look at it and accept it.
# Usage: tests/storyboard_check.sh STUDIO ACCEPTED_DIR WORK_DIR
set -euo pipefail
studio=$1
accepted=$2
work=$3
rm -rf "$work/new" "$work/differences"
mkdir -p "$work"
"$studio" explore --out "$work/new" >/dev/null
if "$studio" compare "$accepted" "$work/new" --out "$work/differences"; then
  exit 0
fi
cat <<EOF

The device's screens or transitions differ from the accepted storyboard in $accepted.
The new storyboard is $work/new/storyboard.html; each changed screen's old, new and
difference pictures are in $work/differences. Accept what was meant, then commit storyboard/:
  $studio accept $accepted $work/new [SCREEN...]
EOF
exit 1
