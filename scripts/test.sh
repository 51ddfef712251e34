#!/usr/bin/env bash
# Installs what is missing, builds Tidewell with its tests and runs the whole suite;
# then builds a second tree with AddressSanitizer and UndefinedBehaviorSanitizer
# (benchmarks left out) and runs the whole suite again there. Both trees treat a warning in
# the project's own code as an error. The trees are CMakePresets.json's "normal" (build/) and
# "asan" (build-asan/); the sanitizers' options are in the asan test preset.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
# The test programs also run while building, when CMake lists their tests.
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
for tree in normal asan; do
  cmake --preset "$tree"
  cmake --build --preset "$tree" -j"$jobs"
  # In the sanitizer tree any finding ends the test it happens in with a failure, leaks included.
  ctest --preset "$tree" -j"$jobs"
done
