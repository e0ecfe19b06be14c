#!/usr/bin/env bash
# Configures and builds a Release tree without the tests, the way the package is made
# (the default prefix: cpack lays the package out under /usr all the same), where
# GoogleTest and Google Benchmark cannot be found: the programs must build
# without them. The tree is kept (TREE) for the package test and built again
# incrementally on later runs.
# Usage: release_build.sh SOURCE_DIR TREE
set -euo pipefail
source_dir=$1 tree=$2
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$tree"
configure_log=$tree/orvanta-configure.log build_log=$tree/orvanta-build.log
[ "$jobs" -gt 8 ] && jobs=8

if [ ! -f "$tree/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$tree" -DCMAKE_BUILD_TYPE=Release \
    -DORVANTA_TESTS=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$configure_log" 2>&1 ||
    { cat "$configure_log"; exit 1; }
fi
cmake --build "$tree" -j "$jobs" >"$build_log" 2>&1 || { tail -50 "$build_log"; exit 1; }

# Nothing of the tests was configured or built.
if grep -q '^GTest_DIR:PATH=/' "$tree/CMakeCache.txt" || [ -e "$tree/bin/tests_cli" ]; then
  echo "the tree without tests found or built GoogleTest's tests"; exit 1
fi
for program in orvanta orvanta-cli orvanta-pictures.so; do
  [ -e "$tree/bin/$program" ] || { echo "not built: $program"; exit 1; }
done
# Built without a warning.
if grep -E 'warning:' "$build_log"; then exit 1; fi
echo "built $tree without tests"
