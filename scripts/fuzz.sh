#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# starting from its seed corpus in fuzz/corpus/<target>/ if there is one.
#   scripts/fuzz.sh [build-dir]
# A build folder that already builds the fuzz targets (the test command's
# sanitizer build) is only brought up to date; any other is configured for
# the fuzz targets alone.
# KV_FUZZ_SECONDS sets the time per target (30 by default); KV_JOBS how many
# run at once (one per processor by default). Each input has a time limit
# (input_seconds below) and each run a memory limit of 2 GiB. New inputs go to
# a scratch folder, so the seed corpus only changes by hand; crashing inputs
# are kept in the build folder as crash-* files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${KV_FUZZ_SECONDS:-30}
parallel=${KV_JOBS:-$(nproc)}

if ! grep -qs '^KV_BUILD_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKV_BUILD_FUZZ=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$parallel"

# Seconds one input may take (-timeout): a slower input is a defect like a
# crash, and the run stops with it.
input_seconds() {
    echo 10
}

# What AddressSanitizer reports inside a system library's own calls and is
# no fault of ours (fuzz/asan.supp says which and why).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions=$root/fuzz/asan.supp"

# The targets run side by side, as many at a time as there are jobs; each
# one's output is shown when it ends.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run() {
    local name=$1 scratch corpus
    scratch=$(mktemp -d)
    corpus=("$scratch")
    if [[ -d "$root/fuzz/corpus/$name" ]]; then
        corpus+=("$root/fuzz/corpus/$name")
    fi
    local rc=0
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout="$(input_seconds "$name")" -rss_limit_mb=2048 \
        -artifact_prefix="$build/fuzz/$name-" "${corpus[@]}" >"$logs/$name.log" 2>&1 || rc=$?
    rm -rf "$scratch"
    return "$rc"
}
names=()
for source in "$root"/fuzz/*_fuzz.cpp; do
    [[ -e "$source" ]] && names+=("$(basename "$source" .cpp)")
done
status=0
declare -A pids
for name in "${names[@]}"; do
    while (($(jobs -rp | wc -l) >= parallel)); do
        wait -n || true
    done
    run "$name" &
    pids[$name]=$!
done
for name in "${names[@]}"; do
    rc=0
    wait "${pids[$name]}" || rc=$?
    echo "== $name (${seconds} s)$([[ $rc -ne 0 ]] && echo ", failed with $rc")"
    cat "$logs/$name.log"
    [[ $rc -eq 0 ]] || status=1
done
exit "$status"
