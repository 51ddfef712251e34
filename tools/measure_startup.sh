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
text_cmd="$build/minimal_qt --text"
tidewell_cmd="$build/tidewell_session $work/first_paint.steps"

hyperfine -N --warmup 10 --runs 100 --export-json "$work/startup.json" \
  -n floor "$floor_cmd" -n text "$text_cmd" -n tidewell "$tidewell_cmd" >&2

# Peak resident memory: the median of several runs of each.
peak_kb() {
  local runs=()
  for _ in 1 2 3 4 5 6 7 8 9; do
    runs+=("$(/usr/bin/time -v $1 2>&1 >/dev/null | awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}')")
  done
  printf '%s\n' "${runs[@]}" | sort -n | sed -n 5p
}
floor_kb="$(peak_kb "$floor_cmd")"
text_kb="$(peak_kb "$text_cmd")"
tidewell_kb="$(peak_kb "$tidewell_cmd")"

python3 - "$work/startup.json" "$floor_kb" "$text_kb" "$tidewell_kb" <<'PY'
import json, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
kb = {"floor": int(sys.argv[2]), "text": int(sys.argv[3]), "tidewell": int(sys.argv[4])}
names = {"floor": "minimal Qt Widgets program (the floor)",
         "text": "the same with one line of text",
         "tidewell": "Tidewell"}
f = runs["floor"]["median"]
print("| Program | Start-up to first paint (median) | Ratio to floor | Peak resident memory (median) | Ratio to floor |")
print("|---|---|---|---|---|")
for key in ("floor", "text", "tidewell"):
    t = runs[key]["median"]
    print(f"| {names[key]} | {t*1e3:.1f} ms | {t/f:.2f} x | {kb[key]/1024:.1f} MiB | {kb[key]/kb['floor']:.2f} x |")
print()
print("Targets: start-up within 1.2 x the floor, peak memory within 1.3 x.")
PY

# Start-up on a saved history of the most draws a history holds (32,767) against the
# built-in one: both through the same runner, each on a data folder of its own.
big="$work/big" builtin="$work/builtin"
mkdir -p "$big" "$builtin"
python3 - "$big/draws.csv" <<'PY'
import datetime, random, sys
rng = random.Random(20240601)
day = datetime.date(1982, 6, 12)
with open(sys.argv[1], "w") as out:
    out.write("draw,date,n1,n2,n3,n4,n5,n6,bonus\n")
    for d in range(1, 32768):
        seven = rng.sample(range(1, 50), 7)
        out.write(f"{d},{day.isoformat()}," + ",".join(map(str, sorted(seven[:6]))) + f",{seven[6]}\n")
        day += datetime.timedelta(days=4 if day.weekday() == 5 else 3)
PY
hyperfine -N --warmup 10 --runs 100 --export-json "$work/history.json" \
  -n builtin "env TIDEWELL_DATA_DIR=$builtin $build/tidewell_session $work/first_paint.steps" \
  -n largest "env TIDEWELL_DATA_DIR=$big $build/tidewell_session $work/first_paint.steps" >&2
python3 - "$work/history.json" <<'PY'
import json, sys
runs = {r["command"]: r["median"] for r in json.load(open(sys.argv[1]))["results"]}
b, l = runs["builtin"], runs["largest"]
print("| History in use | Start-up to first paint (median) | Ratio to built-in |")
print("|---|---|---|")
print(f"| built-in, 513 draws | {b*1e3:.1f} ms | 1.00 x |")
print(f"| saved, 32,767 draws | {l*1e3:.1f} ms | {l/b:.2f} x |")
print()
print("Target: start-up with the largest saved history within 1.1 x the built-in one.")
PY
