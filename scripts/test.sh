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

# Each phase line gives the wall time so far and the processor time (user,
# system) that the steps so far took, which a busy machine distorts less.
start=$SECONDS
cpu=$(mktemp)
trap 'rm -f "$cpu"' EXIT
phase() {
    times >"$cpu" # the shell's builtin: its second line is the steps' time
    echo "== $1 ($((SECONDS - start)) s so far, CPU user and system $(tail -n 1 "$cpu"))"
}

phase "format"
bash "$root/scripts/format.sh" --check

phase "build (warnings as errors)"
bash "$root/scripts/build.sh" "$root/build-ci" -DKV_WERROR=ON -DKV_BUILD_BENCH=ON
phase "tests"
ctest --test-dir "$root/build-ci" --output-on-failure --no-tests=error -j "$jobs"

# The sanitizer build is clang's, and it carries the fuzz targets as well, so
# the libraries are compiled once for both (-O1 keeps the fuzzers quick).
# A tree configured earlier with another compiler starts afresh.
asan=$root/build-asan
if [[ -f "$asan/CMakeCache.txt" ]] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$asan/CMakeCache.txt"; then
    rm -rf "$asan"
fi
phase "build (AddressSanitizer, UndefinedBehaviorSanitizer, fuzz targets)"
CC=clang CXX=clang++ bash "$root/scripts/build.sh" "$asan" -DKV_WERROR=ON -DKV_SANITIZE=ON -DKV_BUILD_FUZZ=ON \
    -DKV_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g"
phase "tests under sanitizers"
ctest --test-dir "$asan" --output-on-failure --no-tests=error -j "$jobs"

phase "fuzzing"
bash "$root/scripts/fuzz.sh" "$asan"

phase "package (build, lintian, installed program under Xvfb)"
bash "$root/scripts/packagetest.sh" "$root/build-package"
phase "done"
