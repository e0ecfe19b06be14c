#!/usr/bin/env bash
# The command window's input line end to end on a virtual display, with real key and
# mouse events: Tab opens the completion list (seen on a screenshot), typing narrows
# it and Enter takes the name; a click into the transcript followed by typing still
# types into the input line; the value copy goes through the real clipboard; undo
# takes back a typed run. The transcript saved with File > Save shows the result.
# Usage: command_input_test.sh BIN_DIR SOURCE_DIR [SCREENSHOT]
set -u
bin=$1 source=$2 screenshot=${3:-}
. "$source/scripts/xvfb_session.sh"

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/out.log" ] && tail -n 20 "$work/out.log" >&2
  exit 1
}

export XDG_STATE_HOME="$work/state"
cp "$bin/orvanta" "$work/orvanta" || fail "no desktop program in $bin"
# The descriptions of the built-in names come from the help file beside the program.
cp "$source/help/Kestrim.txt" "$work/" || fail "no help file"
start_xvfb -wr || exit 1
(cd "$work" && exec timeout 120 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!

window=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.5
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "wx="$4} /Absolute upper-left Y/{print "wy="$4} /Width:/{print "ww="$2} /Height:/{print "wh="$2}')"

xdotool type --delay 30 "speed=3"
xdotool key Return
sleep 0.5
xdotool type --delay 30 "2*s"
import -window root "$work/before.png"
xdotool key Tab
# The list opens below the input line (the third line of the window).
probe_x=$((wx + 10)) probe_y=$((wy + 70)) probe_w=$((ww - 20)) probe_h=150
before=$(dark_pixels "$work/before.png" "$probe_w" "$probe_h" "$probe_x" "$probe_y")
list_shown() {
  list=$(dark_pixels "$work/list.png" "$probe_w" "$probe_h" "$probe_x" "$probe_y")
  [ "$list" -gt $((before + 500)) ]
}
screenshot_until "$work/list.png" list_shown
[ -n "$screenshot" ] && cp "$work/list.png" "$screenshot"
echo "dark pixels below the input line: $before before Tab, $list with the list"
[ "$list" -gt $((before + 500)) ] || fail "no completion list below the input line"

# "q" narrows the list to sqrt; Enter takes it with its bracket.
xdotool type --delay 30 "q"
sleep 0.3
xdotool key Return
sleep 0.3
xdotool type --delay 30 "16)"
xdotool key Return
sleep 0.5

# A click on the first line of the transcript, then typing: the text goes on at the
# end of the input line.
xdotool mousemove $((wx + 30)) $((wy + 40)) click 1
sleep 0.3
xdotool type --delay 30 "speed+1"
xdotool key Return
sleep 0.5

# Копировать значение (Ctrl+Shift+C) puts the last result on the real clipboard, and
# Ctrl+V takes it back into the input line.
xdotool type --delay 30 "2*"
xdotool key ctrl+shift+c
sleep 0.3
xdotool key ctrl+v
sleep 0.3
xdotool key Return
sleep 0.5
# Ctrl+Z takes back what was typed in one run; the line is then typed anew.
xdotool type --delay 30 "junk"
xdotool key ctrl+z
sleep 0.3
xdotool type --delay 30 "1+1"
xdotool key Return
sleep 0.5

xdotool key ctrl+s
dialog=$(wait_for_window "Сохранение рабочего листа") || fail "the save dialog did not appear"
xdotool windowfocus --sync "$dialog"
sleep 0.5
xdotool type --delay 10 "$work/transcript.txt"
xdotool key Return
wait_for_file "$work/transcript.txt"
expected=$(printf '> speed=3\n speed =      3 \n> 2*sqrt(16)\n ans =      8 \n> speed+1\n ans =      4 \n> 2*4\n ans =      8 \n> 1+1\n ans =      2 \n> \n')
actual=$(cat "$work/transcript.txt" 2>/dev/null)
[ "$actual" = "$expected" ] || fail "transcript differs: $(printf '%q' "$actual")"
echo "PASS"
