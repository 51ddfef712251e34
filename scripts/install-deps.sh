#!/usr/bin/env bash
# Installs what Tidewell needs on Debian/Ubuntu, skipping what is there.
#   bash scripts/install-deps.sh [--test] [PACKAGE...]
# Without --test: what building and running the program needs. With --test: the test
# tools as well. Further packages named on the command line are installed too.
set -euo pipefail

# Building and running the program.
build_and_run=(cmake ninja-build g++ qt6-base-dev libgl-dev libboost-math-dev libfontconfig-dev libxcb1-dev fonts-dejavu-core)

# The test suite and the benchmarks: GoogleTest and Google Benchmark; the desktop-entry
# and AppStream validators, dpkg's package tools and lintian check the install and the
# package; the desktop tests run the program on Xvfb with openbox, read the window
# manager's view with xprop and xwininfo from x11-utils and type through the X server
# with xdotool; the Wayland tests run it through qt6-wayland on weston, headless or nested
# in Xvfb (where xdotool types and clicks on weston's window); the
# print test renders a printed PDF page back with pdftoppm and reads it with pdfinfo
# (poppler-utils); clang-format checks that every source is formatted as .clang-format says;
# groff-base reads the manual page as man shows it.
test_only=(libgtest-dev libgmock-dev libbenchmark-dev
           desktop-file-utils appstream dpkg-dev lintian groff-base
           xvfb openbox xdotool x11-utils
           weston qt6-wayland poppler-utils clang-format)

packages=("${build_and_run[@]}")
if [ "${1:-}" = "--test" ]; then
  shift
  packages+=("${test_only[@]}")
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || true
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
