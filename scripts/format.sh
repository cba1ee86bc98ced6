#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Formats every C++ source of the tree with .clang-format.
#   scripts/format.sh          rewrite the files
#   scripts/format.sh --check  only report files that differ (non-zero exit)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -d '' files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ "${1:-}" == --check ]]; then
    clang-format --dry-run -Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
