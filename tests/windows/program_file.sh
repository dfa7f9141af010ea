#!/usr/bin/env bash
# Checks the built Windows program file: a GUI-subsystem program (no console
# window) that carries the icon, the manifest and the version record of the
# .rc, as Explorer and the loader read them.
# Usage: program_file.sh PROGRAM OBJDUMP WRESTOOL RESOURCES VERSION
set -euo pipefail
program=$1 objdump=$2 wrestool=$3 resources=$4 version=$5
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$objdump" -p "$program" >"$work/headers"
grep -Eq '^Subsystem[[:space:]]+00000002[[:space:]]+\(Windows GUI\)' "$work/headers" ||
    fail "not a GUI-subsystem program: $(grep '^Subsystem' "$work/headers")"

"$wrestool" -l "$program" >"$work/list"
for entry in "--type=14 --name='MAINICON' --language=1049" '--type=24 --name=1 --language=1049' \
    '--type=16 --name=1 --language=1049'; do
    grep -q -- "^$entry " "$work/list" || fail "no resource $entry in: $(cat "$work/list")"
done

"$wrestool" -x --raw --type=24 --name=1 "$program" >"$work/manifest"
cmp -s "$work/manifest" "$resources/zavudiv-uvozuv.manifest" || fail "the manifest differs from the .rc's"

# wrestool rebuilds the .ico file from the group and its images, padded with
# zero bytes at the end.
"$wrestool" -x --type=14 --name=MAINICON "$program" >"$work/icon.ico"
cmp -s -n "$(stat -c %s "$resources/zavudiv-uvozuv.ico")" "$work/icon.ico" "$resources/zavudiv-uvozuv.ico" ||
    fail "the icon differs from the .rc's"

# The version record's strings are UTF-16; their ASCII reads with the zero
# bytes taken out.
"$wrestool" -x --raw --type=16 --name=1 "$program" | tr -d '\0' >"$work/version"
for key in FileVersion ProductVersion; do
    grep -aq "$key$version.0" "$work/version" || fail "$key is not $version.0"
done
echo "PASS: GUI program with its icon, manifest and version $version.0"
