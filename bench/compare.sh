#!/usr/bin/env bash
# Runs the nine workloads of bench/programs/ in Orvanta (orvanta-cli), yabasic,
# Python 3 and Lua 5.4, checks that all of them print the same values, times them
# side by side with hyperfine -N and prints the medians and Orvanta's ratio to each
# peer. yabasic, lua5.4 and hyperfine are installed from Debian when missing.
# Usage: bench/compare.sh [runs] (default 5); ORVANTA_CLI overrides the executable,
# WORKLOADS (e.g. "loop fib") picks workloads.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${ORVANTA_CLI:-$here/../build/bin/orvanta-cli}
[ -x "$cli" ] || { echo "compare.sh: $cli is missing: build first (./run.sh or scripts/setup.sh build)" >&2; exit 2; }
runs=${1:-5}

missing=()
command -v yabasic >/dev/null || missing+=(yabasic)
command -v lua5.4 >/dev/null || missing+=(lua5.4)
command -v hyperfine >/dev/null || missing+=(hyperfine)
if [ ${#missing[@]} -gt 0 ]; then
  echo "compare.sh: installing ${missing[*]} from Debian" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y "${missing[@]}" >&2 || { echo "compare.sh: could not install ${missing[*]}" >&2; exit 2; }
fi

exec python3 - "$cli" "$here/programs" "$runs" "${WORKLOADS:-}" <<'PY'
import json, math, os, re, statistics, subprocess, sys, tempfile

cli, programs, runs, chosen = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4].split()
workloads = chosen or ["loop", "fib", "sieve", "nested", "sub", "matrix", "math", "print", "texts"]
peers = {
    "orvanta": lambda name: [cli, f"{programs}/{name}.bas"],
    "yabasic": lambda name: ["yabasic", f"{programs}/{name}.yab"],
    "python3": lambda name: [sys.executable, f"{programs}/{name}.py"],
    "lua5.4": lambda name: ["lua5.4", f"{programs}/{name}.lua"],
}
number = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")

def values(text):
    # The console's own lines about the file it opens name its path, digits and all.
    lines = [l for l in text.splitlines() if not l.startswith(("Открытие ", "Загрузка с "))]
    return [float(m) for m in number.findall("\n".join(lines))]

def same(a, b):
    # Orvanta prints 12 significant digits.
    return len(a) == len(b) and all(math.isclose(x, y, rel_tol=1e-10, abs_tol=1e-9) for x, y in zip(a, b))

rows, mismatches = [], []
for name in workloads:
    outputs = {}
    for peer, command in peers.items():
        done = subprocess.run(command(name), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, check=False)
        outputs[peer] = values(done.stdout.decode("utf-8", "replace"))
    for peer in peers:
        if not same(outputs["orvanta"], outputs[peer]):
            mismatches.append(f"{name} ({peer})")
    with tempfile.TemporaryDirectory() as folder:
        export = os.path.join(folder, "times.json")
        commands = [" ".join(f"'{part}'" for part in command(name)) for command in peers.values()]
        subprocess.run(["hyperfine", "-N", "--style", "none", "--warmup", "1", "--runs", str(runs),
                        "--output", "null", "--export-json", export, *commands],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        with open(export) as f:
            results = json.load(f)["results"]
    medians = [statistics.median(r["times"]) for r in results]
    rows.append((name, medians))

names = list(peers)
print(f"{'workload':<10}" + "".join(f"{n + ' s':>12}" for n in names) +
      "".join(f"{'/' + n:>12}" for n in names[1:]))
for name, medians in rows:
    print(f"{name:<10}" + "".join(f"{m:>12.3f}" for m in medians) +
          "".join(f"{medians[0] / m:>12.2f}" for m in medians[1:]))
print(f"medians of {runs} runs each (hyperfine -N); /peer is Orvanta's time divided by the peer's")
if mismatches:
    print("different values printed by: " + ", ".join(mismatches), file=sys.stderr)
    sys.exit(1)
PY
