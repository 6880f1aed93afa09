#!/usr/bin/env bash
# Checks that the C++ files the newest commit changed are formatted as
# .clang-format says. Only those files: the rest of the tree is not this
# change's business. Exits non-zero and shows the differences when one is not.
set -euo pipefail
cd "$(dirname "$0")/.."

# A clone owned by another user (CI running as root) is still ours to read.
git_() { git -c safe.directory="$PWD" "$@"; }

if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps.sh --test installs it)" >&2
  exit 1
fi

if git_ rev-parse -q --verify HEAD^ >/dev/null; then
  range=(HEAD^ HEAD)
else
  # The first commit, or a shallow clone without the parent: every file of HEAD.
  range=(--root HEAD)
fi

mapfile -t files < <(git_ diff-tree --no-commit-id --name-only --diff-filter=d -r "${range[@]}" -- '*.cpp' '*.h')
if [ ${#files[@]} -eq 0 ]; then
  echo "format: no C++ file changed by the newest commit"
  exit 0
fi

bad=0
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  if ! clang-format --style=file --dry-run --Werror "$f" 2>/dev/null; then
    bad=1
    echo "format: $f differs from .clang-format:"
    clang-format --style=file "$f" | diff -u "$f" - | sed -n '3,30p' || true
  fi
done
if [ $bad -ne 0 ]; then
  echo "format: run  clang-format -i --style=file <file>  on the files above" >&2
  exit 1
fi
echo "format: ${#files[@]} changed C++ file(s) formatted as .clang-format says"
