#!/usr/bin/env bash
# Formats C++ sources with the tree's .clang-format.
#
#   scripts/format.sh [--check] [BASE]   the sources a change touches: those that differ from BASE (default: where
#                                        this branch left main, else HEAD), committed or not, and new ones
#   scripts/format.sh --all              every source of the tree (what the build's `format` target runs)
#   scripts/format.sh --test             the test FormatTest: --check --all where clang-format 14 is installed;
#                                        elsewhere it says why it cannot check and exits 77 (skipped)
#
# Without --check the files are formatted in place. With --check nothing is written: it lists the files that
# differ from their formatted form and exits 1 when there is any. The formatter is clang-format 14 (Debian package
# clang-format on Debian 12; CLANG_FORMAT names another binary); other versions format some lines differently.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

check=0
all=0
test=0
base=""
for arg in "$@"; do
  case "$arg" in
    --check) check=1 ;;
    --all) all=1 ;;
    --test) test=1; check=1; all=1 ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "format.sh: unknown option $arg" >&2; exit 2 ;;
    *) base=$arg ;;
  esac
done

formatter=${CLANG_FORMAT:-}
if [ -z "$formatter" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then formatter=$candidate; break; fi
  done
fi
# The test cannot check where the formatter is missing or formats otherwise: it is skipped (77, CTest's
# SKIP_RETURN_CODE) with the reason, rather than failing on lines another version formats differently.
if [ -z "$formatter" ] || ! command -v "$formatter" >/dev/null; then
  if [ "$test" -eq 1 ]; then
    echo "format.sh: skipped: ${formatter:-clang-format} is not installed; the tree is formatted with clang-format 14" \
      "(Debian 12: sudo apt-get install clang-format)"
    exit 77
  fi
  echo "format.sh: clang-format not found; install it with: sudo apt-get install clang-format" >&2
  exit 2
fi
version=$("$formatter" --version 2>/dev/null | sed -n 's/.*version \([0-9]*\).*/\1/p' | head -n 1 || true)
if [ "$version" != "14" ]; then
  if [ "$test" -eq 1 ]; then
    echo "format.sh: skipped: $formatter is version ${version:-unknown}, the tree is formatted with version 14"
    exit 77
  fi
  echo "format.sh: $formatter is version ${version:-unknown}, the tree is formatted with version 14" >&2
fi

is_source() {
  case "$1" in
    build*/*) return 1 ;;
    *.h|*.hpp|*.cpp|*.cc) return 0 ;;
  esac
  return 1
}

files=()
if [ "$all" -eq 1 ]; then
  while IFS= read -r f; do is_source "$f" && files+=("$f"); done < <(git ls-files)
else
  if [ -z "$base" ]; then
    base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  fi
  git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "format.sh: no commit $base" >&2; exit 2; }
  while IFS= read -r f; do
    is_source "$f" && [ -f "$f" ] && files+=("$f")
  done < <({ git diff --name-only --diff-filter=ACMR "$base"; git ls-files --others --exclude-standard; } | sort -u)
fi

[ ${#files[@]} -eq 0 ] && exit 0

if [ "$check" -eq 0 ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi

# One formatter run over every file (one process a file takes minutes over the whole tree); it names each file
# that differs in its messages ("FILE:LINE:COLUMN: error: code should be clang-formatted").
if ! report=$("$formatter" --dry-run --Werror "${files[@]}" 2>&1 >/dev/null); then
  declare -A named=()
  while IFS= read -r f; do named["$f"]=1; done < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report")
  unformatted=()
  for f in "${files[@]}"; do
    [ -n "${named[$f]:-}" ] && unformatted+=("$f")
  done
  if [ ${#unformatted[@]} -eq 0 ]; then
    echo "format.sh: $formatter failed:" >&2
    echo "$report" >&2
    exit 2
  fi
  echo "Not formatted with .clang-format (scripts/format.sh formats them):"
  printf '  %s\n' "${unformatted[@]}"
  exit 1
fi
