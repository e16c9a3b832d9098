#!/usr/bin/env bash
# Builds both programs optimised with Debian's hardening flags and makes the Debian
# package of their install with CPack; prints the package's path.
# Usage: tools/make-package.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
cmake --preset package \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build/package -j "$jobs" >/dev/null
rm -f build/package/harlonpell_*.deb
(cd build/package && cpack >/dev/null)
ls "$PWD"/build/package/harlonpell_*.deb
