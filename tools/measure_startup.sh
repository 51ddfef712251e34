#!/usr/bin/env bash
# Start-up time to the first painted main window, and peak resident memory, of
# Tidewell and of the toolkit's floor (tools/minimal_qt.cpp), side by side on the
# offscreen platform.
#   bash tools/measure_startup.sh [BUILD_DIR]     (default build-bench)
# Tidewell runs through the scripted-session runner with a one-step script, so it
# ends right after its first paint.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
for exe in minimal_qt tidewell_session; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe: build it first (bash bench/run.sh does)" >&2; exit 1; }
done
command -v hyperfine >/dev/null || { echo "hyperfine is needed (apt-get install hyperfine)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime" TIDEWELL_DATA_DIR="$work/data"
mkdir -p "$XDG_RUNTIME_DIR" "$TIDEWELL_DATA_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo "expect-state 0" > "$work/first_paint.steps"

floor_cmd="$build/minimal_qt"
tidewell_cmd="$build/tidewell_session $work/first_paint.steps"

hyperfine -N --warmup 10 --runs 60 --export-json "$work/startup.json" \
  -n floor "$floor_cmd" -n tidewell "$tidewell_cmd" >&2

# Peak resident memory: the median of several runs of each.
peak_kb() {
  local runs=()
  for _ in 1 2 3 4 5 6 7 8 9; do
    runs+=("$(/usr/bin/time -v $1 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')")
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 5p
}
floor_kb="$(peak_kb "$floor_cmd")"
tidewell_kb="$(peak_kb "$tidewell_cmd")"

python3 - "$work/startup.json" "$floor_kb" "$tidewell_kb" <<'PY'
import json, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
floor_kb, tw_kb = int(sys.argv[2]), int(sys.argv[3])
f, t = runs["floor"], runs["tidewell"]
ratio_t = t["median"] / f["median"]
ratio_m = tw_kb / floor_kb
print("| | Start-up to first paint (median) | Peak resident memory (median) |")
print("|---|---|---|")
print(f"| minimal Qt Widgets program (floor) | {f['median']*1e3:.1f} ms | {floor_kb/1024:.1f} MiB |")
print(f"| Tidewell | {t['median']*1e3:.1f} ms | {tw_kb/1024:.1f} MiB |")
print(f"| ratio | {ratio_t:.2f} x (target 1.2 x) | {ratio_m:.2f} x (target 1.3 x) |")
PY
