#!/usr/bin/env bash
# Builds the project's fuzz targets with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (in
# build-fuzz/, or QUOREL_FUZZ_BUILD) and runs them, each from its seed corpus in fuzz/corpus/<target>:
#   scripts/fuzz.sh [TARGET] [SECONDS]
# TARGET is a target's name (fuzz_link or just link) or "all" (the default); SECONDS the time each target runs
# (default 30). New inputs the fuzzer keeps go to build-fuzz/fuzz-corpus/<target>, what it finds (a crash, a
# sanitizer report, a broken rule, an input that runs over 10 s, a leak) to build-fuzz/fuzz-findings/. Prints how
# many inputs each target ran; exits 1 when anything was found.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

target=${1:-all}
seconds=${2:-30}
build=${QUOREL_FUZZ_BUILD:-$QUOREL_ROOT/build-fuzz}

quorel_packages+=("${quorel_clang_packages[@]}")
quorel_install_missing

all=($(sed -n 's/^quorel_fuzz_target(\([a-z_]*\) .*/\1/p' "$QUOREL_ROOT/fuzz/CMakeLists.txt"))
if [ "$target" = all ]; then
  targets=("${all[@]}")
else
  [[ $target == fuzz_* ]] || target=fuzz_$target
  printf '%s\n' "${all[@]}" | grep -qx "$target" || { echo "no fuzz target $target; there are: ${all[*]}" >&2; exit 2; }
  targets=("$target")
fi

CC=clang CXX=clang++ cmake -S "$QUOREL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOREL_FUZZ=ON -DQUOREL_ASAN=ON -DQUOREL_UBSAN=ON -DQUOREL_TESTS=OFF -DQUOREL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/fuzz-findings"
found=0
summary=()
for t in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$t"
  mkdir -p "$corpus"
  log="$build/fuzz-findings/$t.log"
  status=0
  "$build/bin/$t" -max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$t-" "$corpus" "$QUOREL_ROOT/fuzz/corpus/${t#fuzz_}" >"$log" 2>&1 ||
    status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    found=1
    summary+=("$t: ${runs:-?} inputs, FOUND something (exit $status): see $log")
  else
    summary+=("$t: ${runs:-?} inputs in ${seconds} s, nothing found")
  fi
done
printf '%s\n' "${summary[@]}"
exit $found
