# Shared by the desktop scripts (source it): a virtual X display of its own and the
# Orvanta window on it, driven with xdotool.
#   start_xvfb [ARGS...]  starts Xvfb on a display of its own, exports DISPLAY; ARGS
#                         go to Xvfb (-wr: a white screen behind the windows)
#   start_window_manager  starts openbox, when installed, to frame the windows
#   wait_for_window NAME  prints the id of the visible window whose title holds NAME
#   wait_for_no_window NAME  until no visible window's title holds NAME
#   wait_until COMMAND... runs COMMAND until it succeeds (at most wait_limit seconds)
#   wait_for_file FILE    until FILE is written completely (not empty, its size still)
#   screenshot_until FILE COMMAND...  takes screenshots into FILE until COMMAND succeeds
# Every wait is bounded by the clock, not by a count of tries: on a loaded machine
# each try takes longer, and the limit stays what it says.
#   stop_window_manager, stop_xvfb  end them (call them from an EXIT trap)

xvfb_pid=
window_manager_pid=

start_xvfb() {
  # Xvfb chooses the display itself and writes its number once it listens: two
  # sessions started at the same moment never share one display.
  local number_file n=
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$number_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  local waited=0
  while [ $waited -lt 200 ]; do
    n=$(head -n 1 "$number_file" 2>/dev/null)
    [ -n "$n" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
    waited=$((waited + 1))
  done
  rm -f "$number_file"
  if [ -n "$n" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
    export DISPLAY=":$n"
    # The program must open real windows there, whatever platform the test run
    # chose for the widget tests (test.sh exports offscreen).
    export QT_QPA_PLATFORM=xcb
    return 0
  fi
  stop_xvfb
  echo "no X display could be started" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
}

# Openbox with title bars holding only the caption and the close button, so that the
# captions of narrow windows fit.
start_window_manager() {
  command -v openbox >/dev/null 2>&1 || return 1
  local config
  config=$(mktemp -d)
  cat >"$config/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme>
    <titleLayout>LC</titleLayout>
    <font place="ActiveWindow"><name>DejaVu Sans</name><size>8</size><weight>Bold</weight></font>
    <font place="InactiveWindow"><name>DejaVu Sans</name><size>8</size><weight>Bold</weight></font>
  </theme>
  <desktops><number>1</number></desktops>
</openbox_config>
XML
  openbox --config-file "$config/rc.xml" >/dev/null 2>&1 &
  window_manager_pid=$!
  local waited=0
  while [ $waited -lt 100 ]; do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      rm -rf "$config"
      return 0
    fi
    kill -0 "$window_manager_pid" 2>/dev/null || break
    sleep 0.1
    waited=$((waited + 1))
  done
  rm -rf "$config"
  stop_window_manager
  return 1
}

stop_window_manager() {
  if [ -n "$window_manager_pid" ]; then
    kill "$window_manager_pid" 2>/dev/null
    wait "$window_manager_pid" 2>/dev/null
    window_manager_pid=
  fi
}

wait_limit=20

wait_until() {
  local deadline=$((SECONDS + wait_limit))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(visible_window "$1")" ]; }
has_no_window() { [ -z "$(visible_window "$1")" ]; }

wait_for_window() {
  wait_until has_window "$1" || return 1
  visible_window "$1"
}

wait_for_no_window() { wait_until has_no_window "$1"; }

# Written completely: not empty, and its size the same in two looks a moment apart.
file_is_still() {
  [ -s "$1" ] || return 1
  local size
  size=$(stat -c %s "$1")
  sleep 0.2
  [ "$(stat -c %s "$1")" = "$size" ]
}
wait_for_file() { wait_until file_is_still "$1"; }

# The screen as it is now in FILE, then COMMAND (which looks at FILE).
screenshot_and() {
  local file=$1
  shift
  import -window root "$file" && "$@"
}
screenshot_until() { wait_until screenshot_and "$@"; }

# Number of dark pixels in a rectangle of a picture: picture, width, height, x, y.
dark_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -negate -threshold 50% \
    -format '%[fx:round(mean*w*h)]' info:
}

# Where a saved picture stands in a window on a screenshot, and how well it matches:
# picture_in_window PICTURE SCREENSHOT X Y HEIGHT prints the row offset below (X, Y)
# (within a window HEIGHT tall) at which the fewest pixels differ, and their count.
# The graph window's picture lies between its menu bar and its status bar.
picture_in_window() {
  local picture=$1 screen=$2 x=$3 y=$4 height=$5 w h best= best_offset=0 d
  read -r w h <<<"$(identify -format '%w %h' "$picture")"
  local crop
  crop=$(mktemp --suffix=.png)
  for offset in $(seq 0 $((height - h))); do
    convert "$screen" -crop "${w}x$h+$x+$((y + offset))" +repage "$crop"
    d=$(compare -metric AE "$picture" "$crop" null: 2>&1)
    d=${d%%.*}
    if [ -z "$best" ] || [ "$d" -lt "$best" ]; then
      best=$d best_offset=$offset
    fi
  done
  rm -f "$crop"
  echo "$best_offset $best"
}
