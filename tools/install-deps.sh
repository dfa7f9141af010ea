#!/usr/bin/env bash
# Installs what building, running and testing the viewer needs on Debian 12,
# skipping packages that are already there. Uses sudo only when not root.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev libicu-dev
    # A minimal Debian has no font with Cyrillic glyphs.
    fonts-dejavu-core fontconfig
    # The script face standing in for the start screen's and About window's.
    fonts-urw-base35
    # Faces with the widths of Arial, Times New Roman and Courier New, which
    # most guides name: their lines break where their authors' did.
    fonts-liberation2
    # A real X server for the smoke test.
    xvfb xauth xdotool
    # CPack finds the package's dependencies with dpkg-shlibdeps, which needs file.
    dpkg-dev file
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(clang-14 libclang-rt-14-dev)
    # The format and clang-tidy checks, in the version that .clang-format and
    # .clang-tidy are written for.
    packages+=(clang-format-14 clang-tidy-14)
    # Compiles the Windows resources so that they cannot rot.
    packages+=(binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
    # Check the desktop entry, the AppStream metainfo and the Debian package.
    packages+=(desktop-file-utils appstream lintian)
    # Screenshots of the windows under Xvfb for the documentation.
    packages+=(imagemagick)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
