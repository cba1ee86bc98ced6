#!/bin/sh
# SPDX-License-Identifier: MIT
# The version is written once, as the ProductVersion of resources/version.txt.
# The Debian changelog and the AppStream metainfo must name the same version
# at their top; this reports each that does not and fails.
#   scripts/checkversion.sh [source-dir]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
version=$(sed -n 's/^[ \t]*ProductVersion[ \t]*=[ \t]*\([0-9.]*\).*$/\1/p' "$root/resources/version.txt" | head -n 1)
if [ -z "$version" ]; then
    echo "checkversion: resources/version.txt names no ProductVersion" >&2
    exit 1
fi
status=0
changelog=$(sed -n '1s/^[^ ]* (\([^)]*\)).*$/\1/p' "$root/debian/changelog")
if [ "$changelog" != "$version" ]; then
    echo "checkversion: debian/changelog is at \"$changelog\", resources/version.txt at \"$version\"" >&2
    status=1
fi
metainfo=$(sed -n 's/^.*<release version="\([^"]*\)".*$/\1/p' "$root/resources/example.kolvex.kvfont16.metainfo.xml" | head -n 1)
if [ "$metainfo" != "$version" ]; then
    echo "checkversion: the metainfo's newest release is \"$metainfo\", resources/version.txt is at \"$version\"" >&2
    status=1
fi
exit "$status"
