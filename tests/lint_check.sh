#!/usr/bin/env bash
# Lints the build's screens in the locales of lint/locales against the findings accepted
# in lint/accepted.txt: a new finding fails and says where its report is.
# Usage: tests/lint_check.sh STUDIO LINT_DIR WORK_DIR
set -euo pipefail
studio=$1
lint=$2
work=$3
rm -rf "$work"
if "$studio" lint --locales "$(cat "$lint/locales")" --accepted "$lint/accepted.txt" --out "$work" >/dev/null; then
  exit 0
fi
cat <<MESSAGE

The screens have lint findings that $lint/accepted.txt does not accept; they are in
$work/lint.html, each with a picture of its worst case. Mend the design, or accept a
finding with its reason in $lint/accepted.txt.
MESSAGE
exit 1
