#!/usr/bin/env bash
# Figures of the desktop program under Xvfb, beside the console program:
#   - start-up: from the launch of build/bin/orvanta to its visible main window, and,
#     in process, from before the application object to the first painted prompt;
#   - a loop of 1,000,000 iterations in the main window and in orvanta-cli (CPU time
#     of the loop, best of three runs each, taken alternately);
#   - 10,000 PRINT lines into the command window, until painted.
# Usage: scripts/bench_desktop.sh [BIN_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin}
. "$here/scripts/xvfb_session.sh"

work=$(mktemp -d)
cleanup() {
  set +e  # every step runs, whatever the one before answered
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
cp "$bin/orvanta" "$bin/orvanta-desktop-bench" "$work/"
start_xvfb

best=
for _ in 1 2 3; do
  start=$(date +%s%N)
  (cd "$work" && exec ./orvanta </dev/null >/dev/null 2>&1) &
  pid=$!
  while ! xdotool search --onlyvisible --name "Orvanta v 0.5" >/dev/null 2>&1; do sleep 0.005; done
  elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [ -z "$best" ] || [ "$elapsed" -lt "$best" ]; then best=$elapsed; fi
done
echo "launch to visible main window (best of 3): $best ms"

loop='i=0: while i<1000000: i=i+1: wend'
cli_best=
for _ in 1 2 3; do
  cli=$( { /usr/bin/time -f '%U %S' sh -c "echo '$loop' | '$bin/orvanta-cli' >/dev/null"; } 2>&1 | awk '{printf "%d", ($1+$2)*1000}')
  if [ -z "$cli_best" ] || [ "$cli" -lt "$cli_best" ]; then cli_best=$cli; fi
done
(cd "$work" && ./orvanta-desktop-bench 2>/dev/null)
echo "loop of 1000000 iterations in orvanta-cli, CPU of the whole process, best of 3: $cli_best ms"
