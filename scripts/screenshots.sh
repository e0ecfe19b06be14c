#!/usr/bin/env bash
# Takes the README's pictures of the desktop program on a virtual display, driving it
# with xdotool as a user would:
#   docs/desktop.png      the main window after a few commands, with the calculator and
#                         trigonometry panels opened from Вид > Панели (F4)
#   docs/graph.png        the graph window after a PLOT of two formulas, with its
#                         legend (График > Легенда) and the readout of the cursor
#   docs/graph_scale2.png the graph window at QT_SCALE_FACTOR=2, on the same screen
#   docs/graph_dark.png   the graph window in a dark desktop theme with График > Цвета
#                         оформления and the legend on
#   docs/plot_dialog.png  the plot dialog (Ctrl+G) filled in for a polar curve
#   docs/help.png         the help window (F1) showing Kestrim.txt
#   docs/desktop_light.png, docs/desktop_dark.png, docs/desktop_scale2.png
#                         the main window with a few commands, one being typed and the
#                         find bar open: in the default palette, in a dark desktop
#                         theme (GTK's Adwaita:dark through Qt's GTK platform theme),
#                         and at twice the scale on the 1024 x 768 screen
# When openbox is installed it frames the windows, so their captions show.
# Usage: scripts/screenshots.sh [BIN_DIR] [OUTPUT_DIR]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$here/build/bin}
out=${2:-$here/docs}
. "$here/scripts/xvfb_session.sh"

work=$(mktemp -d)
program_pid=
cleanup() {
  set +e  # every step runs, whatever the one before answered
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true; fi
  stop_window_manager
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# The frame of a window as "left top width height", its title bar and borders included;
# openbox's resize handle under the window is left out (it may show stale pixels).
frame_of() {
  local x y w h extents l=0 r=0 t=0 b=0
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{print "x="$4} /Absolute upper-left Y/{print "y="$4} /Width:/{print "w="$2} /Height:/{print "h="$2}')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
  if [ -n "$extents" ]; then IFS=, read -r l r t b <<<"$extents"; fi
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + (b < l ? b : l)))"
}

