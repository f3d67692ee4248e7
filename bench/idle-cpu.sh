#!/usr/bin/env bash
# Measures what a running program costs while nobody uses it: the CPU time of every thread of the process and
# the number of times its threads were put on a CPU (each a wake-up), over a span of seconds (60 by default),
# read from /proc/PID/task/*/schedstat at the start and at the end. Prints both, the CPU time per minute, and each
# thread's share.
#
#   bench/idle-cpu.sh PID [SECONDS]
#   bench/idle-cpu.sh --name Quorel [SECONDS]      # the newest process of that name
#
# Threads that start during the span count from zero; threads that end during it are left out (their time is
# gone with them), so measure a program that is left alone.
set -euo pipefail

usage() {
  echo "usage: $0 PID [SECONDS] | $0 --name PROGRAM [SECONDS]" >&2
  exit 2
}

[ $# -ge 1 ] || usage
if [ "$1" = "--name" ]; then
  [ $# -ge 2 ] || usage
  pid=$(pgrep -n -x "$2" || true)
  [ -n "$pid" ] || { echo "no process named $2" >&2; exit 1; }
  shift 2
else
  pid=$1
  shift
fi
seconds=${1:-60}
[[ "$pid" =~ ^[0-9]+$ ]] || usage
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || usage
[ -d "/proc/$pid/task" ] || { echo "no process $pid" >&2; exit 1; }

# One line per thread: its id, nanoseconds on a CPU, times run on a CPU, its name.
sample() {
  local stat tid name
  for stat in /proc/"$pid"/task/*/schedstat; do
    tid=${stat%/schedstat}
    tid=${tid##*/}
    read -r ns _ slices < "$stat" 2>/dev/null || continue
    name=$(tr -d ' ' < "/proc/$pid/task/$tid/comm" 2>/dev/null || echo "?")
    echo "$tid $ns $slices $name"
  done
}

before=$(sample)
sleep "$seconds"
[ -d "/proc/$pid/task" ] || { echo "process $pid ended during the measurement" >&2; exit 1; }
after=$(sample)

awk -v seconds="$seconds" -v pid="$pid" '
  NR == FNR { ns[$1] = $2; slices[$1] = $3; next }
  {
    threads++
    d = $2 - ($1 in ns ? ns[$1] : 0)
    r = $3 - ($1 in slices ? slices[$1] : 0)
    cpu += d
    runs += r
    line[threads] = sprintf("  thread %s %s: %.1f ms, %d wake-ups", $1, $4, d / 1e6, r)
  }
  END {
    printf "process %s, %d threads, %d s\n", pid, threads, seconds
    printf "cpu time: %.1f ms (%.1f ms a minute)\n", cpu / 1e6, cpu / 1e6 * 60 / seconds
    printf "wake-ups: %d (%.2f a second)\n", runs, runs / seconds
    for (i = 1; i <= threads; i++)
      print line[i]
  }' <(echo "$before") <(echo "$after")
