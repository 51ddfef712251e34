"""Whole-process timing of two programs run alternately, A, B, A, B …, so both meet the same
moments of a busy machine: each pair of runs gives a ratio B / A, and a result is the median of
those ratios with their spread. Shared by tools/measure_startup.sh and tools/measure_commands.sh."""
import os
import statistics
import sys
import time


def run(argv, env):
    """One run: wall and CPU seconds from spawn to exit, and peak resident memory in KiB."""
    devnull = os.open(os.devnull, os.O_RDWR)
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                                            (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv} failed with {os.waitstatus_to_exitcode(status)}")
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def alternate(a, b, pairs):
    """a and b are (argv, env). Five pairs of warm-up, then `pairs` counted: for each of wall,
    cpu and memory the lists NAME_a and NAME_b and the pairs' ratios NAME."""
    for _ in range(5):  # caches and the page cache, not counted
        run(*a), run(*b)
    runs = {"a": [], "b": []}
    for _ in range(pairs):
        runs["a"].append(run(*a))
        runs["b"].append(run(*b))
    out = {}
    for k, name in enumerate(("wall", "cpu", "memory")):
        out[name + "_a"] = [r[k] for r in runs["a"]]
        out[name + "_b"] = [r[k] for r in runs["b"]]
        out[name] = [y / x for x, y in zip(out[name + "_a"], out[name + "_b"])]
    return out


def spread(ratios):
    lo, mid, hi = quartiles(ratios)
    return f"{mid:.2f} x (middle half {lo:.2f}-{hi:.2f}, all {min(ratios):.2f}-{max(ratios):.2f})"


def ms(values, digits=1):
    lo, mid, hi = quartiles(values)
    return f"{mid * 1e3:.{digits}f} ms ({lo * 1e3:.{digits}f}-{hi * 1e3:.{digits}f})"


def mib(values):
    lo, mid, hi = quartiles(values)
    return f"{mid / 1024:.1f} MiB ({lo / 1024:.1f}-{hi / 1024:.1f})"
