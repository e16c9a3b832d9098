#!/usr/bin/env bash
# Installs the build into a staging prefix as the README says (cmake --install TREE
# --prefix DIR), checks that both programs are there, then validates the desktop
# entries and the AppStream metainfo, and checks that the icon named by each entry
# exists at every size it is installed in, drawn at that size.
# Usage: check_install.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage" >/dev/null
for program in harlonpell harlonpell-studio; do
  test -x "$stage/bin/$program" || { echo "cmake --install did not install $program" >&2; exit 1; }
done

desktop-file-validate "$stage"/share/applications/*.desktop
appstreamcli validate-tree --no-net "$stage"

for entry in "$stage"/share/applications/*.desktop; do
  test -x "$stage/bin/$(sed -n 's/^Exec=//p' "$entry")"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16 22 24 32 48 64 128 256; do
    png="$stage/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    read -r width height < <(/usr/bin/python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print(*struct.unpack(">II", d[16:24]))' "$png")
    [ "$width $height" = "$size $size" ] || { echo "$png is ${width}x$height" >&2; exit 1; }
  done
done
echo "installed tree valid"
