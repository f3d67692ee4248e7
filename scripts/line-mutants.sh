#!/usr/bin/env bash
# Mutation testing of the serial link: each mutant (tests/protocol/link/mutants/*.patch, one wrong change to
# protocol/link/) is applied to a scratch copy of the tree (what is committed and the changes in the work tree), the
# line's tests are built and run there as CI runs them, and a table tells which tests caught it.
#
#   scripts/line-mutants.sh [OPTIONS] [MUTANT...]
#
#   MUTANT            a patch: its path, its name (.patch or not) or its number; default: every one in the folder
#   -p, --parallel N  mutants run side by side, each in a scratch copy and build of its own (default 1)
#   -R, --tests RE    the tests to run, a CTest regular expression (default: the line's tests, below)
#   -t, --timeout S   the time bound of a test that sets none of its own (default 300; the line's tests set 300 s);
#                     a whole run of the tests is bounded too, and each build
#   -w, --work DIR    where the scratch copies and builds are kept and reused (default ${TMPDIR:-/tmp}/quorel-line-mutants)
#   -h, --help
#
# The line's tests: LinkCodecTest, LinkTransactionTest, LineRandomTest, LineStateTest.*, AnswersTwiceTest and
# RelayCallTest (relaycall and relaysim on the command line), QuorelLinkLineTest, QuorelShellLineTest, ConnectDlgTest
# (ConnectLineTest), UnitprobeTest. (RelaySimTest tests the model relay itself, and its timing checks are for a
# machine not loaded by mutants side by side.)
# The unmutated tree is built and its tests run first, the same way; when that fails, no mutant runs. A build folder
# is configured once and reused, so that a mutant rebuilds only the link and what links it. The mutant's changes are
# undone in the scratch copy after its run; the real tree is only read.
# Exit status: 0 when every mutant was caught; 1 when one was not caught, did not apply or did not build; 2 on wrong
# use, or when the unmutated tree fails. After the table come the GoogleTest cases that failed for each mutant; the
# logs stay in the work folder, named at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mutants_dir=$root/tests/protocol/link/mutants
line_tests='^(LinkCodecTest|LinkTransactionTest|LineRandomTest|LineStateTest\..*|AnswersTwiceTest|RelayCallTest|QuorelLinkLineTest|QuorelShellLineTest|ConnectDlgTest|UnitprobeTest)$'

usage() { sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; }

parallel=1
tests=$line_tests
timeout_s=300
work=${TMPDIR:-/tmp}/quorel-line-mutants
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h | --help) usage; exit 0 ;;
    -p | --parallel) parallel=${2:?}; shift 2 ;;
    -R | --tests) tests=${2:?}; shift 2 ;;
    -t | --timeout) timeout_s=${2:?}; shift 2 ;;
    -w | --work) work=${2:?}; shift 2 ;;
    -*) echo "line-mutants.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) names+=("$1"); shift ;;
  esac
done
[[ "$parallel" =~ ^[1-9][0-9]*$ ]] || { echo "line-mutants.sh: --parallel takes a count" >&2; exit 2; }
[[ "$timeout_s" =~ ^[1-9][0-9]*$ ]] || { echo "line-mutants.sh: --timeout takes seconds" >&2; exit 2; }

