#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (address and undefined-behaviour
# checks on) into build-fuzz/ and runs each of them for the given number of seconds.
# New inputs go to build-fuzz/corpus/NAME (the seed corpus in fuzz/corpus/NAME is
# only read); a crash leaves its input in build-fuzz/crashes/. Add a crash's input to
# the seed corpus once it is mended.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target names...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build_dir=build-fuzz

if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORVANTA_FUZZ=ON -DORVANTA_GUI=OFF -DORVANTA_BENCHMARKS=OFF >/dev/null
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi
cmake --build "$build_dir" -j8 --target "${targets[@]/#/fuzz_}"

mkdir -p "$build_dir/crashes"
failed=()
for name in "${targets[@]}"; do
  mkdir -p "$build_dir/corpus/$name"
  echo "== fuzz_$name for ${seconds}s"
  seeds=("fuzz/corpus/$name")
  # The program target also starts from the programs the project keeps.
  [ "$name" = program ] || [ "$name" = compiled_path ] && seeds+=(examples tests/cli/programs)
  if ! "$build_dir/bin/fuzz_$name" "$build_dir/corpus/$name" "${seeds[@]}" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
      -artifact_prefix="$build_dir/crashes/$name-" -print_final_stats=1; then
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "faults found by: ${failed[*]} (inputs in $build_dir/crashes/)"
  exit 1
fi
echo "no faults found"
