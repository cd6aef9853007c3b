#!/usr/bin/env bash
# Runs each fuzz target for a while: tests/fuzz/run.sh BUILD_DIR SECONDS TARGET...
# The corpus grows in BUILD_DIR/corpus; the seeds here are only read. A
# crash or a disagreement stops the run and leaves its input in
# BUILD_DIR/artifacts, to minimise with -minimize_crash=1 and add to a test.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1 seconds=$2
shift 2
mkdir -p "$build/artifacts"
for target in "$@"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  dict=tests/fuzz/corpus/$target.dict
  options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1)
  [ -f "$dict" ] && options+=(-dict="$dict")
  echo "fuzz_$target: ${seconds}s"
  if ! "$build/bin/fuzz_$target" "${options[@]}" \
      -artifact_prefix="$build/artifacts/$target-" "$corpus" "tests/fuzz/corpus/$target" \
      >"$build/fuzz_$target.log" 2>&1; then
    tail -n 60 "$build/fuzz_$target.log"
    echo "fuzz_$target failed; input in $build/artifacts/" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/fuzz_$target.log" | tr '\n' ' '
  echo
done
