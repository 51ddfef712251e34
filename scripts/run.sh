#!/usr/bin/env bash
# Installs what building and running need (no test tools), builds Tidewell without its
# tests and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDEWELL_TESTS=OFF
cmake --build build --target tidewell -j"$(nproc)"
exec ./build/tidewell "$@"
