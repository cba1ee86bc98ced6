#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs the whole test suite twice:
# once with warnings as errors, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The fuzz targets run for a bounded time; last,
# the Debian package is built, checked and its installed program started.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
jobs=${KV_JOBS:-$(nproc)}

echo "== format"
bash "$root/scripts/format.sh" --check

echo "== build (warnings as errors)"
bash "$root/scripts/build.sh" "$root/build-ci" -DKV_WERROR=ON -DKV_BUILD_BENCH=ON
echo "== tests"
ctest --test-dir "$root/build-ci" --output-on-failure --no-tests=error -j "$jobs"

echo "== build (AddressSanitizer, UndefinedBehaviorSanitizer)"
bash "$root/scripts/build.sh" "$root/build-asan" -DKV_WERROR=ON -DKV_SANITIZE=ON -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
echo "== tests under sanitizers"
ctest --test-dir "$root/build-asan" --output-on-failure --no-tests=error -j "$jobs"

if [[ -x "$root/scripts/fuzz.sh" ]]; then
    echo "== fuzzing"
    bash "$root/scripts/fuzz.sh"
fi

echo "== package (build, lintian, installed program under Xvfb)"
bash "$root/scripts/packagetest.sh" "$root/build-package"
