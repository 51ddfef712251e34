#!/usr/bin/env bash
# Builds a fuzz target with clang and runs it.
#   bash fuzz/run.sh [SECONDS] [TARGET]     (default 600 s; TARGET csv, the history reader
#                                            (default), or file, the file layer over it)
# The build directory is build-fuzz. The working corpus grows in build-fuzz/corpus-TARGET,
# seeded from tests/data/fuzz_corpus; an input that breaks the target is written to
# build-fuzz/artifacts/. Copy such an input into tests/data/fuzz_corpus/ so that the test
# suite replays it from then on (through both the reader and the file layer).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
target="${2:-csv}"
case "$target" in
  csv) max_len=16384 ;;
  # Up to one byte past the size limit of a saved history, so both sides of it are reached.
  file) max_len=$((4 * 1024 * 1024 + 1)) ;;
  *) echo "fuzz/run.sh: TARGET is csv or file" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh --test clang libclang-rt-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTIDEWELL_FUZZ=ON -DTIDEWELL_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz --target "fuzz_history_$target" -j"$(nproc)"
mkdir -p "build-fuzz/corpus-$target" build-fuzz/artifacts
exec "build-fuzz/fuzz/fuzz_history_$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
  -rss_limit_mb=4096 -dict=fuzz/history.dict -artifact_prefix=build-fuzz/artifacts/ -print_final_stats=1 \
  "build-fuzz/corpus-$target" tests/data/fuzz_corpus
