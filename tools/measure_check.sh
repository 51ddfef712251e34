#!/usr/bin/env bash
# `tidewell check` of an official-layout file of the most draws a history holds
# (32,767, an extra draw after every tenth) as a whole process, side by side with
# `tidewell --version` in one run: the check's cost over the program's own start.
#   bash tools/measure_check.sh [BUILD_DIR] [RUNS]     (default build-bench, 50)
# Uses farm-bench when it is there, else hyperfine.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-bench}"
runs="${2:-50}"
[ -x "$build/tidewell" ] || { echo "missing $build/tidewell: build it first" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TIDEWELL_DATA_DIR="$work/data"
python3 - "$work/649.csv" <<'PY'
import datetime, random, sys
rng = random.Random(20240601)
day = datetime.date(1982, 6, 12)
q = lambda v: f'"{v}"'
with open(sys.argv[1], "w", newline="") as out:
    out.write(",".join(map(q, ["PRODUCT", "DRAW NUMBER", "SEQUENCE NUMBER", "DRAW DATE"] +
                       [f"NUMBER DRAWN {k}" for k in range(1, 7)] + ["BONUS NUMBER"])) + "\r\n")
    for d in range(1, 32768):
        seven = rng.sample(range(1, 50), 7)
        out.write(",".join(map(q, ["649", d, 0, day.isoformat()] + seven)) + "\r\n")
        if d % 10 == 0:
            out.write(",".join(map(q, ["649", d, 1, day.isoformat(), 1, 2, 3, 4, 5, 6, 7])) + "\r\n")
        day += datetime.timedelta(days=4 if day.weekday() == 5 else 3)
PY
"$build/tidewell" check "$work/649.csv"
check_cmd="$build/tidewell check $work/649.csv"
version_cmd="$build/tidewell --version"
if command -v farm-bench >/dev/null; then
  farm-bench -n "$runs" --warmup 5 --vs "$version_cmd" -- $check_cmd
else
  hyperfine -N --warmup 5 --runs "$runs" -n version "$version_cmd" -n check "$check_cmd"
fi
echo "Target: the check within 1.5 x the version."
