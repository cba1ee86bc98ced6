#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# starting from its seed corpus in fuzz/corpus/<target>/.
#   scripts/fuzz.sh [build-dir] [seconds per target]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-fuzz}
seconds=${2:-${KV_FUZZ_SECONDS:-60}}
CC=${CC:-clang-14} CXX=${CXX:-clang++-14} cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_BUILD_FUZZ=ON -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "${KV_JOBS:-$(nproc)}"
for source in "$root"/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    work="$build/corpus/$name"
    mkdir -p "$work"
    seeds=()
    [[ -d "$root/fuzz/corpus/$name" ]] && seeds=("$root/fuzz/corpus/$name")
    echo "== $name (${seconds}s)"
    "$build/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 "$work" "${seeds[@]}"
done
