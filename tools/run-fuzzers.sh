#!/usr/bin/env bash
# Runs each fuzz target in turn for the given seconds on a working corpus in
# the build folder, seeded from fuzz/corpus/; stops at the first finding.
# Usage: tools/run-fuzzers.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_ini_read fuzz_ini_write fuzz_values fuzz_regional_time fuzz_design_read fuzz_scenario_read)
source_dir=$(cd "$(dirname "$0")/.." && pwd)

summary=()
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/$target.log"
  mkdir -p "$work" "$findings"
  echo "== $target: $seconds s"
  status=0
  QT_QPA_PLATFORM=offscreen "$build/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  stat() { sed -n "s/^stat::$1: *//p" "$log" | tail -1; }
  summary+=("$(printf '%-20s %10s runs %8s/s %6s corpus entries added  exit %s' "$target" \
    "$(stat number_of_executed_units)" "$(stat average_exec_per_sec)" "$(stat new_units_added)" "$status")")
  if [ "$status" -ne 0 ]; then
    tail -40 "$log"
    echo "Finding in $target: see $findings/ and $log" >&2
    printf '%s\n' "${summary[@]}"
    echo "fuzz: $(( ${#summary[@]} - 1 )) passed, 1 failed"
    exit 1
  fi
done
printf '%s\n' "${summary[@]}"
echo "fuzz: ${#summary[@]} passed, 0 failed"
