#!/usr/bin/env bash
# Installs what building and testing Tidewell needs on Debian/Ubuntu, skipping what is there
# (the desktop-entry and AppStream validators and dpkg's package tools check the install;
# the desktop tests run the program on Xvfb with openbox, read the window manager's view
# with xprop and xwininfo from x11-utils, and type through the X server with xdotool).
set -euo pipefail
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
          desktop-file-utils appstream dpkg-dev
          xvfb openbox xdotool x11-utils "$@")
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
