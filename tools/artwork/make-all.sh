#!/usr/bin/env bash
# Regenerates every picture under assets/ from the scripts beside this one, then checks them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
assets="$(cd "$here/../.." && pwd)/assets"
py=/usr/bin/python3   # Debian's interpreter, which has python3-pil and python3-numpy

if [ ! -f /usr/share/xplanet/images/earth.jpg ]; then
  echo "the Blue Marble map comes from Debian's xplanet-images: apt-get install xplanet-images" >&2
  exit 1
fi

cd "$here"
"$py" make_remote.py "$assets/remote.jpg"
"$py" make_satellite.py "$assets/satellite.jpg"
"$py" make_glyphs.py "$assets/glyphs"
"$py" make_icon.py "$assets"
"$py" check_outputs.py "$assets"
"$py" check_remote.py "$assets/remote.jpg"
