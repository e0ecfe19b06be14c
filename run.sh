#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Orvanta with the arguments given
# (file names are taken relative to the folder run.sh was started from).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The build reports on standard error: standard output belongs to the calculator.
(cd "$here" && scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo) >&2
if [ -x "$here/build/bin/orvanta" ]; then
  exec "$here/build/bin/orvanta" "$@"
fi
exec "$here/build/bin/orvanta-cli" "$@"
