#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (scripts/package.sh, lintian included), unpacks
# it into a scratch root with dpkg -x and starts the installed program from
# there under Xvfb: its main window must appear, and F1 must open the help
# window with the installed help document (not the message that it is
# missing), once in German and once in English. The program then ends
# through its exit button and saves the same settings in both languages.
#   scripts/packagetest.sh [output-dir]    (default: build-package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-package}
mkdir -p "$out"
log=$out/package.log
bash "$root/scripts/package.sh" "$out" >"$log" 2>&1 || {
    tail -n 60 "$log"
    echo "packagetest: building the package failed (whole log: $log)" >&2
    exit 1
}
deb=$(tail -n 1 "$log")
grep -E '^[EW]: ' "$log" && { echo "packagetest: lintian reported the lines above" >&2; exit 1; }
echo "package: $deb ($(du -k "$deb" | cut -f1) kB)"

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
dpkg -x "$deb" "$scratch/root"
fail() {
    echo "packagetest: $*" >&2
    exit 1
}
for f in usr/bin/kvfont16 usr/share/kvfont16/help/kolvfont.html usr/share/kvfont16/help/kolvfont.en.html usr/share/applications/kvfont16.desktop \
    usr/share/metainfo/example.kolvex.kvfont16.metainfo.xml usr/share/man/man1/kvfont16.1.gz \
    usr/share/man/de/man1/kvfont16.1.gz usr/share/icons/hicolor/scalable/apps/kvfont16.svg \
    usr/share/doc/kvfont16/copyright; do
    [[ -e "$scratch/root/$f" ]] || fail "the package lacks /$f"
done
zcat "$scratch/root/usr/share/man/de/man1/kvfont16.1.gz" | grep -q 'kvfont16\.ini' ||
    fail "the German manual page does not name the settings file"

# An X server of its own; it writes the display number it chose to its output.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.1
done
[[ -s "$scratch/display" ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=:$(head -n 1 "$scratch/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Once in German (the C locale) and once in English (LANGUAGE=en; this
# machine need not have an English locale generated): the help window's title
# says which language the program speaks.
run() {
    local language=$1 helpTitle=$2 home=$scratch/home-$2 locale=C.UTF-8${1:+ LANGUAGE=$1}
    mkdir "$home"
    (cd "$home" && exec env HOME="$home" XDG_CONFIG_HOME="$home/.config" LC_ALL=C.UTF-8 LANGUAGE="$language" \
        "$scratch/root/usr/bin/kvfont16" >"$scratch/program.log" 2>&1) &
    local program=$!
    pids+=("$program")

    local main
    main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kolvex Font-Viewer$' | head -n 1) ||
        fail "the installed program showed no window titled Kolvex Font-Viewer: $(cat "$scratch/program.log")"
    echo "$locale: main window $main"
    # A key sent while the new window is still being mapped may be lost:
    # press F1 again until the help window shows (it opens only once).
    local help=
    for _ in $(seq 10); do
        xdotool windowfocus --sync "$main" 2>/dev/null || true
        xdotool key --clearmodifiers F1
        for _ in $(seq 20); do
            for w in $(xdotool search --onlyvisible --name "Kolvex Font-Viewer – $helpTitle" 2>/dev/null); do
                [[ "$w" != "$main" ]] && help=$w
            done
            [[ -n "$help" ]] && break 2
            sleep 0.1
        done
    done
    [[ -n "$help" ]] || fail "$locale: F1 opened no window titled \"Kolvex Font-Viewer – $helpTitle\""
    # The help window is a normal window of 640 x 560; the message that the
    # document is missing would be a small dialog with the same title.
    local type
    type=$(xprop -id "$help" _NET_WM_WINDOW_TYPE)
    eval "$(xdotool getwindowgeometry --shell "$help")"
    [[ "$type" != *_NET_WM_WINDOW_TYPE_DIALOG* && "$WIDTH" -ge 600 && "$HEIGHT" -ge 500 ]] ||
        fail "$locale: F1 showed a ${WIDTH}x${HEIGHT} window ($type), not the help document"
    echo "$locale: help window $help (${WIDTH}x${HEIGHT})"

    # Without a window manager both windows open at the top left; move the
    # help away from the exit button, at 551, 8 (28 x 28) in the main window.
    xdotool windowmove --sync "$help" 700 100
    xdotool mousemove --window "$main" 565 22 click 1
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "$locale: the program did not end with its exit button"
    wait "$program" || fail "$locale: the program ended with status $?: $(cat "$scratch/program.log")"
    [[ -f "$home/kvfont16.ini" ]] || fail "$locale: the program wrote no settings file in its start folder"
}
run "" Hilfe
run en Help
# The settings file does not depend on the language.
cmp "$scratch/home-Hilfe/kvfont16.ini" "$scratch/home-Help/kvfont16.ini" ||
    fail "the English run saved another settings file than the German one"
echo "packagetest: ok"
