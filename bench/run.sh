#!/usr/bin/env bash
# Builds and runs the benchmarks and the start-up measurement, and prints the
# figures of docs/performance.md.
#   bash bench/run.sh            (build directory: build-bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TIDEWELL_BENCH_BUILD:-build-bench}"
bash scripts/install-deps.sh --test python3
export QT_QPA_PLATFORM=offscreen
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWELL_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target tidewell_bench tidewell_session minimal_qt line_printer tidewell tidewell_desktop tidewell_print -j"$(nproc)"
# Every repetition goes to the JSON file, so the summary can show their range as well as the median.
"$build/bench/tidewell_bench" --benchmark_repetitions=5 --benchmark_display_aggregates_only=true \
  --benchmark_out="$build/bench.json" --benchmark_out_format=json
echo
python3 bench/summarize.py "$build/bench.json"
echo
bash tools/measure_startup.sh "$build"
echo
bash tools/measure_commands.sh "$build"
