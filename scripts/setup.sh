#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing) and configures the build folder.
# Sourced by ./test and ./run.
set -euo pipefail

QUOREL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUOREL_BUILD=${QUOREL_BUILD:-$QUOREL_ROOT/build}
# The compiler cache keys on paths relative to the tree, so a fresh clone in another folder (CI) or a second
# work tree reuses what an earlier build compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$QUOREL_ROOT}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
# QUOREL_PCH=ON builds with precompiled headers; the cache can only reuse what was compiled with one when it
# ignores the header's time stamps and its macros' definition points.
QUOREL_PCH=${QUOREL_PCH:-OFF}
if [ "$QUOREL_PCH" = "ON" ]; then
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

quorel_packages=(
  g++ cmake ninja-build ccache pkg-config lld
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgsf-1-dev
  python3-olefile
  xvfb
  fonts-dejavu-extra
  clang-format
)

# The second compiler: scripts/clang.sh builds the tree with it, scripts/fuzz.sh the fuzz targets (libFuzzer and
# the sanitizers' run-time libraries come with libclang-rt).
quorel_clang_packages=(clang libclang-rt-14-dev)

quorel_install_missing() {
  local missing=()
  for p in "${quorel_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo=sudo
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

quorel_configure() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S "$QUOREL_ROOT" -B "$QUOREL_BUILD" -G Ninja -DQUOREL_WERROR=$werror -DQUOREL_PCH="$QUOREL_PCH" >/dev/null
}

quorel_build() {
  cmake --build "$QUOREL_BUILD" -j "$(nproc)"
}
