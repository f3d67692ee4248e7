#!/usr/bin/env bash
# Builds the whole tree with g++, AddressSanitizer and UndefinedBehaviorSanitizer (in build-sanitize/, or
# QUOREL_SANITIZE_BUILD) and runs every test under them; extra arguments go to CTest, as with ./test. g++ links its
# sanitizer run-time libraries into our shared libraries as well, so they link as strictly as in ./test.
# QUOREL_JOBS sets how many compilers and tests run at once (default: the number of cores). A sanitizer report
# fails the test that made it: undefined behaviour and memory errors end the program at once, leaks at its end.
# The leak report leaves out only what scripts/sanitize-leaks.supp names (a system library's own blocks).
set -euo pipefail
source "$(dirname "$0")/setup.sh"
quorel_install_missing
build=${QUOREL_SANITIZE_BUILD:-$QUOREL_ROOT/build-sanitize}
jobs=${QUOREL_JOBS:-$(nproc)}
CC=gcc CXX=g++ cmake -S "$QUOREL_ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUOREL_ASAN=ON -DQUOREL_UBSAN=ON -DQUOREL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

# The OpenMP runtime comes in with Qt, and a test that loads and unloads our libraries (which link Qt) unloads it
# too: its block is then reported from an "<unknown module>" that no suppression can name. Loaded first, it stays
# loaded to the end and its block is named by the suppression file. Only the ASan run-time library may normally
# stand before the program's libraries; the order check is turned off for this one library.
export LD_PRELOAD=${LD_PRELOAD:-libgomp.so.1}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:verify_asan_link_order=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$QUOREL_ROOT/scripts/sanitize-leaks.supp:print_suppressions=0}
cd "$build"
ctest --output-on-failure -j "$jobs" "$@"
