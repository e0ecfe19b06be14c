#!/usr/bin/env bash
# The graph window and the mouse end to end on a virtual display: a PLOT typed in the
# command window draws the sine; two notches of the wheel over the point (2.5, 0)
# zoom in about it, a drag with the left button pans, and a double click returns to
# the plot's own view. Each step is checked on a screenshot by where the y axis
# (silver) and the x axis stand in the picture.
# Usage: graph_mouse_test.sh BIN_DIR SOURCE_DIR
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
  [ -s "$work/out.log" ] && tail -n 20 "$work/out.log" >&2
  exit 1
}
x() { timeout 15 xdotool "$@"; }
focus() { x windowfocus --sync "$1" && sleep 0.4; }
# Pixels of exactly one colour in a rectangle of a picture: picture, colour, w, h, x, y.
colour_in() {
  convert "$1" -crop "$3x$4+$5+$6" +repage -alpha off -fill black +opaque "$2" \
    -fill white -opaque "$2" -format '%[fx:round(mean*w*h)]' info:
}
silver="rgb(192,192,192)"

cp "$bin/orvanta" "$work/orvanta" || fail "no desktop program in $bin"
start_xvfb || exit 1
(cd "$work" && exec timeout 120 ./orvanta </dev/null >"$work/out.log" 2>&1) &
program_pid=$!

main=$(wait_for_window "Orvanta v 0.5") || fail "the main window did not appear"
focus "$main"
x type --delay 20 "plot(sin(x),x=-5..5,y=-1..1)"
x key Return
graph=$(wait_for_window "Orvanta- График") || fail "the graph window did not appear"
focus "$graph"
eval "$(xwininfo -id "$graph" | awk '/Absolute upper-left X/{print "gx="$4} /Absolute upper-left Y/{print "gy="$4} /Width:/{print "gw="$2} /Height:/{print "gh="$2}')"

# The picture's top: its frame's dashed black top line is its row 1, the first row of
# the window (below the menu bar) that is dark over most of a long stretch.
find_top() {
  top=
  local row dark
  for row in $(seq 0 80); do
    dark=$(dark_pixels "$work/start.png" 500 1 $((gx + 100)) $((gy + row)))
    if [ "$dark" -gt 150 ]; then
      top=$((gy + row - 1))
      return 0
    fi
  done
  return 1
}

# Where the axes stand: silver pixels in a picture column, and in a picture row.
column_silver() { colour_in "$1" "$silver" 1 456 $((gx + $2)) $((top + 2)); }
row_silver() { colour_in "$1" "$silver" 680 1 $((gx + 5)) $((top + $2)); }
# The most silver of a column or row and its two neighbours (the expected places are
# computed in reals, the picture truncates them).
best_of_three() {  # function, screenshot, place
  local best=0 n
  for d in -1 0 1; do
    n=$("$1" "$2" $(($3 + d)))
    [ "$n" -gt "$best" ] && best=$n
  done
  echo "$best"
}
expect_axes() {  # screenshot, column of the y axis, row of the x axis, step
  local at_column at_row
  at_column=$(best_of_three column_silver "$1" "$2")
  at_row=$(best_of_three row_silver "$1" "$3")
  echo "$4: y axis column $2 has $at_column silver pixels, x axis row $3 has $at_row"
  [ "$at_column" -gt 150 ] || fail "$4: the y axis is not at column $2 ($at_column silver pixels)"
  [ "$at_row" -gt 250 ] || fail "$4: the x axis is not at row $3 ($at_row silver pixels)"
}
# Two notches up over the point of column 518 (x = 2.49): 36 % of the view is left
# about it, so x = 0 moves to column 40, and y = 0 stays put.
zoomed_column=$(awk 'BEGIN { x0 = -5 + 517 * 10 / 690; lo = x0 - (x0 + 5) * 0.36; hi = x0 + (5 - x0) * 0.36
  print int(1 + (0 - lo) * 690 / (hi - lo)) }')
# The axes stand at the places given, in a screenshot: screenshot, column, row.
axes_at() {
  [ "$(best_of_three column_silver "$1" "$2")" -gt 150 ] &&
    [ "$(best_of_three row_silver "$1" "$3")" -gt 250 ]
}
# Each step shows once the window has drawn it: look until the axes stand where the
# step puts them (or the time is up), then check that picture.
drawn() { find_top && axes_at "$work/start.png" 346 230; }
screenshot_until "$work/start.png" drawn
[ -n "$top" ] || fail "no picture found in the graph window"
echo "picture at $gx,$top in the window ${gw}x$gh at $gx,$gy"
expect_axes "$work/start.png" 346 230 "the PLOT"
[ "$(column_silver "$work/start.png" "$zoomed_column")" -lt 20 ] || fail "silver at column $zoomed_column before the zoom"
x mousemove --sync $((gx + 518)) $((top + 230))
sleep 0.2
x click 4
sleep 0.3
x click 4
screenshot_until "$work/zoomed.png" axes_at "$work/zoomed.png" "$zoomed_column" 230
expect_axes "$work/zoomed.png" "$zoomed_column" 230 "two wheel notches"
[ "$(column_silver "$work/zoomed.png" 346)" -lt 30 ] || fail "the y axis stayed at column 346 after the zoom"

# A drag 100 points right and 50 down carries the axes with it.
x mousemove --sync $((gx + 300)) $((top + 200))
x mousedown 1
for step in 1 2 3 4 5; do
  x mousemove --sync $((gx + 300 + step * 20)) $((top + 200 + step * 10))
  sleep 0.1
done
x mouseup 1
screenshot_until "$work/dragged.png" axes_at "$work/dragged.png" $((zoomed_column + 100)) 280
expect_axes "$work/dragged.png" $((zoomed_column + 100)) 280 "the drag"

# A double click returns to the PLOT's view.
x mousemove --sync $((gx + 200)) $((top + 100))
x click --repeat 2 --delay 80 1
screenshot_until "$work/reset.png" axes_at "$work/reset.png" 346 230
expect_axes "$work/reset.png" 346 230 "the double click"
echo "PASS"
