#!/usr/bin/env bash
# Configures a CMake preset with Debian's hardening flags, as Debian builds a package.
# Usage: tools/configure-debian.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "$1" \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
