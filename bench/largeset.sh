#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The large font set of the benchmarks: the machine's own configuration
# (its fonts and the desktop's rendering rules) and the Debian packages named
# in bench/largeset.txt, downloaded with apt-get and unpacked into OUTDIR
# (not installed: the machine's own fonts stay as they are), with a cache of
# its own.
#   bench/largeset.sh OUTDIR      prints OUTDIR/fonts.conf
# A second run reuses what is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: largeset.sh OUTDIR}
mkdir -p "$out/debs" "$out/root" "$out/cache"
out=$(cd "$out" && pwd)
mapfile -t packages < <(grep -v '^#' "$here/largeset.txt" | grep -v '^$')
if [[ ! -f "$out/unpacked" ]]; then
    (cd "$out/debs" && apt-get download -q "${packages[@]}" >&2)
    for deb in "$out"/debs/*.deb; do
        dpkg-deb -x "$deb" "$out/root"
    done
    touch "$out/unpacked"
fi
cat > "$out/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$out/root/usr/share/fonts</dir>
  <cachedir>$out/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE="$out/fonts.conf" fc-cache "$out/root/usr/share/fonts" >&2
echo "$out/fonts.conf"
