#!/usr/bin/env bash
# Checks that every C++ file of the tree, committed or not yet, is formatted
# as .clang-format says. Exits non-zero and shows the differences when one
# is not.
set -euo pipefail
cd "$(dirname "$0")/.."

# A clone owned by another user (CI running as root) is still ours to read.
git_() { git -c safe.directory="$PWD" "$@"; }

. scripts/clang-version.sh
format=clang-format-$CLANG_VERSION
if ! command -v "$format" >/dev/null; then
  echo "$format is not installed (scripts/install-deps.sh --test installs it)" >&2
  exit 1
fi

# The tracked files as they stand in the working tree, and new ones not ignored.
mapfile -t files < <({ git_ ls-files -- '*.cpp' '*.h'; git_ ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)

bad=0
checked=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  checked=$((checked + 1))
  if ! "$format" --style=file --dry-run --Werror "$f" 2>/dev/null; then
    bad=1
    echo "format: $f differs from .clang-format:"
    "$format" --style=file "$f" | diff -u "$f" - | sed -n '3,30p' || true
  fi
done
if [ $bad -ne 0 ]; then
  echo "format: run  $format -i --style=file <file>  on the files above" >&2
  exit 1
fi
echo "format: all $checked C++ files formatted as .clang-format says"
