#!/usr/bin/env bash
# Regenerates every picture in assets/ from the scripts beside this file.
# Needs Debian's python3-pil, python3-numpy, gmt and gmt-gshhg-high.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
assets="$here/../../assets"
py=/usr/bin/python3
cd "$here"
"$py" remote.py "$assets/remote.jpg"
"$py" satellite.py "$assets/satellite.jpg"
"$py" glyphs.py "$assets/glyphs"
"$py" icon.py "$assets/harlonpell.png"
