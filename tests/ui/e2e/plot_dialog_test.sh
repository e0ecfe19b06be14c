#!/usr/bin/env bash
# The plot dialog end to end on a virtual display: Ctrl+G in a calculator document
# opens it, its fields are filled by typing (Tab between them, Down for "Polar"),
# "Начертить" draws the curve in the graph window, and the graph window's
# Файл > Сохранить (Ctrl+S) writes the picture as a bitmap that holds the curve.
# Usage: plot_dialog_test.sh BIN_DIR SOURCE_DIR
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
# Every step against the display is bounded: a lost window must not hang the test.
x() { timeout 15 xdotool "$@"; }
focus() { x windowfocus --sync "$1" && sleep 0.4; }
exact_name() {  # window, expected caption
  local name
  name=$(x getwindowname "$1")
  [ "$name" = "$2" ] || fail "caption $(printf '%q' "$name"), expected $(printf '%q' "$2")"
}
# Pixels of exactly one colour in a picture: picture, colour.
pixels_of() {
  convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" \
    -format '%[fx:round(mean*w*h)]' info:
}

# Its command history and last session are kept there too, not in the user's folder.
export XDG_STATE_HOME="$work/state"
cp "$bin/orvanta" "$work/orvanta" || fail "no desktop program in $bin"
start_xvfb || exit 1
(cd "$work" && exec timeout 120 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!

main=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear"
focus "$main"

x key ctrl+g
dialog=$(wait_for_window "Вычерчивание 2D-графика") || fail "Ctrl+G did not open the plot dialog"
exact_name "$dialog" "Orvanta - Вычерчивание 2D-графика"
focus "$dialog"
# Y(x)=, Ось 1, X1, X2, Ось 2, Y1, Y2 in tab order, then "Decart"; Down selects "Polar".
for field in '1+t/3' 't' '0' '6' 'r' '0' '3'; do
  x type --delay 30 "$field"
  x key Tab
done
x key Down
sleep 0.3
# A click on "Начертить" (its place in the dialog: left 376, top 330, 94 x 30).
eval "$(xwininfo -id "$dialog" | awk '/Absolute upper-left X/{print "dx="$4} /Absolute upper-left Y/{print "dy="$4}')"
x mousemove --sync $((dx + 376 + 47)) $((dy + 330 + 15))
x click 1

graph=$(wait_for_window "Orvanta- График") || fail "the graph window did not appear"
exact_name "$graph" "Orvanta- График"
wait_for_no_window "Вычерчивание 2D-графика" || fail "the plot dialog stayed open after Начертить"
focus "$graph"
eval "$(xwininfo -id "$graph" | awk '/Absolute upper-left X/{print "gx="$4} /Absolute upper-left Y/{print "gy="$4} /Width:/{print "gw="$2} /Height:/{print "gh="$2}')"
# The curve is drawn in steps while the window system gets its turns: the graph
# window on the screen, the same in two screenshots, with the curve in it.
graph_settled() {
  convert "$work/screen.png" -crop "${gw}x$gh+$gx+$gy" +repage "$work/graph_now.png" || return 1
  local same=1
  [ -f "$work/graph_before.png" ] &&
    [ "$(compare -metric AE "$work/graph_now.png" "$work/graph_before.png" null: 2>&1)" = 0 ] && same=0
  mv "$work/graph_now.png" "$work/graph_before.png"
  [ "$same" = 0 ] && [ "$(pixels_of "$work/graph_before.png" "rgb(128,0,128)")" -gt 300 ]
}
screenshot_until "$work/screen.png" graph_settled || fail "the curve was not drawn in the graph window"
rm -f "$work/graph_before.png"

x key ctrl+s
save=$(wait_for_window "Сохранение изображения") || fail "Ctrl+S did not open the save dialog"
focus "$save"
x type --delay 10 "$work/curve.bmp"
x key Return
wait_for_file "$work/curve.bmp"
[ -s "$work/curve.bmp" ] || fail "no picture saved in $work/curve.bmp"

format=$(identify -format '%m %w %h' "$work/curve.bmp" 2>&1) || fail "the saved picture does not decode: $format"
read -r kind pw ph <<<"$format"
echo "saved $kind ${pw}x$ph; graph window ${gw}x$gh"
[ "${kind#BMP}" != "$kind" ] || fail "saved as $kind, not as a bitmap"
[ "$pw" -eq 691 ] && [ "$ph" -eq 459 ] || fail "picture ${pw}x$ph, not the window's 691x459"
[ "$pw" -eq "$gw" ] && [ "$ph" -lt "$gh" ] && [ "$ph" -gt $((gh - 80)) ] ||
  fail "picture ${pw}x$ph does not fill the graph window ${gw}x$gh between its menu and status bars"

# The curve's colour (purple, the first curve's); a polar plot, as "Polar" asked for,
# has spokes and rings, none of the green grid lines of a Cartesian one.
curve=$(pixels_of "$work/curve.bmp" "rgb(128,0,128)")
grid=$(pixels_of "$work/curve.bmp" "rgb(0,128,0)")
echo "curve pixels $curve, Cartesian grid pixels $grid"
[ "$curve" -gt 300 ] || fail "the curve is not in the saved picture ($curve pixels of its colour)"
[ "$grid" -eq 0 ] || fail "a Cartesian grid instead of a polar one ($grid green pixels)"

# The file holds what the window shows, between its menu bar and its status bar,
# once the save dialog has left the screen and the window is drawn again.
wait_for_no_window "Сохранение изображения" || fail "the save dialog stayed open"
screenshot_until "$work/screen.png" graph_settled || fail "the graph window was not drawn again"
read -r offset differing <<<"$(picture_in_window "$work/curve.bmp" "$work/screen.png" "$gx" "$gy" "$gh")"
echo "pixels differing from the screen: $differing (the picture $offset pixels below the window's top)"
[ "${differing:-99999}" -lt 50 ] 2>/dev/null || fail "the saved picture differs from the window ($differing pixels)"
echo "PASS"