# A picture of the screen around the given windows (their frames, and a small margin
# when there are several).
shoot() {
  local file=$1; shift
  local left=100000 top=100000 right=0 bottom=0 fx fy fw fh id margin=0
  [ $# -gt 1 ] && margin=8
  for id in "$@"; do
    read -r fx fy fw fh <<<"$(frame_of "$id")"
    [ "$fx" -lt "$left" ] && left=$fx
    [ "$fy" -lt "$top" ] && top=$fy
    [ $((fx + fw)) -gt "$right" ] && right=$((fx + fw))
    [ $((fy + fh)) -gt "$bottom" ] && bottom=$((fy + fh))
  done
  left=$((left - margin < 0 ? 0 : left - margin))
  top=$((top - margin < 0 ? 0 : top - margin))
  right=$((right + margin)) bottom=$((bottom + margin))
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "$file"
  echo "wrote $file"
}

# Lets the window system and the program settle: painting follows a short while later.
settle() { sleep "${1:-0.7}"; }

cp "$bin/orvanta" "$work/"
# Its command history and last session are kept there too, not in the user's folder.
export XDG_STATE_HOME="$work/state"
for help in "$bin"/Kestrim.txt "$bin"/Kestgraf.txt; do
  [ -f "$help" ] && cp "$help" "$work/"
done
start_xvfb -wr
start_window_manager || echo "no window manager (openbox): windows without captions" >&2
(cd "$work" && exec ./orvanta </dev/null >/dev/null 2>&1) &
program_pid=$!
main=$(wait_for_window "Orvanta v 0.5")
xdotool windowmove --sync "$main" 16 40 2>/dev/null || true
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
settle 0.5
mkdir -p "$out"

# (a) The calculator and trigonometry panels from Вид > Панели (F4), a few commands
# typed, and one entered with the calculator panel's buttons.
open_panel() {  # the panel's place in the Панели submenu, its caption
  xdotool key F4
  settle 0.5
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
  wait_for_window "$2"
}
calculator=$(open_panel 1 "Калькулятор")
trigonometry=$(open_panel 2 "Тригонометрия")
settle 0.5
for command in 'y=2*sin(pi/6)' 'x=6*7' 'diff(x^2*sin(x), x)' 'simplify(x*x+0*y)' \
               'print "Привет, Orvanta!"'; do
  # Letters outside the keyboard map need a slower pace: xdotool maps each one to a
  # spare key first, and the program must see the new map before the key comes.
  xdotool type --delay 250 "$command"
  xdotool key Return
  sleep 0.3
done
# A click on the button in a column and row of the calculator's 3 x 6 grid.
click_calculator() {
  local px py pw ph
  eval "$(xwininfo -id "$calculator" | awk '/Absolute upper-left X/{print "px="$4} /Absolute upper-left Y/{print "py="$4} /Width:/{print "pw="$2} /Height:/{print "ph="$2}')"
  xdotool mousemove --sync $((px + (2 * $1 + 1) * pw / 6)) $((py + (2 * $2 + 1) * ph / 12))
  xdotool click 1
  sleep 0.3
}
click_calculator 1 5  # sqrt: "sqrt()" with the caret between the parentheses
xdotool type --delay 60 '2'
click_calculator 2 5  # ?=: runs the line
xdotool mousemove 0 0
settle
shoot "$out/desktop.png" "$main" "$calculator" "$trigonometry"
open_panel 1 "Калькулятор" >/dev/null || true  # a second toggle closes them again
open_panel 2 "Тригонометрия" >/dev/null || true
settle 0.3

# (b) PLOT opens the graph window.
xdotool type --delay 25 'plot((sin(x),cos(x)),x=-5..5,y=-1..1)'
xdotool key Return
graph=$(wait_for_window "Orvanta- График")
xdotool windowmove --sync "$graph" 16 40 2>/dev/null || true
settle 1
# График > Легенда: the menu is the second of the menu bar, the item its third.
eval "$(xwininfo -id "$graph" | awk '/Absolute upper-left X/{print "gx="$4} /Absolute upper-left Y/{print "gy="$4}')"
xdotool mousemove --sync $((gx + 85)) $((gy + 10))
xdotool click 1
settle 0.5
xdotool key Down Down Down Return
settle 1
# The cursor over the picture: the status bar reads out its point.
xdotool mousemove --sync $((gx + 518)) $((gy + 140))
settle
shoot "$out/graph.png" "$graph"

# (c) The plot dialog from the main window (Ctrl+G), filled in field by field.
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
settle 0.5
xdotool key ctrl+g
dialog=$(wait_for_window "Вычерчивание 2D-графика")
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
settle 0.5
# Tab order: Y(x)=, Ось 1, X1, X2, Ось 2, Y1, Y2, then the coordinate buttons.
for field in '1+t/3' 't' '0' '6' 'r' '0' '3'; do
  xdotool type --delay 40 "$field"
  xdotool key Tab
done
xdotool key Down  # from "Decart" to "Polar"
settle
shoot "$out/plot_dialog.png" "$dialog"
xdotool key Escape
settle 0.5

# (d) The help window (F1).
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
settle 0.5
xdotool key F1
help=$(wait_for_window "Orvanta  - Help")
xdotool windowmove --sync "$help" 16 40 2>/dev/null || true
settle
shoot "$out/help.png" "$help"

# (e) The graph window again, the program started at a scale of 2: the picture drawn
# at the doubled pixels, the window held within the screen.
kill "$program_pid" 2>/dev/null && { wait "$program_pid" 2>/dev/null || true; }
(cd "$work" && QT_SCALE_FACTOR=2 exec ./orvanta </dev/null >/dev/null 2>&1) &
program_pid=$!
main=$(wait_for_window "Orvanta v 0.5")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
settle 0.5
xdotool type --delay 25 'plot((sin(x),cos(x)),x=-5..5,y=-1..1)'
xdotool key Return
graph=$(wait_for_window "Orvanta- График")
xdotool windowmove --sync "$graph" 0 0 2>/dev/null || true
settle 1
# The cursor over the picture, right of the y axis: the readout at twice the scale.
eval "$(xwininfo -id "$graph" | awk '/Absolute upper-left X/{print "gx="$4} /Absolute upper-left Y/{print "gy="$4}')"
xdotool mousemove --sync $((gx + 760)) $((gy + 300))
settle
shoot "$out/graph_scale2.png" "$graph"

# (f) The main window in three looks, each in a session of its own.
look() {  # the picture's name, then the environment of the session
  local file=$1; shift
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true; fi
  rm -rf "$work/state"
  (cd "$work" && exec env "$@" ./orvanta </dev/null >/dev/null 2>&1) &
  program_pid=$!
  main=$(wait_for_window "Orvanta v 0.5")
  xdotool windowmove --sync "$main" 16 40 2>/dev/null || true
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  settle 0.7
  for command in 'f(x)=x^2*sin(x)' 'y=f(pi/4)' 'print "Привет, Orvanta!"'; do
    xdotool type --delay 250 "$command"
    xdotool key Return
    sleep 0.3
  done
  xdotool type --delay 40 'if y>0 then print sqrt(y) '"'"' the root'
  xdotool key ctrl+f
  settle 0.5
  xdotool type --delay 60 'sin'
  settle
  shoot "$out/$file" "$main"
}
look desktop_light.png QT_QPA_PLATFORMTHEME=
look desktop_dark.png QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
look desktop_scale2.png QT_QPA_PLATFORMTHEME= QT_SCALE_FACTOR=2

# (g) The graph window in the dark theme, drawn in the palette's colours (График >
# Цвета оформления, the menu's fourth item) with its legend (the third).
if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null || true; fi
rm -rf "$work/state"
(cd "$work" && exec env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ./orvanta </dev/null >/dev/null 2>&1) &
program_pid=$!
main=$(wait_for_window "Orvanta v 0.5")
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
settle 0.7
xdotool type --delay 25 'plot((sin(x),cos(x)),x=-5..5,y=-1..1)'
xdotool key Return
graph=$(wait_for_window "Orvanta- График")
xdotool windowmove --sync "$graph" 16 40 2>/dev/null || true
settle 1
eval "$(xwininfo -id "$graph" | awk '/Absolute upper-left X/{print "gx="$4} /Absolute upper-left Y/{print "gy="$4}')"
graph_menu_item() {  # the item's place in the График menu
  xdotool mousemove --sync $((gx + 85)) $((gy + 10))
  xdotool click 1
  settle 0.5
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  xdotool key Return
  settle 1
}
graph_menu_item 4
graph_menu_item 3
xdotool mousemove --sync $((gx + 518)) $((gy + 140))
settle
shoot "$out/graph_dark.png" "$graph"
