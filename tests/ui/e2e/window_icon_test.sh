#!/usr/bin/env bash
# The main window carries Orvanta's icon (the property the title bar and the task bar
# draw it from) and the window class its desktop entry names, so a desktop finds the
# entry, and the icon, for the window.
# Usage: window_icon_test.sh BIN_DIR SOURCE_DIR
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
fail() { echo "FAIL: $*" >&2; exit 1; }

# A folder of its own, so its settings file is written there; no icon theme holds
# Orvanta's icon, so the window shows the one built into the program.
cp "$bin/orvanta" "$work/orvanta" || fail "no desktop program in $bin"
start_xvfb || exit 1
(cd "$work" && XDG_DATA_DIRS=$work/none exec timeout 60 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!
window=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear"

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
echo "icons of the main window: $icons"
# The toolkit hands the window manager the sizes it sees fit (48 here; not 256).
[[ $icons == *"Icon (48 x 48)"* ]] || fail "the window has no 48 x 48 icon"
# On X11 a task bar matches the window's class to the desktop entry's StartupWMClass
# (on Wayland the toolkit sends the desktop file name itself).
class=$(xprop -id "$window" WM_CLASS)
echo "$class"
wanted=$(sed -n 's/^StartupWMClass=//p' "$source/packaging/io.github.orvanta.Orvanta.desktop")
[ -n "$wanted" ] || fail "the desktop entry has no StartupWMClass"
[[ $class == *", \"$wanted\""* ]] || fail "the window's class is not the entry's $wanted"
echo "PASS"
