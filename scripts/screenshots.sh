#!/usr/bin/env bash
# Takes the README's picture of the desktop program: Xvfb, the program, a few commands
# typed with xdotool, and a picture of the main window.
# Usage: scripts/screenshots.sh [BIN_DIR] [OUTPUT.png] [GRAPH.png]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin}
output=${2:-$here/docs/desktop.png}
graph_output=${3:-$here/docs/graph.png}
. "$here/scripts/xvfb_session.sh"

work=$(mktemp -d)
program_pid=
cleanup() {
  set +e  # every step runs, whatever the one before answered
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

cp "$bin/orvanta" "$work/"
start_xvfb
(cd "$work" && exec ./orvanta </dev/null >/dev/null 2>&1) &
program_pid=$!
window=$(wait_for_window "Orvanta v 0.5")
xdotool windowfocus --sync "$window"
sleep 0.5
for command in 'y=2*sin(pi/6)' 'x=6*7' 'diff(x^2*sin(x), x)' 'simplify(x*x+0*y)' \
               'print "Привет, Orvanta!"' 'sqrt(2)'; do
  # Letters outside the keyboard map need a slower pace: xdotool maps each one first.
  xdotool type --delay 120 "$command"
  xdotool key Return
  sleep 0.3
done
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "wrote $output"

# A graph: PLOT opens the graph window.
xdotool type --delay 25 'plot((sin(x),x*cos(x)/3),x=-6..6,y=-2..2)'
xdotool key Return
graph=$(wait_for_window "Orvanta- График")
sleep 1
import -window "$graph" "$graph_output"
echo "wrote $graph_output"
