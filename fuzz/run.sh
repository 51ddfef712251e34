#!/usr/bin/env bash
# Builds the history reader's fuzz target with clang and runs it.
#   bash fuzz/run.sh [SECONDS]      (default 600; build directory build-fuzz)
# The working corpus grows in build-fuzz/corpus, seeded from tests/data/fuzz_corpus;
# an input that breaks the reader is written to build-fuzz/artifacts/. Copy such an
# input into tests/data/fuzz_corpus/ so that the test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
bash scripts/install-deps.sh clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEWELL_FUZZ=ON -DTIDEWELL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_history_csv -j"$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/artifacts
exec build-fuzz/fuzz/fuzz_history_csv -max_total_time="$seconds" -timeout=5 -max_len=16384 \
  -dict=fuzz/history.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
  build-fuzz/corpus tests/data/fuzz_corpus
