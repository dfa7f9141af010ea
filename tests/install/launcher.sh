#!/usr/bin/env bash
# Runs the installed launcher with a stand-in for the program, which records
# the folder it was started in, and checks the user's folder it prepares:
# where it goes, what it links, and what it must leave alone.
# Usage: launcher.sh PREFIX
set -euo pipefail
installed=$1
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cd -- "$work"

# A copy of the installed tree in which the program only says where it ran.
prefix="$work/pre fix"
mkdir -p -- "$prefix"
cp -a -- "$installed/." "$prefix/"
cat >"$prefix/bin/zavudiv-uvozuv" <<'STUB'
#!/bin/sh
pwd >"$STUB_LOG"
echo "$#" >>"$STUB_LOG"
STUB
chmod +x "$prefix/bin/zavudiv-uvozuv"
collection="$prefix/share/zavudiv-uvozuv/db"
guides=$(find "$collection" -maxdepth 1 -type f | wc -l)
[ "$guides" -eq 54 ] || fail "the installed collection holds $guides guides"

export STUB_LOG="$work/stub.log"
launch() { rm -f -- "$STUB_LOG"; "$prefix/bin/zavudiv-uvozuv-launcher"; }
startedIn() { [ -f "$STUB_LOG" ] || fail "the program was not started"; head -n1 "$STUB_LOG"; }
checkLinked() { # FOLDER: every guide there is a link to the installed one
    local name
    for guide in "$collection"/*; do
        name=${guide##*/}
        [ "$(readlink -- "$1/db/$name")" = "$(readlink -f -- "$guide")" ] ||
            fail "$1/db/$name does not link to the installed guide"
    done
}

# A new user: the default data folder, created, and the program started in it
# with no arguments.
export HOME="$work/ho me"
unset XDG_DATA_HOME
mkdir -p -- "$HOME"
launch
folder="$HOME/.local/share/zavudiv-uvozuv"
[ "$(startedIn)" = "$folder" ] || fail "started in '$(startedIn)', expected '$folder'"
[ "$(sed -n 2p "$STUB_LOG")" = 0 ] || fail "the program was given arguments"
checkLinked "$folder"
[ "$(find "$folder/db" -mindepth 1 | wc -l)" -eq 54 ] || fail "more than the guides in $folder/db"

# XDG_DATA_HOME is followed when absolute, and ignored when empty or relative.
for value in "$work/da ta" "" "relative/data"; do
    XDG_DATA_HOME=$value launch
    case $value in
        /*) expected="$value/zavudiv-uvozuv" ;;
        *) expected=$folder ;;
    esac
    [ "$(startedIn)" = "$expected" ] || fail "XDG_DATA_HOME='$value': started in '$(startedIn)'"
done
checkLinked "$work/da ta/zavudiv-uvozuv"
[ ! -e "$HOME/relative" ] && [ ! -e "relative" ] || fail "a relative XDG_DATA_HOME was used"

# The user's own files stay as they are: the program's two files, a guide put
# in place of a link, and one whose name differs only in case (the program
# would find it, but a link with the exact name would hide it).
printf 5 >"$folder/db/00-00.QRPN"
printf mine >"$folder/db/00-00.qrwn"
rm -- "$folder/db/00-01.GCF" "$folder/db/00-02.GCF"
printf 'my own guide\r\n' >"$folder/db/00-01.GCF"
printf 'my other guide\r\n' >"$folder/db/00-02.gcf"
launch
[ "$(cat "$folder/db/00-00.QRPN")" = 5 ] || fail "the flag file was changed"
[ "$(cat "$folder/db/00-00.qrwn")" = mine ] || fail "the marker file was changed"
[ ! -L "$folder/db/00-01.GCF" ] && [ "$(cat "$folder/db/00-01.GCF")" = $'my own guide\r' ] ||
    fail "the user's own guide was replaced"
[ ! -e "$folder/db/00-02.GCF" ] || fail "a link hides the user's 00-02.gcf"
[ "$(cat "$folder/db/00-02.gcf")" = $'my other guide\r' ] || fail "the user's 00-02.gcf was changed"
# A link the user removed comes back.
rm -- "$folder/db/00-03.GCF"
launch
[ -L "$folder/db/00-03.GCF" ] || fail "a missing link was not made again"

# The installed tree moves: links left dangling are mended, and nothing was
# ever written into the installed collection.
moved="$work/mo ved"
mv -- "$prefix" "$moved"
collection="$moved/share/zavudiv-uvozuv/db"
prefix=$moved
launch
[ "$(readlink -- "$folder/db/00-04.GCF")" = "$collection/00-04.GCF" ] ||
    fail "a dangling link was not mended: $(readlink -- "$folder/db/00-04.GCF")"
[ ! -L "$folder/db/00-01.GCF" ] || fail "the user's own guide was replaced after the move"
[ "$(find "$collection" -mindepth 1 | wc -l)" -eq 54 ] || fail "the installed collection was written to"

# No home at all is an error, not a folder made somewhere else.
if (unset HOME XDG_DATA_HOME; cd "$work" && "$prefix/bin/zavudiv-uvozuv-launcher") 2>"$work/err"; then
    fail "the launcher ran without HOME"
fi
grep -q 'HOME is not set' "$work/err" || fail "no message without HOME: $(cat "$work/err")"

# A broken installation is reported, and the program is not started with no guides.
rm -rf -- "$prefix/share/zavudiv-uvozuv"
rm -f -- "$STUB_LOG"
"$prefix/bin/zavudiv-uvozuv-launcher" 2>"$work/err" && fail "the launcher ran without its collection"
grep -q 'no guide collection' "$work/err" || fail "no message without the collection: $(cat "$work/err")"
[ ! -f "$STUB_LOG" ] || fail "the program was started without its collection"
echo "PASS"