patches=()
if [ ${#names[@]} -eq 0 ]; then
  for p in "$mutants_dir"/*.patch; do [ -e "$p" ] && patches+=("$p"); done
else
  for n in "${names[@]}"; do
    if [ -f "$n" ]; then patches+=("$(cd "$(dirname "$n")" && pwd)/$(basename "$n")")
    elif [ -f "$mutants_dir/$n" ]; then patches+=("$mutants_dir/$n")
    elif [ -f "$mutants_dir/$n.patch" ]; then patches+=("$mutants_dir/$n.patch")
    elif matches=("$mutants_dir/$n"-*.patch) && [ ${#matches[@]} -eq 1 ] && [ -f "${matches[0]}" ]; then
      patches+=("${matches[0]}")
    else echo "line-mutants.sh: no mutant $n in $mutants_dir (or more than one)" >&2; exit 2
    fi
  done
fi
[ ${#patches[@]} -gt 0 ] || { echo "line-mutants.sh: no mutants in $mutants_dir" >&2; exit 2; }
[ "$parallel" -gt ${#patches[@]} ] && parallel=${#patches[@]}

# As ./test runs the tests: four a core, sixteen at the most.
ctest_jobs=$(( $(nproc) * 4 ))
[ "$ctest_jobs" -gt 16 ] && ctest_jobs=16
# Bounds of every wait: a build, a whole run of the tests (which all run side by side but for a few).
build_bound=3600

mkdir -p "$work/logs" "$work/results"
work=$(cd "$work" && pwd)
# The scratch copies are no repositories: git apply must not take one above them for theirs.
export GIT_CEILING_DIRECTORIES=$work
rm -rf "$work/results" && mkdir -p "$work/results"
echo "line-mutants: ${#patches[@]} mutants, $parallel side by side, in $work"

# Brings the scratch copy of slot $1 to the tree as it is (committed files and work tree changes, untracked files not
# ignored): files that differ are copied (with a new time, so that the build sees them), files gone are removed.
sync_tree() {
  local tree=$work/slot-$1/tree
  mkdir -p "$tree"
  (cd "$root" && git ls-files -co --exclude-standard -z) | python3 -c '
import filecmp, os, shutil, sys
src, dst = sys.argv[1], sys.argv[2]
files = {f for f in sys.stdin.buffer.read().decode().split("\0") if f and os.path.isfile(os.path.join(src, f))}
for f in files:
    s, d = os.path.join(src, f), os.path.join(dst, f)
    if not os.path.isfile(d) or not filecmp.cmp(s, d, shallow=False):
        os.makedirs(os.path.dirname(d), exist_ok=True)
        shutil.copyfile(s, d)
        shutil.copymode(s, d)
for dirpath, _, filenames in os.walk(dst):
    for name in filenames:
        p = os.path.join(dirpath, name)
        if os.path.relpath(p, dst) not in files:
            os.remove(p)
' "$root" "$tree"
}

# Configures slot $1's build folder (once: the build reuses it) as CI does.
configure_slot() {
  local slot=$work/slot-$1
  (
    export CI=true QUOREL_BUILD=$slot/build
    # shellcheck source=setup.sh
    source "$slot/tree/scripts/setup.sh"
    quorel_configure
  )
}

# The build targets of the tests chosen: a test program's target bears its test's name (LineStateTest.<table> is
# LineStateTest's); tests that are no program of ours (scripts, the temporary folder's checks) have none.
test_targets() {
  local build=$work/slot-$1/build
  local known
  known=$(cmake --build "$build" --target help | sed -n 's/^\([A-Za-z0-9_.+-]*\): .*/\1/p')
  ctest --test-dir "$build" -N -R "$tests" | sed -n 's/^ *Test *#[0-9]*: *//p' | sed 's/\..*//' | sort -u |
    while read -r t; do grep -qx "$t" <<<"$known" && echo "$t"; done
}

# Builds slot $1's targets; the log to $2. Fails when the build does.
build_slot() {
  local slot=$work/slot-$1
  local targets
  targets=$(test_targets "$1")
  [ -n "$targets" ] || { echo "no test programs match $tests" >"$2"; return 1; }
  (
    export QUOREL_BUILD=$slot/build
    source "$slot/tree/scripts/setup.sh"
    # shellcheck disable=SC2086
    timeout -k 30 "$build_bound" cmake --build "$QUOREL_BUILD" -j "$(nproc)" --target $targets
  ) >"$2" 2>&1
}

# Runs the tests in slot $1 as CI does; the log to $2; prints the tests that failed, one a line.
run_tests() {
  local build=$work/slot-$1/build
  local count
  count=$(ctest --test-dir "$build" -N -R "$tests" | sed -n 's/^Total Tests: //p')
  local bound=$(( (count + ctest_jobs - 1) / ctest_jobs * (timeout_s + 60) + 120 ))
  # timeout signals its whole process group: ctest, the tests and what they started.
  CI=true timeout -k 30 "$bound" ctest --test-dir "$build" -R "$tests" -j "$ctest_jobs" --timeout "$timeout_s" \
    --output-on-failure >"$2" 2>&1 || true
  if grep -q '^100% tests passed' "$2"; then
    return 0
  fi
  local failed
  # "LinkCodecTest", or with how it ended when that was no plain failure: "LinkCodecTest (SEGFAULT)".
  failed=$(sed -n '/The following tests FAILED:/,$p' "$2" |
    sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (\(.*\))$/\1 (\2)/p' | sed 's/ (Failed)$//')
  [ -n "$failed" ] || failed="the run itself (did not finish within ${bound} s, or no summary: see the log)"
  echo "$failed"
}

# Undoes a mutant in slot $1: the files the patch $2 names are copied anew from the tree (with a new time).
restore_files() {
  local tree=$work/slot-$1/tree
  local f
  while read -r f; do
    [ -n "$f" ] || continue
    cp "$root/$f" "$tree/$f"
  done < <(cd "$tree" && git apply --numstat "$2" | cut -f3)
}

# Runs the mutants given, one after the other, in slot $1.
run_slot() {
  local n=$1
  shift
  local tree=$work/slot-$n/tree
  local p name started seconds failed
  for p in "$@"; do
    name=$(basename "$p" .patch)
    started=$SECONDS
    if ! (cd "$tree" && git apply --check "$p" 2>"$work/logs/$name.apply.log" && git apply "$p" 2>>"$work/logs/$name.apply.log"); then
      printf '%s\t%s\t%s\n' "$name" "DOES NOT APPLY" "$((SECONDS - started))" >"$work/results/$name"
      echo "  $name: DOES NOT APPLY"
      continue
    fi
    if ! build_slot "$n" "$work/logs/$name.build.log"; then
      printf '%s\t%s\t%s\n' "$name" "DOES NOT BUILD" "$((SECONDS - started))" >"$work/results/$name"
    else
      failed=$(run_tests "$n" "$work/logs/$name.test.log" || true)
      if [ -z "$failed" ]; then
        failed="NOT CAUGHT"
      else
        failed=$(echo "$failed" | paste -sd ',' | sed 's/,/, /g')
      fi
      # The GoogleTest cases that failed (their summary lines carry their time).
      sed -n 's/^\[  FAILED  \] \([^ ]*\) ([0-9]* ms)$/\1/p' "$work/logs/$name.test.log" | sort -u \
        >"$work/results/$name.cases"
      printf '%s\t%s\t%s\n' "$name" "$failed" "$((SECONDS - started))" >"$work/results/$name"
    fi
    restore_files "$n" "$p"
    echo "  $(cut -f1,2 "$work/results/$name" | sed 's/\t/: /')"
  done
}

# Every slot: the tree copied, configured and built unmutated; the first one runs the tests.
for ((s = 1; s <= parallel; s++)); do
  sync_tree "$s"
  configure_slot "$s" >"$work/logs/configure-$s.log" 2>&1 ||
    { echo "line-mutants: configuring the scratch build $s failed (see $work/logs/configure-$s.log)" >&2; exit 2; }
  build_slot "$s" "$work/logs/unmutated.build-$s.log" ||
    { echo "line-mutants: the unmutated tree does not build (see $work/logs/unmutated.build-$s.log)" >&2; exit 2; }
done
started=$SECONDS
failed=$(run_tests 1 "$work/logs/unmutated.test.log" || true)
if [ -n "$failed" ]; then
  echo "line-mutants: the unmutated tree fails its tests, so no mutant can be judged:" >&2
  echo "$failed" >&2
  echo "(see $work/logs/unmutated.test.log)" >&2
  exit 2
fi
echo "line-mutants: the unmutated tree passes its tests in $((SECONDS - started)) s"

# The mutants dealt to the slots in turn; each slot runs its share one after the other.
pids=()
for ((s = 1; s <= parallel; s++)); do
  share=()
  for ((i = s - 1; i < ${#patches[@]}; i += parallel)); do share+=("${patches[$i]}"); done
  run_slot "$s" "${share[@]}" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

status=0
printf '\n%-45s %-8s %s\n' "mutant" "seconds" "caught by"
for p in "${patches[@]}"; do
  name=$(basename "$p" .patch)
  if [ ! -f "$work/results/$name" ]; then
    printf '%-45s %-8s %s\n' "$name" "-" "NO RESULT (see $work/logs)"
    status=1
    continue
  fi
  IFS=$'\t' read -r _ caught seconds <"$work/results/$name"
  printf '%-45s %-8s %s\n' "$name" "$seconds" "$caught"
  case "$caught" in "NOT CAUGHT" | "DOES NOT APPLY" | "DOES NOT BUILD") status=1 ;; esac
done
echo
for p in "${patches[@]}"; do
  name=$(basename "$p" .patch)
  if [ -s "$work/results/$name.cases" ]; then
    echo "$name: $(paste -sd ',' "$work/results/$name.cases" | sed 's/,/, /g')"
  fi
done
echo "Logs: $work/logs"
exit $status
