#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks what a distribution reads besides the program: the desktop entry
# (desktop-file-validate, not even a hint), the AppStream metainfo
# (appstreamcli, no error or warning), the manual pages (man, no warning),
# one version everywhere, and debian/control's Build-Depends against the
# build packages of scripts/setup.sh.
#   scripts/checkmetadata.sh [build-dir]   (the build dir holds the man pages)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
status=0
fail() {
    echo "checkmetadata: $*" >&2
    status=1
}

sh "$root/scripts/checkversion.sh" "$root" || status=1

desktop=$root/resources/kvfont16.desktop
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n "$out" ]]; then
    fail "desktop-file-validate: $out"
fi

metainfo=$root/resources/example.kolvex.kvfont16.metainfo.xml
if ! out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || grep -Eq '^[EW]:' <<<"$out"; then
    fail "appstreamcli validate: $out"
fi
launchable=$(sed -n 's/^.*<launchable type="desktop-id">\([^<]*\)<.*$/\1/p' "$metainfo")
[[ "$launchable" == "$(basename "$desktop")" ]] ||
    fail "the metainfo launches \"$launchable\", the desktop entry is $(basename "$desktop")"

# Build-Depends, one name a line without versions; debhelper-compat is
# Debian's own, g++ is part of build-essential.
control=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' "$root/debian/control" | sed '$d' |
    sed 's/^Build-Depends://' | tr ',' '\n' | sed 's/([^)]*)//; s/^[ \t]*//; s/[ \t]*$//' |
    grep -v -e '^$' -e '^debhelper-compat$' | sort)
setup=$(KV_SETUP_LIST_BUILD=1 bash "$root/scripts/setup.sh" | grep -v '^g++$' | sort)
if [[ "$control" != "$setup" ]]; then
    fail "debian/control's Build-Depends differ from the build packages of scripts/setup.sh:
$(diff <(echo "$setup") <(echo "$control") | sed -n 's/^</  only in setup.sh:/p; s/^>/  only in debian\/control:/p')"
fi

if [[ -n "$build" ]]; then
    for lang in de en; do
        page=$build/resources/man/$lang/kvfont16.1
        if [[ ! -f "$page" ]]; then
            fail "no manual page $page"
            continue
        fi
        if ! out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
            [[ -n "$out" ]]; then
            fail "man --warnings $page: $out"
        fi
        grep -q 'kvfont16\\&\?\.ini\|kvfont16\.ini' "$page" || fail "$page does not name the settings file"
    done
fi
exit "$status"
