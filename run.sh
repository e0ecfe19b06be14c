#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Orvanta with the arguments given
# (file names are taken relative to the folder run.sh was started from): the desktop
# program when a display can be reached, the console program otherwise.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The build reports on standard error: standard output belongs to the calculator.
(cd "$here" && scripts/setup.sh --run build -DCMAKE_BUILD_TYPE=RelWithDebInfo) >&2

display_usable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket=$WAYLAND_DISPLAY
    [ "${socket#/}" = "$socket" ] && socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [ -S "$socket" ] && return 0
  fi
  if [ -n "${DISPLAY:-}" ] && command -v xdpyinfo >/dev/null 2>&1; then
    timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
  fi
  return 1
}

if [ -x "$here/build/bin/orvanta" ] && display_usable; then
  echo "run.sh: starting the desktop program build/bin/orvanta" >&2
  exec "$here/build/bin/orvanta" "$@"
fi
if [ -x "$here/build/bin/orvanta" ]; then
  echo "run.sh: no usable display (\$DISPLAY or \$WAYLAND_DISPLAY): starting the console program orvanta-cli" >&2
else
  echo "run.sh: the desktop program is not built: starting the console program orvanta-cli" >&2
fi
exec "$here/build/bin/orvanta-cli" "$@"
