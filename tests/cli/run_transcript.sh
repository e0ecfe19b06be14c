#!/usr/bin/env bash
# Runs one transcript case: orvanta-cli with NAME.in on standard input (and the words
# of NAME.args, if any, as arguments), from the source folder, and compares its
# standard output byte for byte with NAME.out, its exit status with NAME.status (0
# when there is none) and, when there is a NAME.err, its standard error with it.
# Usage: run_transcript.sh CLI_BINARY SOURCE_DIR CASE_PATH_WITHOUT_EXTENSION
set -u
cli=$1 source_dir=$2 case=$3
args=()
if [ -f "$case.args" ]; then
  read -r -a args < "$case.args"
fi
expected_status=0
if [ -f "$case.status" ]; then
  expected_status=$(tr -d '[:space:]' < "$case.status")
fi
actual=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$actual" "$errors"' EXIT

cd "$source_dir" || exit 1
"$cli" "${args[@]}" < "$case.in" > "$actual" 2> "$errors"
status=$?

failed=0
if ! cmp -s "$case.out" "$actual"; then
  echo "standard output differs from $case.out (- expected, + actual):"
  diff -u --label expected --label actual "$case.out" "$actual" | cat -A
  failed=1
fi
if [ -f "$case.err" ] && ! cmp -s "$case.err" "$errors"; then
  echo "standard error differs from $case.err (- expected, + actual):"
  diff -u --label expected --label actual "$case.err" "$errors" | cat -A
  failed=1
fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi
if [ $failed -ne 0 ] && [ -s "$errors" ]; then
  echo "standard error:"
  cat "$errors"
fi
exit $failed
