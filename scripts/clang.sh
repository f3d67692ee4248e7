#!/usr/bin/env bash
# Builds the whole tree with clang and warnings as errors (in build-clang/, or QUOREL_CLANG_BUILD) and runs its
# tests; extra arguments go to CTest, as with ./test. The sanitizer and fuzz builds use clang, so the tree must
# build warning-free with it as with g++.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
quorel_packages+=("${quorel_clang_packages[@]}")
quorel_install_missing
build=${QUOREL_CLANG_BUILD:-$QUOREL_ROOT/build-clang}
CC=clang CXX=clang++ cmake -S "$QUOREL_ROOT" -B "$build" -G Ninja -DQUOREL_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)" "$@"
