#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts Orvanta with the arguments given.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ -x build/bin/orvanta ]; then
  exec build/bin/orvanta "$@"
fi
exec build/bin/orvanta-cli "$@"
