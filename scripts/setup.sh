#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the build, the tests and the benchmarks
# need, and only those that are missing.
set -euo pipefail

# What building the program needs: debian/control's Build-Depends name
# exactly these (g++ comes with build-essential there); the metadata test
# compares the two lists.
build_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-tools-dev qt6-l10n-tools
    libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libicu-dev
)
[[ "${KV_SETUP_LIST_BUILD:-0}" == 1 ]] && { printf '%s\n' "${build_packages[@]}"; exit 0; }

packages=(
    "${build_packages[@]}"
    libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
    libgtest-dev libgmock-dev googletest
    clang libclang-rt-14-dev clang-format lld
    fonts-liberation2 fonts-dejavu-core fonts-urw-base35 fonts-cantarell python3-fonttools unicode-data
    xvfb xauth xdotool x11-utils x11-apps poppler-utils dbus-daemon xclip openbox
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    debhelper dpkg-dev lintian man-db groff-base appstream desktop-file-utils
)
if [[ "${KV_BENCH_FONTS:-0}" == 1 ]]; then
    packages+=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-cjk)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
