#!/usr/bin/env bash
# Fails, naming the files, when a source file is not as clang-format (the repository .clang-format) writes it.
set -euo pipefail
cd "$(dirname "$0")/.."
count=$(find app bench engine game tests tools -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
if ! out=$(find app bench engine game tests tools -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
           xargs -0 clang-format --dry-run -Werror 2>&1); then
  echo "clang-format: these files are not formatted (run clang-format -i on them):" >&2
  grep -oE '^[^: ]+\.(cpp|h):' <<<"$out" | sort -u | sed 's/:$//; s/^/  /' >&2
  exit 1
fi
echo "clang-format: $count files clean"
