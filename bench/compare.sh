#!/usr/bin/env bash
# Runs the workloads of bench/programs/ in Orvanta (orvanta-cli) and in Python 3,
# alternately, checks that both print the same values and prints a table of median
# times and the ratio Orvanta/Python for each workload.
# Usage: bench/compare.sh [runs] (default 5); ORVANTA_CLI overrides the executable.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${ORVANTA_CLI:-$here/../build/bin/orvanta-cli}
[ -x "$cli" ] || { echo "compare.sh: $cli is missing: build first (./run.sh or scripts/setup.sh build)" >&2; exit 2; }
runs=${1:-5}
exec python3 - "$cli" "$here/programs" "$runs" <<'PY'
import math, re, statistics, subprocess, sys, time

cli, programs, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])
workloads = ["loop", "loop_step", "loop_step_computed", "fib", "sub", "sieve", "nested", "print"]
number = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")

def run(command):
    start = time.perf_counter()
    done = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, check=False)
    return time.perf_counter() - start, done.stdout.decode("utf-8", "replace")

def values(text):
    # The console's own lines about the file it opens name its path, digits and all.
    lines = [l for l in text.splitlines() if not l.startswith(("Открытие ", "Загрузка с "))]
    return [float(m) for m in number.findall("\n".join(lines))]

def same(a, b):
    return len(a) == len(b) and all(math.isclose(x, y, rel_tol=1e-12, abs_tol=0) for x, y in zip(a, b))

rows, mismatches = [], []
for name in workloads:
    commands = {"orvanta": [cli, f"{programs}/{name}.bas"],
                "python": [sys.executable, f"{programs}/{name}.py"]}
    times = {k: [] for k in commands}
    outputs = {}
    for _ in range(runs):
        for key, command in commands.items():  # alternately, so both see the same machine
            seconds, out = run(command)
            times[key].append(seconds)
            outputs[key] = out
    if not same(values(outputs["orvanta"]), values(outputs["python"])):
        mismatches.append(name)
    o, p = statistics.median(times["orvanta"]), statistics.median(times["python"])
    rows.append((name, o, p, o / p))

print(f"{'workload':<20}{'orvanta s':>12}{'python3 s':>12}{'orvanta/python':>16}")
for name, o, p, r in rows:
    print(f"{name:<20}{o:>12.3f}{p:>12.3f}{r:>16.2f}")
print(f"medians of {runs} runs each")
if mismatches:
    print("different values printed by: " + ", ".join(mismatches), file=sys.stderr)
    sys.exit(1)
PY
