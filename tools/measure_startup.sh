#!/usr/bin/env bash
# Start-up of the real program to its first paint on the screen, and its peak resident memory,
# against the toolkit's floors measured the same way, on the offscreen platform:
#   - a bare 640 x 480 window and the same window holding one labelled push button
#     (tools/minimal_qt.cpp, which links Qt Widgets alone and ends after its first paint);
#   - `tidewell` itself (lock, second-start channel, the history, the main window), ended by
#     TIDEWELL_END_AFTER_FIRST_PAINT=1 once its first paint has been flushed;
#   - `tidewell` on a saved history of the most draws a history holds (32,767) against the
#     built-in one.
#   bash tools/measure_startup.sh [BUILD_DIR] [PAIRS]     (default build-bench, 60 pairs)
# Each comparison runs the two programs alternately, A, B, A, B …, so both meet the same
# moments of a busy machine; each pair gives a ratio B / A, and the result is the median of
# those ratios with their spread (the middle half, 25th to 75th percentile, and the whole
# range). CPU time is user plus system time of each run; memory its peak resident set.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
pairs="${2:-60}"
for exe in minimal_qt tidewell; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe: build it first (bash bench/run.sh does)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" "$work/builtin" "$work/big"
chmod 700 "$XDG_RUNTIME_DIR"
python3 - "$work/big/draws.csv" <<'PY'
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

python3 - "$build" "$work" "$pairs" <<'PY'
import os, sys
sys.path.insert(0, "tools")
from alternating_runs import alternate as alternate_pairs, mib, ms, spread

build, work, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])

def program(exe, *args, data=None, first_paint=False):
    env = dict(os.environ)
    env["TIDEWELL_DATA_DIR"] = os.path.join(work, data or "builtin")
    if first_paint:
        env["TIDEWELL_END_AFTER_FIRST_PAINT"] = "1"
    return ([os.path.join(build, exe), *args], env)

bare = program("minimal_qt")
button = program("minimal_qt", "--button")
tidewell = program("tidewell", first_paint=True)
largest = program("tidewell", data="big", first_paint=True)

def alternate(a, b):
    return alternate_pairs(a, b, pairs)

print(f"{pairs} alternating pairs per comparison; medians, with the middle half of the runs in brackets.")
print()
floors = alternate(bare, button)
against_button = alternate(button, tidewell)
against_bare = alternate(bare, tidewell)
print("| Program, to its first paint | Wall time | CPU time | Peak resident memory |")
print("|---|---|---|---|")
print(f"| bare 640 x 480 window | {ms(floors['wall_a'])} | {ms(floors['cpu_a'])} | {mib(floors['memory_a'])} |")
print(f"| window with one labelled push button | {ms(floors['wall_b'])} | {ms(floors['cpu_b'])} "
      f"| {mib(floors['memory_b'])} |")
print(f"| Tidewell | {ms(against_button['wall_b'])} | {ms(against_button['cpu_b'])} "
      f"| {mib(against_bare['memory_b'])} |")
print()
print("| Ratio | Wall time | CPU time | Peak memory |")
print("|---|---|---|---|")
print(f"| one-button window / bare window | {spread(floors['wall'])} | {spread(floors['cpu'])} "
      f"| {spread(floors['memory'])} |")
print(f"| Tidewell / one-button window | {spread(against_button['wall'])} | {spread(against_button['cpu'])} "
      f"| {spread(against_button['memory'])} |")
print(f"| Tidewell / bare window | {spread(against_bare['wall'])} | {spread(against_bare['cpu'])} "
      f"| {spread(against_bare['memory'])} |")
print()
print("Targets: Tidewell within 1.3 x the one-button window in wall and CPU time; peak memory within")
print("1.3 x the bare window.")
print()
history_run = alternate(tidewell, largest)
print("| History in use | Start-up to first paint | Ratio to the built-in one |")
print("|---|---|---|")
print(f"| built-in, 513 draws | {ms(history_run['wall_a'])} | 1.00 x |")
print(f"| saved, 32,767 draws | {ms(history_run['wall_b'])} | {spread(history_run['wall'])} |")
print()
print("Target: start-up with the largest saved history within 1.1 x the built-in one.")
PY
