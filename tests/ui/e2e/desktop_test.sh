#!/usr/bin/env bash
# The desktop program end to end on a virtual display: a command typed with the
# keyboard is answered in the window (seen on a screenshot), Alt+F on the Latin layout
# opens the file menu instead of typing "f", File > Save (Ctrl+S) writes the transcript
# as the window shows it, and after a restart Up recalls the command of the last
# session.
# Usage: desktop_test.sh BIN_DIR SOURCE_DIR
set -u
bin=$1 source=$2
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
  # What the program wrote, for the reason it went.
  [ -s "$work/out.log" ] && tail -n 20 "$work/out.log" >&2
  exit 1
}

# The program runs from a folder of its own, so its settings file is written there.
# Its command history and last session are kept there too, not in the user's folder.
export XDG_STATE_HOME="$work/state"
cp "$bin/orvanta" "$work/orvanta" || fail "no desktop program in $bin"
start_xvfb || exit 1
(cd "$work" && exec timeout 120 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!

window=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.5
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/{print "wx="$4} /Absolute upper-left Y/{print "wy="$4} /Width:/{print "ww="$2} /Height:/{print "wh="$2}')"

# Below the first prompt line: empty before the command, text after it.
probe_y=$((wy + 50)) probe_h=40 probe_w=$((ww - 20))
below_prompt() { dark_pixels "$1" "$probe_w" "$probe_h" $((wx + 10)) "$probe_y"; }
# The window may show before it is painted (black on this screen): look until it is.
painted_empty() { before=$(below_prompt "$work/before.png"); [ "$before" -lt 20 ]; }
screenshot_until "$work/before.png" painted_empty

xdotool type --delay 30 "x=6*7"
xdotool key Return
# The answer may take a while on a loaded machine or under the sanitizers: look again
# until it shows.
answered() { after=$(below_prompt "$work/after.png"); [ "$after" -gt 100 ]; }
screenshot_until "$work/after.png" answered
echo "dark pixels below the first prompt: $before before, $after after the command"
[ "$before" -lt 20 ] || fail "text below the first prompt before any command ($before dark pixels)"
[ "$after" -gt 100 ] || fail "no answer below the first prompt ($after dark pixels)"

# Alt+F opens the file menu (a Cyrillic access letter, a Latin key): nothing typed.
xdotool key alt+f
sleep 0.5
xdotool key Escape
sleep 0.3

# File > Save with a .txt name saves the transcript (to the file $1).
save_transcript() {
  xdotool key ctrl+s
  dialog=$(wait_for_window "Сохранение рабочего листа") || fail "the save dialog did not appear"
  xdotool windowfocus --sync "$dialog"
  sleep 0.5
  xdotool type --delay 10 "$1"
  xdotool key Return
  wait_for_file "$1"
  wait_for_no_window "Сохранение рабочего листа" || fail "the save dialog stayed open"
}
save_transcript "$work/transcript.txt"
expected=$(printf '> x=6*7\n x =     42 \n> \n')
actual=$(cat "$work/transcript.txt" 2>/dev/null)
[ "$actual" = "$expected" ] || fail "transcript differs: $(printf '%q' "$actual")"

# A new session: its window is empty, and Up brings back the last session's command.
kill "$program_pid" 2>/dev/null
wait "$program_pid" 2>/dev/null
# The old window may stay on the screen a moment after its program ended.
wait_for_no_window "Orvanta v 0.5" || fail "the main window stayed after its program ended"
(cd "$work" && exec timeout 120 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!
window=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear again"
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool key Up
sleep 0.3
save_transcript "$work/recalled.txt"
actual=$(cat "$work/recalled.txt" 2>/dev/null)
[ "$actual" = "> x=6*7" ] || fail "Up after a restart gave $(printf '%q' "$actual")"
echo "PASS"
