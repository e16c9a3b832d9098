#!/usr/bin/env bash
# Checks a Debian package as make package made it: what it holds, what it depends on,
# that lintian finds no error and no warning, and its programs as an unprivileged
# user runs them, on a virtual display of their own.
# Usage: check_package.sh PACKAGE.deb
set -euo pipefail
deb=$1
here=$(dirname "$0")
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
         libyaml-cpp0.7 libwebpmux3 libwebp7 qt6-qpa-plugins graphviz; do
  grep -qxF "$p" <<<"$names" || { echo "Depends lacks $p" >&2; exit 1; }
done

lintian --fail-on error,warning --info "$deb"
echo "package valid"

/usr/bin/python3 "$here/../e2e/on_xvfb.py" 1280x1024x24 /usr/bin/python3 "$here/e2e_package.py" "$deb"
