#!/usr/bin/env bash
# Installs the Debian packages that one use of the project needs, asking apt-get
# only for those that are missing.
# Usage: tools/install-deps.sh run|studio|package|test|bench|fuzz
set -euo pipefail

# To build the program and open its window.
run=(
  build-essential cmake pkg-config     # compiler and build system
  ninja-build                          # the build tool the presets name
  qt6-base-dev qt6-qpa-plugins         # Qt 6 Widgets and its X11 platform plugin
  libjpeg62-turbo-dev                  # the two JPEG pictures
  libfontconfig-dev                    # the embedded font given to Qt through fontconfig
  xvfb xauth                           # a virtual display where there is none
)
# To build and use the studio as well.
studio=(
  "${run[@]}"
  libyaml-cpp-dev                      # scenario files
  libwebp-dev                          # run --record: libwebp's animation encoder
  graphviz                             # drawing the state map
)
# To make the Debian package and check it, its programs run as a user runs them.
package=(
  "${studio[@]}"
  dpkg-dev                             # dpkg-shlibdeps (the package's Depends) and dpkg-buildflags
  lintian                              # Debian's checks of a package
  xdotool x11-utils python3            # the packaged window, clicked and read on Xvfb
  bash-completion man-db               # the package's completion and manual pages, tried
)
# To run every test as well.
test=(
  "${package[@]}"
  mold                                 # a linker some times faster than the default one
  imagemagick python3-pil              # screenshots of the real window, read by the tests
  faketime                             # the system clock moved for the program
  desktop-file-utils appstream         # validators of the installed desktop files
  qt6-gtk-platformtheme                # GNOME's colour scheme, as a desktop gives it to the program
  chromium chromium-driver python3-selenium   # the review page worked in a real browser
  libxml2-utils                        # xmllint: the JUnit results checked against their schema
  qt6-l10n-tools                       # lconvert and lrelease: the texts' .ts files read as Qt reads them
  webp                                 # webpmux and dwebp: run --record's animations read by libwebp's own tools
)
# npm packages the tests run, each at the version tried: the GitHub Actions
# workflow of docs/ci/shards.yml checked against the workflow schema.
test_npm=(@action-validator/cli@0.6.0)
# To measure the program against an empty window.
bench=(
  "${studio[@]}"                       # the studio runs its virtual week
  xdotool x11-utils
  libxcb1-dev libxcb-damage0-dev       # the probe that sees the window mapped and painted
  python3                              # the runner that starts the programs and makes the table
)
# To build and run the fuzz targets.
fuzz=(
  "${studio[@]}"                       # the design and scenario readers are fuzzed too
  clang-14 libclang-rt-14-dev          # libFuzzer and the sanitizers' run-time for clang
)

npm_packages=()
case "${1:-}" in
  run) packages=("${run[@]}") ;;
  studio) packages=("${studio[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") npm_packages=("${test_npm[@]}") ;;
  bench) packages=("${bench[@]}") ;;
  fuzz) packages=("${fuzz[@]}") ;;
  *) echo "usage: $0 run|studio|package|test|bench|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
# The npm packages below need npm: the machine's own where it has Node.js, else Debian's
# (which conflicts with a Node.js installed from elsewhere).
if [ ${#npm_packages[@]} -gt 0 ] && ! command -v npm > /dev/null; then
  missing+=(npm)
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing what '$1' needs: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
missing_npm=()
for p in "${npm_packages[@]}"; do
  npm ls --global --depth=0 "$p" > /dev/null 2>&1 || missing_npm+=("$p")
done
if [ ${#missing_npm[@]} -gt 0 ]; then
  echo "Installing from npm what '$1' needs: ${missing_npm[*]}"
  $sudo npm install --global --no-fund --no-audit "${missing_npm[@]}"
fi
