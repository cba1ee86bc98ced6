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
    # QtTest's waiting checks only tell QtTest of a failure, and a gtest test
    # never hears of it: tests wait with KV_ASSERT_EVENTUALLY instead.
    if grep -rnE '\bQTRY_[A-Z_]+\(' tests fuzz bench; then
        echo "format.sh: QTRY_ macros cannot fail a gtest test; use KV_ASSERT_EVENTUALLY (tests/support/eventually.h)" >&2
        exit 1
    fi
else
    clang-format -i "${files[@]}"
fi
