#!/usr/bin/env python3
"""Turns the benchmark run's JSON into the table of the README's Performance section:
every paint against the surface-fill floor, every computation against 1 ms."""
import json
import sys

PAINT_LIMIT = 10.0     # times the floor
COMPUTE_LIMIT_US = 1000.0

def main(path):
    with open(path) as f:
        run = json.load(f)
    median = {}
    for b in run["benchmarks"]:
        if b.get("aggregate_name", "median") != "median":
            continue
        name = b.get("run_name", b["name"])
        factor = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        median[name] = b["real_time"] * factor
    floor = median["BM_Floor_SurfaceFill"]
    qfill = median.get("BM_Floor_QImageFill")

    screens = []
    for name in median:
        for kind in ("BM_Paint_", "BM_Compute_"):
            if name.startswith(kind):
                screen = name[len(kind):].split("/")[0]
                if screen not in screens:
                    screens.append(screen)

    def at(kind, screen, draws):
        for key in (f"{kind}{screen}/draws:{draws}", f"{kind}{screen}"):
            if key in median:
                return median[key]
        return None

    print(f"Floor: filling the 638 x 440 surface through the canvas {floor:.1f} us"
          + (f" (QImage::fill alone {qfill:.1f} us)" if qfill else ""))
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
        cell = lambda v: "-" if v is None else f"{v:.1f} us"
        print(f"| {s} | {cell(p1)} | {cell(p2 if p2 != p1 else None)} | "
              f"{'-' if ratio is None else f'{ratio:.1f} x'} | {cell(c1)} | {cell(c2 if c2 != c1 else None)} |")
    print()
    if failures:
        print("Targets missed: " + "; ".join(failures))
    else:
        print(f"Every paint within {PAINT_LIMIT:.0f} x the floor, every computation within 1 ms.")
    if qfill:
        print(f"The slowest paint is {worst_paint / qfill:.1f} x QImage::fill alone.")
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
