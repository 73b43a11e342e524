#!/usr/bin/env python3
"""Measurements for scripts/bench, printed as ratios launcher / floor.

  ratios.py startup MEASURE RUNS HYPERFINE_JSON NAME=COMMAND...
      Runs the commands alternately RUNS times each through MEASURE
      (paxte_measure_run: wall time, CPU time and peak resident memory of one
      run, from wait4), and prints the medians, together with the wall-time
      medians of the hyperfine run in HYPERFINE_JSON, and each command's
      ratios to the one named floor-xlib (or else to the second command):
      the median of the ratios of the runs paired round by round, and in
      brackets, as cross-checks, the ratio of the medians (and for the wall
      time hyperfine's). Never a minimum: on a shared machine the fastest
      run is luck. HYPERFINE_JSON "-" leaves hyperfine's column out.
  ratios.py gbench BENCHMARK_JSON
      Prints mean launcher / mean floor for each benchmark pair of one Google
      Benchmark run (a name and the same name with "Floor").
"""
import json
import os
import statistics
import subprocess
import sys


def run_once(measure, argv):
    done = subprocess.run([measure] + argv, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"bench: {argv[0]} failed (exit status {done.returncode}): {done.stderr.strip()}")
    wall, cpu, rss = done.stdout.split()
    return float(wall), float(cpu), int(rss)


def startup(measure, runs, hyperfine_json, commands):
    names = [c.split("=", 1)[0] for c in commands]
    argvs = [c.split("=", 1)[1].split() for c in commands]
    samples = {name: [] for name in names}
    for _ in range(runs):
        for name, argv in zip(names, argvs):
            samples[name].append(run_once(measure, argv))
    hyperfine = {}
    if hyperfine_json != "-":
        with open(hyperfine_json) as f:
            hyperfine = {r["command"]: r["median"] for r in json.load(f)["results"]}
    nan = float("nan")

    def median(name, i):
        return statistics.median(s[i] for s in samples[name])

    floor = "floor-xlib" if "floor-xlib" in names else names[1]

    def paired(name, i):
        return statistics.median(a[i] / b[i] for a, b in zip(samples[name], samples[floor]))

    print(f"Start-up, {runs} alternating runs each (medians):")
    print(f"  {'':16} {'wall ms':>9} {'hyperfine':>10} {'CPU ms':>8} {'peak RSS KiB':>13}")
    for name in names:
        print(f"  {name:16} {median(name, 0) * 1e3:9.1f} {hyperfine.get(name, nan) * 1e3:10.1f} "
              f"{median(name, 1) * 1e3:8.1f} {median(name, 2):13.0f}")
    for name in names:
        if name == floor:
            continue
        print(f"  ratio {name} / {floor}, median of pairs [ratio of medians]: "
              f"wall {paired(name, 0):.2f} [{median(name, 0) / median(floor, 0):.2f}; "
              f"hyperfine {hyperfine.get(name, nan) / hyperfine.get(floor, nan):.2f}], "
              f"CPU {paired(name, 1):.2f} [{median(name, 1) / median(floor, 1):.2f}], "
              f"peak memory {paired(name, 2):.2f} [{median(name, 2) / median(floor, 2):.2f}]")


SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def cpu_seconds(bench):
    return bench["cpu_time"] * SECONDS[bench["time_unit"]]


def gbench(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    means = {b["run_name"]: b for b in runs if b.get("aggregate_name") == "mean"}
    print("Google Benchmark, mean CPU time per iteration:")
    for name, bench in means.items():
        floor = means.get(name + "Floor")
        if floor is None:
            continue
        print(f"  {name:14} {cpu_seconds(bench) * 1e6:10.1f} us   floor "
              f"{cpu_seconds(floor) * 1e6:10.1f} us   ratio {cpu_seconds(bench) / cpu_seconds(floor):.2f}")


def main(argv):
    if len(argv) >= 6 and argv[1] == "startup":
        startup(argv[2], int(argv[3]), argv[4], argv[5:])
    elif len(argv) == 3 and argv[1] == "gbench":
        gbench(argv[2])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
