#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and starts the viewer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" -DKV_BUILD_TESTS=OFF -DKV_BUILD_BENCH=OFF
exec "$root/build/src/app/kvfont16"
