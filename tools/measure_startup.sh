#!/usr/bin/env bash
# Start-up time to the first painted main window, and peak resident memory, of Tidewell against
# its references, on the offscreen platform:
#   - the toolkit's floor (tools/minimal_qt.cpp), and the floor writing one line of text;
#   - Tidewell on a saved history of the most draws a history holds (32,767) against the
#     built-in one.
#   bash tools/measure_startup.sh [BUILD_DIR] [PAIRS]     (default build-bench, 60 pairs)
# Each comparison runs the two programs alternately, A, B, A, B …, so both meet the same
# moments of a busy machine; each pair gives a ratio B / A, and the result is the median of
# those ratios with their spread (the middle half, 25th to 75th percentile, and the whole
# range). Memory is each run's peak resident set, from the same runs. Tidewell runs through
# the scripted-session runner with a one-step script, so it ends right after its first paint.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
pairs="${2:-60}"
for exe in minimal_qt tidewell_session; do
  [ -x "$build/$exe" ] || { echo "missing $build/$exe: build it first (bash bench/run.sh does)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" "$work/builtin" "$work/big"
chmod 700 "$XDG_RUNTIME_DIR"
echo "expect-state 0" > "$work/first_paint.steps"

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
import os, statistics, sys, time

build, work, pairs = sys.argv[1], sys.argv[2], int(sys.argv[3])
steps = os.path.join(work, "first_paint.steps")

def program(exe, *args, data=None):
    env = dict(os.environ)
    env["TIDEWELL_DATA_DIR"] = os.path.join(work, data or "builtin")
    return ([os.path.join(build, exe), *args], env)

floor = program("minimal_qt")
text = program("minimal_qt", "--text")
tidewell = program("tidewell_session", steps)
largest = program("tidewell_session", steps, data="big")

def run(cmd):
    """One run: wall time in seconds from spawn to exit, and peak resident memory in KiB."""
    argv, env = cmd
    devnull = os.open(os.devnull, os.O_RDWR)
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                                            (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv} failed with {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_maxrss

def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]

def alternate(a, b):
    for _ in range(5):  # warm-up: caches and the page cache, not counted
        run(a), run(b)
    ta, tb, ma, mb = [], [], [], []
    for _ in range(pairs):
        for cmd, t, m in ((a, ta, ma), (b, tb, mb)):
            s, kb = run(cmd)
            t.append(s)
            m.append(kb)
    return {"ta": ta, "tb": tb, "ma": ma, "mb": mb,
            "time": [y / x for x, y in zip(ta, tb)], "memory": [y / x for x, y in zip(ma, mb)]}

def spread(ratios):
    lo, mid, hi = quartiles(ratios)
    return f"{mid:.2f} x (middle half {lo:.2f}-{hi:.2f}, all {min(ratios):.2f}-{max(ratios):.2f})"

def ms(values):
    lo, mid, hi = quartiles(values)
    return f"{mid * 1e3:.1f} ms ({lo * 1e3:.1f}-{hi * 1e3:.1f})"

def mib(values):
    lo, mid, hi = quartiles(values)
    return f"{mid / 1024:.1f} MiB ({lo / 1024:.1f}-{hi / 1024:.1f})"

print(f"{pairs} alternating pairs per comparison; medians, with the middle half of the runs in brackets.")
print()
print("| Program | Start-up to first paint | Ratio to the floor | Peak resident memory | Ratio to the floor |")
print("|---|---|---|---|---|")
text_run = alternate(floor, text)
tidewell_run = alternate(floor, tidewell)
print(f"| minimal Qt Widgets program (the floor) | {ms(tidewell_run['ta'])} | 1.00 x | {mib(tidewell_run['ma'])} | 1.00 x |")
print(f"| the same, writing one line of text | {ms(text_run['tb'])} | {spread(text_run['time'])} "
      f"| {mib(text_run['mb'])} | {spread(text_run['memory'])} |")
print(f"| Tidewell | {ms(tidewell_run['tb'])} | {spread(tidewell_run['time'])} "
      f"| {mib(tidewell_run['mb'])} | {spread(tidewell_run['memory'])} |")
print()
print("Targets: start-up within 1.2 x the floor, peak memory within 1.3 x.")
print()
history_run = alternate(tidewell, largest)
print("| History in use | Start-up to first paint | Ratio to the built-in one |")
print("|---|---|---|")
print(f"| built-in, 513 draws | {ms(history_run['ta'])} | 1.00 x |")
print(f"| saved, 32,767 draws | {ms(history_run['tb'])} | {spread(history_run['time'])} |")
print()
print("Target: start-up with the largest saved history within 1.1 x the built-in one.")
PY
