#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: install the Debian packages the project
# needs when they are missing, then configure and build into the given folder.
# Usage: scripts/setup.sh [--run | --test] BUILD_DIR [extra cmake arguments...]
#   --test (the default)  what building, running and testing need; the build folder
#                         is configured with the tests
#   --run                 only what building and running need; a new build folder is
#                         configured without the tests (-DORVANTA_TESTS=OFF)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=test
case "${1:-}" in
  --run) mode=run; shift ;;
  --test) shift ;;
esac

# Building and running: compiler, CMake, Qt (with its Russian translations of the
# standard dialogs' buttons), libjpeg, libedit, a font for the pictures, and xdpyinfo
# (run.sh asks it whether a display answers).
run_packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n
              libjpeg62-turbo-dev libedit-dev fonts-dejavu-core x11-utils)
# The tests besides: GoogleTest, Google Benchmark, clang for the fuzz build, a virtual
# display with a window manager, xdotool and ImageMagick for the desktop tests, Python
# for the terminal test, and the package tools (dpkg-shlibdeps, lintian, the desktop
# entry, AppStream and manual page checkers).
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
               xvfb xauth xdotool openbox imagemagick python3
               dpkg-dev lintian desktop-file-utils appstream man-db groff-base)
packages=("${run_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}" </dev/null
fi

build_dir=$1; shift
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  if [ "$mode" = run ]; then
    cmake -S . -B "$build_dir" -DORVANTA_TESTS=OFF "$@" >/dev/null
  else
    cmake -S . -B "$build_dir" "$@" >/dev/null
  fi
elif [ "$mode" = test ] && grep -q '^ORVANTA_TESTS:BOOL=OFF' "$build_dir/CMakeCache.txt"; then
  # A folder run.sh configured gets its tests now.
  cmake -S . -B "$build_dir" -DORVANTA_TESTS=ON -DORVANTA_BENCHMARKS=ON "$@" >/dev/null
fi
cmake --build "$build_dir" -j "$jobs"
