#!/usr/bin/env bash
# Builds the Debian package as `make package` does, then checks what it holds, what it
# depends on, and that lintian finds no error and no warning.
# Usage: check_package.sh SOURCE_DIR
set -euo pipefail
src=$1
deb=$("$src/tools/make-package.sh" | tail -1)
echo "package: $deb ($(du -k "$deb" | cut -f1) kB)"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
expected=(
  ./usr/bin/harlonpell ./usr/bin/harlonpell-studio
  ./usr/share/applications/io.github.harlonpell.harlonpell.desktop
  ./usr/share/applications/io.github.harlonpell.harlonpell-studio.desktop
  ./usr/share/metainfo/io.github.harlonpell.harlonpell.metainfo.xml
  ./usr/share/metainfo/io.github.harlonpell.harlonpell-studio.metainfo.xml
  ./usr/share/man/man1/harlonpell.1.gz ./usr/share/man/man1/harlonpell-studio.1.gz
  ./usr/share/bash-completion/completions/harlonpell-studio
  ./usr/share/doc/harlonpell/copyright ./usr/share/doc/harlonpell/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x$size/apps/harlonpell.png"
             "./usr/share/icons/hicolor/${size}x$size/apps/harlonpell-studio.png")
done
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$files" || { echo "the package lacks $f" >&2; exit 1; }
done

# Depends: the libraries the programs link (from dpkg-shlibdeps), Qt's X11 plugin and Graphviz.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libfontconfig1 \
         libyaml-cpp0.7 qt6-qpa-plugins graphviz; do
  grep -qxF "$p" <<<"$names" || { echo "Depends lacks $p" >&2; exit 1; }
done

lintian --fail-on error,warning --info "$deb"
echo "package valid"
