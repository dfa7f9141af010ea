#!/usr/bin/env bash
# Makes the Windows zip: a folder holding the program, every DLL it loads that
# Windows itself does not have, Qt's plugins, the sample collection as "db"
# and README.txt. Its bytes depend on its content alone: every file has the
# same time and mode, and the entries are in byte order of their names. The
# time is SOURCE_DATE_EPOCH, else the last commit's, else 1980-01-01.
# Usage: make-zip.sh ZIP PROGRAM QT_PREFIX OBJDUMP STRIP README SAMPLE_DB DLL_DIR...
set -euo pipefail
zip=$(realpath -m "$1") program=$2 qt=$3 objdump=$4 strip=$5 readme=$6 samples=$7
shift 7
dll_dirs=("$@")

epoch=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null || echo 315532800)}
# strip stamps the PE headers it writes with this time too.
export SOURCE_DATE_EPOCH=$epoch

name=$(basename "$zip" .zip)
stage="$(dirname "$zip")/zip-stage"
rm -rf -- "$stage" "$zip"
top="$stage/$name"
mkdir -p "$top"

cp "$program" "$top/"
# The plugins Qt looks for beside the program: the window system, the
# native style, and the image formats (the start screen is a JPEG).
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll \
    imageformats/qico.dll imageformats/qgif.dll; do
    [ -f "$qt/plugins/$plugin" ] || { echo "missing Qt plugin $plugin" >&2; exit 1; }
    mkdir -p "$top/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$top/$plugin"
done

# The DLLs follow from the import tables, recursively. A DLL found in none of
# the folders is Windows' own.
find_dll() {
    local dir file
    for dir in "${dll_dirs[@]}"; do
        file=$(find "$dir" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        [ -n "$file" ] && { printf '%s\n' "$file"; return 0; }
    done
    return 1
}
queue=("$top/$(basename "$program")" "$top"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        [ -e "$top/$dll" ] && continue
        found=$(find_dll "$dll") || continue
        cp "$found" "$top/$dll"
        queue+=("$top/$dll")
    done < <("$objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

find "$top" -iname '*.dll' -o -iname '*.exe' | while read -r f; do "$strip" --strip-unneeded "$f"; done

cp -r "$samples" "$top/db"
# Windows line ends, and a byte-order mark so that Notepad before Windows 10
# reads the Russian as UTF-8 and not in the system's code page.
{
    printf '\357\273\277'
    sed 's/$/\r/' "$readme"
} >"$top/README.txt"

find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
find "$stage" -exec touch -h -d "@$epoch" {} +
(cd "$stage" && find "$name" -type f | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 "$zip" -@)
rm -rf -- "$stage"
