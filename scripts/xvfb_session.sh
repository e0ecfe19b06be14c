# Shared by the desktop scripts (source it): a virtual X display of its own and the
# Orvanta window on it, driven with xdotool.
#   start_xvfb            starts Xvfb on a free display number, exports DISPLAY
#   wait_for_window NAME  prints the id of the visible window whose title holds NAME
#   stop_xvfb             ends Xvfb (call it from an EXIT trap)

xvfb_pid=

start_xvfb() {
  local n
  for n in $(seq 91 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    local waited=0
    while [ $waited -lt 100 ]; do
      if xdpyinfo -display ":$n" >/dev/null 2>&1; then
        export DISPLAY=":$n"
        # The program must open real windows there, whatever platform the test
        # run chose for the widget tests (test.sh exports offscreen).
        export QT_QPA_PLATFORM=xcb
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
      waited=$((waited + 1))
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  echo "no free X display could be started" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
}

wait_for_window() {
  local name=$1 id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Number of dark pixels in a rectangle of a picture: picture, width, height, x, y.
dark_pixels() {
  convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace Gray -negate -threshold 50% \
    -format '%[fx:round(mean*w*h)]' info:
}
