#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package kvfont16_<version>_<arch>.deb from a clean copy
# of the tree (the files git knows of, without build folders), then checks it
# with lintian: any error or warning fails.
#   scripts/package.sh [output-dir]     (default: build-package)
# KV_JOBS sets the number of build jobs. Only the program is built: no tests,
# no benchmarks.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-package}
jobs=${KV_JOBS:-$(nproc)}
bash "$root/scripts/setup.sh"
sh "$root/scripts/checkversion.sh" "$root"

mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
src=$scratch/kvfont16
mkdir "$src"

# The tree as it stands, uncommitted changes included, but nothing ignored.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$src"
else
    (cd "$root" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$src"
fi

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
(cd "$src" && DEB_BUILD_OPTIONS="nocheck noddebs parallel=$jobs" dpkg-buildpackage -b -us -uc)

deb=kvfont16_${version}_${arch}.deb
changes=kvfont16_${version}_${arch}.changes
for f in "$deb" "$changes" "kvfont16_${version}_${arch}.buildinfo" "kvfont16-dbgsym_${version}_${arch}.deb"; do
    [[ -e "$scratch/$f" ]] && mv -f "$scratch/$f" "$out/"
done
echo "== lintian"
lintian --fail-on error,warning --display-info "$out/$changes"
echo "$out/$deb"
