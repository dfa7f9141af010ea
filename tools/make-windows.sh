#!/usr/bin/env bash
# Builds the Windows program on Debian 12 with mingw-w64, runs the test suite
# under Wine (offscreen, no display), smoke-tests the zipped program under Wine
# in Xvfb, and makes build/windows/zavudiv-uvozuv-<version>-win64.zip.
#
# Qt (qtbase) and ICU are cross-built from Debian's own source packages, of the
# versions the host has installed (Qt's host tools must match its target
# libraries), once, into a cache folder outside the clone:
# $GUIDE_WIN_CACHE, else /var/cache/zavudiv-uvozuv-win as root, else
# $XDG_CACHE_HOME/zavudiv-uvozuv-win. Each build lives in a folder named by a
# hash of the source version, its configure flags and the compiler's version.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

triple=x86_64-w64-mingw32
jobs=${GUIDE_WIN_JOBS:-$(nproc)}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

log() { printf '== %s\n' "$*"; }

install_packages() {
    local packages=(
        cmake ninja-build g++ make pkg-config dpkg-dev file xz-utils
        qt6-base-dev qt6-base-dev-tools libicu-dev
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
        binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
        wine wine64 icoutils zip unzip perl
        # The offscreen tests and the smoke test draw with these faces.
        fonts-dejavu-core fonts-liberation2 fonts-urw-base35
        xvfb xauth xdotool
    )
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if [ "$(id -u)" -eq 0 ]; then
    cache=${GUIDE_WIN_CACHE:-/var/cache/zavudiv-uvozuv-win}
else
    cache=${GUIDE_WIN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zavudiv-uvozuv-win}
fi

# The source version of an installed binary package.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Downloads a source package through a private apt set-up whose list holds the
# system's own archives as deb-src entries; the system's apt set-up stays as
# it is.
fetch_source() {
    local name=$1 version=$2 apt="$cache/apt"
    local dsc="$cache/src/${name}_${version#*:}.dsc"
    [ -f "$dsc" ] && return 0
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$cache/src"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    else
        : >"$apt/sources.list"
    fi
    local opts=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o "Dir::Etc::sourceparts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
        # The download folders belong to the caller, not to apt's own user.
        -o "APT::Sandbox::User=$(id -un)")
    log "downloading the source of $name $version"
    apt-get -qq "${opts[@]}" update
    (cd "$cache/src" && apt-get -qq "${opts[@]}" source --download-only "$name=$version")
}

# Unpacks a source package with Debian's patches applied into $2.
unpack_source() {
    rm -rf -- "$2"
    dpkg-source -q -x "$1" "$2" >/dev/null 2>&1
}

compiler_version() { "$triple-g++-posix" --version | head -n1; }

key_of() { printf '%s\n' "$@" | sha256sum | cut -c1-12; }

install_packages
total=$SECONDS

qt_version=$(source_version qt6-base-dev)
icu_version=$(source_version libicu-dev)

qt_flags=(
    -release -shared -nomake tests -nomake examples
    -xplatform win32-g++ -qt-host-path /usr
    -no-opengl -no-dbus -no-icu
    -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-harfbuzz -qt-freetype
    # What the program does not use.
    -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml
    # Debian's tarball has no wintab header, which tablet events need.
    -no-feature-tabletevent -no-feature-androiddeployqt
)
qt_prefix="$cache/qt-${qt_version//[:~+]/_}-$(key_of "$qt_version" "${qt_flags[*]}" "$(compiler_version)" \
    "$(sha256sum cmake/mingw-w64-x86_64.cmake | cut -d' ' -f1)")"

