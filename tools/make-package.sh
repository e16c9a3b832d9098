#!/usr/bin/env bash
# Makes the Debian package of both programs with CPack from a release tree built
# with Debian's hardening flags, and prints the package's full path. Without a
# tree, builds its own (build/package); `make werror` leaves another that fits.
# Usage: tools/make-package.sh [TREE] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/package}
jobs=${2:-$(nproc)}
if [ "$tree" = build/package ]; then
  tools/configure-debian.sh package >/dev/null
elif ! grep -qF -- "-fstack-protector-strong" "$tree/CMakeCache.txt" 2>/dev/null; then
  echo "$tree is not a release tree built with Debian's flags (make werror leaves one)" >&2
  exit 2
fi
cmake --build "$tree" -j "$jobs" >/dev/null
rm -f "$tree"/harlonpell_*.deb
(cd "$tree" && cpack >/dev/null)
ls "$PWD/$tree"/harlonpell_*.deb
