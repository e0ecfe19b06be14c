#!/usr/bin/env bash
# Every folder of src/ includes only its own headers and those of the layers below
# it; Qt stays out of the core and out of the windows' logic.
# Usage: layers_test.sh SRC_DIR
set -uo pipefail
src=${1:?usage: layers_test.sh SRC_DIR}
core="foundations engine symbolic plot interpreter"
declare -A allowed=(
  [foundations]="foundations"
  [engine]="foundations engine"
  [symbolic]="foundations engine symbolic"
  [plot]="foundations plot"
  [interpreter]="$core"
  [cli]="$core cli ui/host"
  [ui/logic]="$core ui/logic"
  [ui/host]="foundations plot ui/host"
  [ui/app]="$core ui/logic ui/host ui/app ui/graph"
  [ui/graph]="$core ui/logic ui/host ui/app ui/graph"
)
qt_free="foundations engine symbolic plot interpreter ui/logic"
status=0
for folder in "${!allowed[@]}"; do
  [ -d "$src/$folder" ] || { echo "missing folder: $folder"; status=1; continue; }
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([a-z_]+(\/(logic|host|app|graph))?)\/.*/\1/' <<<"$text")
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $folder may not include $target: $text"; status=1 ;;
    esac
  done < <(grep -HnE '^#include "[a-z_]+/' "$src/$folder"/*.cpp "$src/$folder"/*.h 2>/dev/null)
done
for folder in $qt_free; do
  if grep -HnE '^#include <Q' "$src/$folder"/*.cpp "$src/$folder"/*.h 2>/dev/null; then
    echo "Qt included in $folder"
    status=1
  fi
done
[ $status -eq 0 ] && echo "layers: every include keeps to its layer"
exit $status
