#!/usr/bin/env bash
# Runs the link's randomized sequences (LineRandomTest) for a given time, in several processes side by side, each
# over its own range of seeds, and prints the seeds whose sequences found faults.
#
#   scripts/line-soak.sh DURATION [PROCESSES] [FIRST_SEED]
#
#   DURATION     how long each process runs: seconds, or with m or h (90m, 4h)
#   PROCESSES    how many run side by side (default 4); process i runs the seeds from FIRST_SEED + i * 10000000
#   FIRST_SEED   default 1000
#
# A failing seed is replayed alone with QUOREL_LINE_SEED=<seed> build/bin/LineRandomTest. The test program is
# taken from QUOREL_BUILD (default: the tree's build/); the logs stay in a temporary folder, named at the end.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QUOREL_BUILD:-$root/build}
program=$build/bin/LineRandomTest

if [ $# -lt 1 ] || [ "$1" = "-h" ] || [ "$1" = "--help" ]; then
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
duration=$1
processes=${2:-4}
first=${3:-1000}
case "$duration" in
  *h) seconds=$(( ${duration%h} * 3600 )) ;;
  *m) seconds=$(( ${duration%m} * 60 )) ;;
  *s) seconds=${duration%s} ;;
  *) seconds=$duration ;;
esac
[ -x "$program" ] || { echo "line-soak.sh: $program is not built (quorel_build first)" >&2; exit 2; }

logs=$(mktemp -d "${TMPDIR:-/tmp}/line-soak.XXXXXX")
echo "line-soak: $processes processes for ${seconds} s each, logs in $logs"
pids=()
for ((i = 0; i < processes; i++)); do
  # Each process has its own runtime folder (the test programs make one of their own), so they do not share the
  # machine-wide lock; the relay of each sequence is its own.
  QUOREL_LINE_PROCESSES=1 QUOREL_LINE_SECONDS=$seconds QUOREL_LINE_FIRST_SEED=$(( first + i * 10000000 )) \
    "$program" --gtest_color=no >"$logs/process-$i.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done

sequences=0
transactions=0
copies=0
for ((i = 0; i < processes; i++)); do
  summary=$(grep -h '^LineRandomTest: ' "$logs/process-$i.log" || true)
  if [ -z "$summary" ]; then
    echo "process $i ended without its summary (see $logs/process-$i.log):"
    grep -h 'FAILING SEED' "$logs/process-$i.log" || tail -5 "$logs/process-$i.log"
    status=1
    continue
  fi
  echo "process $i: ${summary#LineRandomTest: }"
  sequences=$(( sequences + $(echo "$summary" | sed -E 's/^LineRandomTest: ([0-9]+) sequences.*/\1/') ))
  transactions=$(( transactions + $(echo "$summary" | sed -E 's/.*\), ([0-9]+) transactions.*/\1/') ))
  copies=$(( copies + $(echo "$summary" | sed -E 's/.* ([0-9]+) took a late copy.*/\1/') ))
done
failing=$(grep -h '^FAILING SEED' "$logs"/process-*.log || true)
echo "line-soak: $sequences sequences, $transactions transactions in all ($copies took a late copy of an earlier answer)"
if [ -n "$failing" ]; then
  echo "Seeds whose sequences found faults:"
  echo "$failing"
  status=1
else
  echo "No sequence found a fault."
fi
echo "Logs: $logs"
exit $status
