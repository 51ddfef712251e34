#!/usr/bin/env bash
# Installs what is missing, builds Tidewell with its tests and runs the whole suite;
# then builds a second tree with AddressSanitizer and UndefinedBehaviorSanitizer
# (benchmarks left out) and runs the whole suite again there. Both trees treat a warning in
# the project's own code as an error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --test
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWELL_TESTS=ON -DTIDEWELL_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWELL_SANITIZE=ON -DTIDEWELL_BENCHMARKS=OFF -DTIDEWELL_WERROR=ON
cmake --build build-asan -j"$jobs"
# Any finding ends the test it happens in with a failure, leaks included.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$jobs"
