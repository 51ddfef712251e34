#!/usr/bin/env bash
# Makes the README's pictures with the scripted-session runner:
#   bash tools/make_readme_pictures.sh [build-dir]     (default: build)
# The clock is fixed so the random set, and with it every picture, is the same each run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
out=docs/images
if [ ! -x "$build/tidewell_session" ]; then
  cmake -S . -B "$build" -G Ninja
  cmake --build "$build" --target tidewell_session
fi
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
unset TIDEWELL_DATA_DIR  # pictures of the built-in history, never of a saved one
"$build/tidewell_session" --clock 12:00:00:00 - <<STEPS
# The main menu window, menu bar included.
expect-state 0
save-window $out/main_window.png
# The About box.
menu 12
expect-dialog ABOUT
save-dialog $out/about.png
dialog-ok
STEPS
echo "pictures written to $out/"
