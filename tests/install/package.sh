#!/usr/bin/env bash
# The Debian package, in four steps that CTest runs as separate tests:
#   build    makes the .deb from the build with CPack
#   contents checks its control fields and its file list
#   lintian  fails on any error lintian reports
#   apt      installs it with apt and removes it again; only in CI as root,
#            since it changes the system (exit 77: skipped)
# Usage: package.sh STEP BUILD_DIR OUT_DIR VERSION
set -euo pipefail
step=$1
build=$2
out=$3
version=$4
fail() { echo "FAIL: $*"; exit 1; }
deb() {
    local found
    found=$(find "$out" -maxdepth 1 -name 'zavudiv-uvozuv_*.deb' | head -n1)
    [ -n "$found" ] || fail "no package in $out; the package_build test makes it"
    echo "$found"
}
field() { dpkg-deb -f "$(deb)" "$1"; }

case $step in
build)
    rm -rf -- "$out"
    cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
        { cat "$out.log"; fail "cpack failed"; }
    deb >/dev/null
    ;;

contents)
    [ "$(field Package)" = zavudiv-uvozuv ] || fail "Package: $(field Package)"
    [ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
    [ "$(field Section)" = misc ] || fail "Section: $(field Section)"
    [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
    [[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
    [ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"
    # Found by dpkg-shlibdeps from the program's libraries, with versions.
    depends=$(field Depends)
    IFS=, read -ra relations <<<"$depends"
    for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libicu72; do
        found=""
        for r in "${relations[@]}"; do [[ ${r# } == "$lib (>= "*")" ]] && found=yes; done
        [ -n "$found" ] || fail "Depends lacks a versioned $lib: $depends"
    done

    files=$(dpkg-deb -c "$(deb)" | awk '{ print $6 }' | sed 's|^\./|/|')
    for f in /usr/bin/zavudiv-uvozuv /usr/bin/zavudiv-uvozuv-launcher \
             /usr/share/applications/zavudiv-uvozuv.desktop \
             /usr/share/metainfo/org.uvozuv.zavudiv_uvozuv.metainfo.xml \
             /usr/share/icons/hicolor/scalable/apps/zavudiv-uvozuv.svg \
             /usr/share/icons/hicolor/48x48/apps/zavudiv-uvozuv.png \
             /usr/share/icons/hicolor/256x256/apps/zavudiv-uvozuv.png \
             /usr/share/man/man1/zavudiv-uvozuv.1.gz /usr/share/man/man1/zavudiv-uvozuv-launcher.1.gz \
             /usr/share/doc/zavudiv-uvozuv/copyright /usr/share/doc/zavudiv-uvozuv/changelog.gz \
             /usr/share/zavudiv-uvozuv/db/00-01.GCF /usr/share/zavudiv-uvozuv/db/00-54.GCF; do
        grep -qxF -- "$f" <<<"$files" || fail "the package lacks $f"
    done
    guides=$(grep -c '^/usr/share/zavudiv-uvozuv/db/00-[0-9][0-9]\.GCF$' <<<"$files" || true)
    [ "$guides" -eq 54 ] || fail "the package holds $guides guides"
    outside=$(grep -v '^/usr/' <<<"$files" || true)
    [ -z "$outside" ] || fail "files outside /usr: $outside"
    ! grep -q '00-00\.' <<<"$files" || fail "the package holds a flag or marker file"

    tmp=$(mktemp -d)
    trap 'rm -rf -- "$tmp"' EXIT
    dpkg-deb -x "$(deb)" "$tmp"
    # The changelog must have an entry for this very version.
    zcat "$tmp/usr/share/doc/zavudiv-uvozuv/changelog.gz" >"$tmp/changelog"
    logged=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
    [ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the package $version"
    # The menu entry must name what the package brings.
    icon=$(sed -n 's/^Icon=//p' "$tmp/usr/share/applications/zavudiv-uvozuv.desktop")
    command=$(sed -n 's/^Exec=//p' "$tmp/usr/share/applications/zavudiv-uvozuv.desktop")
    [ -x "$tmp/usr/bin/$command" ] || fail "the desktop entry starts '$command', which is not in the package"
    [ -f "$tmp/usr/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon '$icon'"
    grep -q '<launchable type="desktop-id">zavudiv-uvozuv.desktop</launchable>' \
        "$tmp/usr/share/metainfo/org.uvozuv.zavudiv_uvozuv.metainfo.xml" ||
        fail "the metainfo does not name the desktop entry"
    # The launcher finds the collection through a path relative to itself.
    grep -q '/usr/share' "$tmp/usr/bin/zavudiv-uvozuv-launcher" && fail "the launcher names an absolute path"
    echo "PASS"
    ;;

lintian)
    command -v lintian >/dev/null || fail "lintian is missing: bash tools/install-deps.sh --tests"
    # Lintian only advises against root; its remark on that is no finding.
    report=$(lintian --info "$(deb)" 2>&1 | grep -v '^running with root privileges' || true)
    echo "$report"
    ! grep -q '^E: ' <<<"$report" || fail "lintian reports errors"
    echo "PASS"
    ;;

apt)
    [ "${CI:-}" = true ] || { echo "SKIP: installs into the system, only in CI"; exit 77; }
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root"; exit 77; }
    command -v apt-get >/dev/null || { echo "SKIP: no apt-get"; exit 77; }
    if dpkg-query -W -f='${Status}' zavudiv-uvozuv 2>/dev/null | grep -q 'install ok installed'; then
        echo "SKIP: zavudiv-uvozuv is already installed here; leaving it alone"
        exit 77
    fi
    export DEBIAN_FRONTEND=noninteractive
    trap 'timeout 120 apt-get remove -y -qq zavudiv-uvozuv >/dev/null 2>&1 || true' EXIT
    # Only what the package depends on may come from the archive, and only from
    # the lists already there: no update, no recommends.
    timeout 300 apt-get install -y -qq --no-install-recommends "$(readlink -f -- "$(deb)")" \
        >"$out/apt.log" 2>&1 || { cat "$out/apt.log"; fail "apt-get install failed"; }
    [ -x /usr/bin/zavudiv-uvozuv-launcher ] || fail "the launcher is not installed"
    [ "$(ls /usr/share/zavudiv-uvozuv/db | wc -l)" -eq 54 ] || fail "the collection is not installed"
    [ "$(dpkg-query -W -f='${Version}' zavudiv-uvozuv)" = "$version" ] || fail "wrong version installed"
    timeout 120 apt-get remove -y -qq zavudiv-uvozuv >>"$out/apt.log" 2>&1 ||
        { cat "$out/apt.log"; fail "apt-get remove failed"; }
    trap - EXIT
    left=$(dpkg -L zavudiv-uvozuv 2>/dev/null || true)
    [ ! -e /usr/bin/zavudiv-uvozuv ] && [ ! -e /usr/share/zavudiv-uvozuv ] &&
        [ ! -e /usr/share/applications/zavudiv-uvozuv.desktop ] || fail "files left after removal: $left"
    echo "PASS"
    ;;

*) fail "unknown step $step" ;;
esac
