#!/usr/bin/env bash
# The commands as whole processes, each side by side with its floor in one run:
#   - `tidewell --version` against a C++ program that prints one line (tools/line_printer.cpp,
#     libstdc++ and nothing else): what the program's own start costs;
#   - `tidewell check` of an official-layout file of 32,767 draws (an extra draw after every
#     tenth) against `tidewell --version`: what reading and checking it costs;
#   - every command on a saved history of 32,767 draws against the line printer.
#   bash tools/measure_commands.sh [BUILD_DIR] [PAIRS]     (default build, 60 pairs)
# Each comparison runs the two alternately, A, B, A, B …, after five pairs not counted; each
# pair gives a ratio B / A, and the result is the median of the ratios with their spread (the
# middle half, 25th to 75th percentile, and the whole range). Time is wall time from spawn to
# exit; CPU time is user plus system time (the steadier of the two on a busy machine).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
pairs="${2:-60}"
for exe in tidewell line_printer; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe: build it first" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
python3 - "$work/649.csv" "$work/data/draws.csv" <<'PY'
import datetime, random, sys
rng = random.Random(20240601)
day = datetime.date(1982, 6, 12)
q = lambda v: f'"{v}"'
with open(sys.argv[1], "w", newline="") as official, open(sys.argv[2], "w") as own:
    official.write(",".join(map(q, ["PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE"] +
                            [f"NUMBER DRAWN {k}" for k in range(1, 7)] + ["BONUS NUMBER"])) + "\r\n")
    own.write("draw,date,n1,n2,n3,n4,n5,n6,bonus\n")
    for d in range(1, 32768):
        seven = rng.sample(range(1, 50), 7)
        official.write(",".join(map(q, ["649", d, 0, day.isoformat()] + seven)) + "\r\n")
        if d % 10 == 0:
            official.write(",".join(map(q, ["649", d, 1, day.isoformat(), 1, 2, 3, 4, 5, 6, 7])) + "\r\n")
        own.write(f"{d},{day.isoformat()}," + ",".join(map(str, sorted(seven[:6]))) + f",{seven[6]}\n")
        day += datetime.timedelta(days=4 if day.weekday() == 5 else 3)
PY
chmod 700 "$work/data"
TIDEWELL_DATA_DIR="$work/data" "$build/tidewell" randomness | head -1 | grep -qx "draws 32767" ||
  { echo "the saved history of 32,767 draws was not taken" >&2; exit 1; }

python3 - "$build" "$work" "$pairs" <<'PY'
import os, sys
sys.path.insert(0, "tools")
from alternating_runs import alternate as alternate_pairs, ms, spread

build, work, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
env = dict(os.environ, TIDEWELL_DATA_DIR=os.path.join(work, "data"))
for name in ("DISPLAY", "WAYLAND_DISPLAY"):
    env.pop(name, None)

def alternate(a, b):
    r = alternate_pairs((a, env), (b, env), pairs)
    return r["wall_a"], r["wall_b"], r["cpu_a"], r["cpu_b"], r["wall"], r["cpu"]

tidewell = os.path.join(build, "tidewell")
printer = [os.path.join(build, "line_printer")]
version = [tidewell, "--version"]
print(f"{pairs} alternating pairs per comparison; medians, with the middle half of the runs in brackets.")
print()
print("| Program | Floor | Wall time | CPU time | Floor's wall / CPU time | Ratio of wall times | Ratio of CPU times |")
print("|---|---|---|---|---|---|---|")
rows = [("tidewell --version", printer, version),
        ("tidewell check of the official file", version, [tidewell, "check", os.path.join(work, "649.csv")])]
for command in (["check", os.path.join(work, "649.csv")], ["randomness"], ["pairs"], ["shapes"],
                ["ticket", "3", "11", "19", "27", "35", "43"], ["export", "-"]):
    rows.append(("tidewell " + command[0], printer, [tidewell, *command]))
for name, floor, program in rows:
    wall_a, wall_b, cpu_a, cpu_b, walls, cpus = alternate(floor, program)
    floor_name = "--version" if floor is version else "line printer"
    print(f"| {name} | {floor_name} | {ms(wall_b, 2)} | {ms(cpu_b, 2)} | {ms(wall_a, 2)} / {ms(cpu_a, 2)} | {spread(walls)} "
          f"| {spread(cpus)} |")
print()
print("Targets: --version within 2 x the line printer; the check within 1.5 x --version; every command")
print("within 3 x the line printer. The commands read a saved history of 32,767 draws.")
PY
