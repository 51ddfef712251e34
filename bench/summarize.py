#!/usr/bin/env python3
"""Turns the benchmark run's JSON into the tables of docs/performance.md:
every paint against the surface-fill floor, every computation against 1 ms, and the draw
histories' reading, checking and importing. Each figure is the median of the repetitions with
their range (lowest to highest) beside it, so a reader sees how far one run may stray."""
import json
import sys

PAINT_LIMIT = 10.0     # times the floor
COMPUTE_LIMIT_US = 1000.0

def main(path):
    with open(path) as f:
        run = json.load(f)
    median, reps = {}, {}
    for b in run["benchmarks"]:
        name = b.get("run_name", b["name"])
        factor = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        if b.get("run_type") == "iteration":
            reps.setdefault(name, []).append(b["real_time"] * factor)
        elif b.get("aggregate_name") == "median":
            median[name] = b["real_time"] * factor
    for name, times in reps.items():
        median.setdefault(name, sorted(times)[len(times) // 2])

    def us(name, scale=1.0, unit="us", digits=1):
        """The median and, when there were repetitions, their range: "153.0 us (150.2-158.9)"."""
        if name not in median:
            return "-"
        text = f"{median[name] / scale:.{digits}f} {unit}"
        if len(reps.get(name, [])) > 1:
            text += f" ({min(reps[name]) / scale:.{digits}f}-{max(reps[name]) / scale:.{digits}f})"
        return text
    floor = median.get("BM_Floor_SurfaceFill")
    if floor is None:  # a run of some benchmarks only (--benchmark_filter): no paint table
        floor = float("nan")
    qfill = median.get("BM_Floor_QImageFill")

    screens = []
    for name in median:
        for kind in ("BM_Paint_", "BM_Compute_"):
            if name.startswith(kind) and "Largest" not in name:
                screen = name[len(kind):].split("/")[0]
                if screen not in screens:
                    screens.append(screen)

    def key(kind, screen, draws):
        for k in (f"{kind}{screen}/draws:{draws}", f"{kind}{screen}"):
            if k in median:
                return k
        return None

    def at(kind, screen, draws):
        k = key(kind, screen, draws)
        return median[k] if k else None

    print("Medians of the repetitions, their range (lowest to highest) in brackets.")
    print()
    print(f"Floor: filling the 638 x 440 surface through the canvas {us('BM_Floor_SurfaceFill')}"
          + (f" (QImage::fill alone {us('BM_Floor_QImageFill')})" if qfill else ""))
    print()
    print("| Screen | Paint, 513 draws | Paint, 10,000 draws | Ratio to floor (worst) "
          "| Computation, 513 draws | Computation, 10,000 draws |")
    print("|---|---|---|---|---|---|")
    failures = []
    worst_paint = 0.0
    for s in screens:
        p1, p2 = at("BM_Paint_", s, 513), at("BM_Paint_", s, 10000)
        c1, c2 = at("BM_Compute_", s, 513), at("BM_Compute_", s, 10000)
        worst = max(v for v in (p1, p2) if v is not None) if (p1 or p2) else None
        ratio = worst / floor if worst else None
        worst_paint = max(worst_paint, worst or 0.0)
        if ratio is not None and ratio > PAINT_LIMIT:
            failures.append(f"{s}: paint {ratio:.1f} x floor")
        longest = c2 if c2 is not None else c1
        if longest is not None and longest > COMPUTE_LIMIT_US:
            failures.append(f"{s}: computation {longest:.0f} us")
        def cell(kind, draws, other=None):
            k = key(kind, s, draws)
            return "-" if k is None or k == other else us(k)
        print(f"| {s} | {cell('BM_Paint_', 513)} | {cell('BM_Paint_', 10000, key('BM_Paint_', s, 513))} | "
              f"{'-' if ratio is None else f'{ratio:.1f} x'} | {cell('BM_Compute_', 513)} "
              f"| {cell('BM_Compute_', 10000, key('BM_Compute_', s, 513))} |")
    print()
    if failures:
        print("Targets missed: " + "; ".join(failures))
    else:
        print(f"Every paint within {PAINT_LIMIT:.0f} x the floor, every computation within 1 ms.")
    if qfill:
        print(f"The slowest paint is {worst_paint / qfill:.1f} x QImage::fill alone.")

    for bonus in (6, 7):
        k = f"BM_Compute_RandomnessCheckLargest/bonus:{bonus}"
        if k in median:
            print(f"The randomness check on 32,767 draws, bonus {bonus}: {us(k)}.")

    # The screens measured on the most draws a history holds, against their own targets.
    for screen, figures, name, target in (("PairsScreen", "PairFigures", "pairs", 500.0),
                                          ("DrawShapesScreen", "ShapeFigures", "draw shapes", 400.0)):
        k, f = f"BM_Compute_{screen}/draws:32767", f"BM_Compute_{figures}/draws:32767"
        if k in median:
            verdict = "within" if median[k] <= target else "above"
            print(f"The {name} screen's model on 32,767 draws: {us(k)}, {verdict} its {target:.0f} us target"
                  + (f"; its figures alone {us(f)}" if f in median else "") + ".")

    print()
    print("| File | Check | Import |")
    print("|---|---|---|")
    for draws in (3828, 32767):
        print(f"| {draws:,} draws | {us(f'BM_History_CheckOfficialFile/draws:{draws}', 1e3, 'ms', 2)} "
              f"| {us(f'BM_History_ImportOfficialFile/draws:{draws}', 1e3, 'ms')} |")
    print()
    print(f"Reading the saved 32,767-draw file at start-up {us('BM_History_LoadSavedLargest', 1e3, 'ms', 2)}, "
          f"its checks alone {us('BM_History_ParseSavedLargest', 1e3, 'ms', 2)}.")
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