build_qt() {
    [ -f "$qt_prefix/.complete" ] && return 0
    fetch_source qt6-base "$qt_version"
    local work="$cache/work/qt"
    log "building Qt $qt_version for $triple into $qt_prefix"
    local start=$SECONDS
    rm -rf -- "$work" "$qt_prefix"
    mkdir -p "$work"
    unpack_source "$cache/src/qt6-base_${qt_version#*:}.dsc" "$work/src"
    mkdir -p "$work/build"
    (cd "$work/build" && "$work/src/configure" -prefix "$qt_prefix" "${qt_flags[@]}" -- \
        -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo) >"$cache/work/qt-configure.log" 2>&1 ||
        { tail -n 40 "$cache/work/qt-configure.log"; return 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$cache/work/qt-build.log" 2>&1 ||
        { tail -n 40 "$cache/work/qt-build.log"; return 1; }
    cmake --install "$work/build" >/dev/null
    rm -rf -- "$work"
    touch "$qt_prefix/.complete"
    log "Qt built in $((SECONDS - start)) s"
}

icu_flags=(--disable-tests --disable-samples --disable-extras --disable-icuio --disable-layoutex)
icu_prefix="$cache/icu-${icu_version//[:~+]/_}-$(key_of "$icu_version" "${icu_flags[*]}" "$(compiler_version)" data-converters)"

# ICU's cross build runs the tools of a native build of the same source. Its
# data keeps only the converters (and their aliases), which are all that the
# program asks ICU for: about 5 MB of data instead of 31.
build_icu() {
    [ -f "$icu_prefix/.complete" ] && return 0
    fetch_source icu "$icu_version"
    local work="$cache/work/icu" logs="$cache/work"
    log "building ICU $icu_version for $triple into $icu_prefix"
    local start=$SECONDS
    rm -rf -- "$work" "$icu_prefix"
    mkdir -p "$work/native" "$work/cross"
    unpack_source "$cache/src/icu_${icu_version#*:}.dsc" "$work/src"
    local src="$work/src/source"
    (cd "$work/native" && "$src/configure" "${icu_flags[@]}" CC=gcc CXX=g++ >"$logs/icu-native.log" 2>&1 &&
        make -j"$jobs" >>"$logs/icu-native.log" 2>&1) || { tail -n 40 "$logs/icu-native.log"; return 1; }

    local dat
    dat=$(basename "$src"/data/in/icudt*l.dat)
    local icupkg=(env LD_LIBRARY_PATH="$work/native/lib" "$work/native/bin/icupkg")
    "${icupkg[@]}" -l "$src/data/in/$dat" | grep -v -e '\.cnv$' -e '^cnvalias\.icu$' >"$work/drop.txt"
    "${icupkg[@]}" -r "$work/drop.txt" "$src/data/in/$dat" "$work/$dat"
    mv "$work/$dat" "$src/data/in/$dat"

    (cd "$work/cross" && "$src/configure" "${icu_flags[@]}" --disable-tools \
        --host="$triple" --with-cross-build="$work/native" --prefix="$icu_prefix" \
        CC="$triple-gcc-posix" CXX="$triple-g++-posix" >"$logs/icu-cross.log" 2>&1 &&
        make -j"$jobs" >>"$logs/icu-cross.log" 2>&1 && make install >>"$logs/icu-cross.log" 2>&1) ||
        { tail -n 40 "$logs/icu-cross.log"; return 1; }
    rm -rf -- "$work"
    touch "$icu_prefix/.complete"
    log "ICU built in $((SECONDS - start)) s"
}

build_qt
build_icu

log "building the program for $triple"
start=$SECONDS
prefixes="$qt_prefix;$icu_prefix"
cmake --preset windows -DGUIDE_WIN_PREFIX="$prefixes" -DCMAKE_PREFIX_PATH="$prefixes" >/dev/null
cmake --build --preset windows --parallel "$jobs"
log "program built in $((SECONDS - start)) s"

version=$(sed -n 's/^project(ZavudivUvozuv VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cmake --build --preset windows --target zip
log "made build/windows/zavudiv-uvozuv-$version-win64.zip ($(du -k "build/windows/zavudiv-uvozuv-$version-win64.zip" | cut -f1) kB)"

# The suite under Wine, offscreen, then the zip's program in Xvfb. CTest's
# summary closes the output.
log "testing under $(wine --version 2>/dev/null | head -n1) (in all $((SECONDS - total)) s so far)"
ctest --preset windows -j "$jobs"
