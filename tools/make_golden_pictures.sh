#!/usr/bin/env bash
# Remakes the golden pictures in tests/golden/ from the scripts beside them:
#   bash tools/make_golden_pictures.sh [build-dir]     (default: build)
# Run it after a deliberate change to what a screen shows, look at the pictures that
# changed (git status tests/golden), and say in the commit message why they changed.
# The golden-picture test runs the same scripts the same way and compares byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -x "$build/tidewell_session" ]; then
  cmake -S . -B "$build" -G Ninja
fi
cmake --build "$build" --target tidewell_session
runner="$(cd "$build" && pwd)/tidewell_session"
export QT_QPA_PLATFORM=offscreen
unset TIDEWELL_DATA_DIR  # pictures of the built-in history, never of a saved one
# The About box names the system it runs on; the pictures name one, whatever the machine.
export TIDEWELL_SYSTEM_NAME="Debian GNU/Linux 12 (bookworm)"
cd tests/golden
rm -f ./*.png
for script in *.steps; do
  # The clock the test uses too, so the random sets come out the same.
  "$runner" --clock 12:00:00:00 "$script"
done
echo "golden pictures written to tests/golden/ ($(ls ./*.png | wc -l) pictures)"
