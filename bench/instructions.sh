#!/usr/bin/env bash
# Instructions (valgrind --tool=callgrind) per loop iteration, per FUNCTION call and
# per SUB call of orvanta-cli: each program runs at two sizes, and the difference of
# the instruction counts is divided by the difference of the sizes, so the start-up
# and the loading drop out. valgrind is installed from Debian when missing.
# Usage: bench/instructions.sh; ORVANTA_CLI overrides the executable.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cli=${ORVANTA_CLI:-$here/../build/bin/orvanta-cli}
[ -x "$cli" ] || { echo "instructions.sh: $cli is missing: build first" >&2; exit 2; }
if ! command -v valgrind >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y valgrind >&2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

loop() { printf 'S = 0\nFOR I = 1 TO %d\nS = S + I\nNEXT I\nPRINT S\n' "$1"; }
function_call() {
  printf 'FUNCTION F(X)\nF = X + 1\nEND FUNCTION\nS = 0\nFOR I = 1 TO %d\nS = F(S)\nNEXT I\nPRINT S\n' "$1"
}
sub_call() {
  printf 'SUB ADDTO(S, V)\nS = S + V\nEND SUB\nT = 0\nFOR I = 1 TO %d\nCALL ADDTO(T, I)\nNEXT I\nPRINT T\n' "$1"
}

# Instructions of one run of the program that $1 writes for size $2.
count() {
  "$1" "$2" > "$work/p.bas"
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$cli" "$work/p.bas" > /dev/null 2> "$work/log"
  sed -n 's/^summary: //p' "$work/out"
}

printf '%-24s %12s\n' "per" "instructions"
for kind in loop function_call sub_call; do
  small=20000
  large=120000
  a=$(count "$kind" $small)
  b=$(count "$kind" $large)
  # A function call and a SUB call are counted with the loop iteration around them.
  printf '%-24s %12d\n' "${kind//_/ }" $(( (b - a) / (large - small) ))
done
echo "(a function call and a SUB call include the loop iteration that makes it)"
