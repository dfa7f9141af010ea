#!/usr/bin/env bash
# Unzips the Windows zip into a fresh folder and starts the program there under
# Wine in a real X server, with Wine's own window system, in a Wine prefix of
# its own: nothing but what the zip holds is on its DLL path. Checks the main
# window's caption, selects the first guide with the mouse, checks that the
# caption names it, closes the window and checks the exit code. With
# GUIDE_SCREENSHOT set, saves a picture of the screen with the guide open.
# Usage: smoke_wine.sh ZIP WINE_RUN WINE64 WINESERVER
set -euo pipefail
zip=$1 wine_run=$2 wine=$3 wineserver=$4
. "$(dirname "$0")/../xvfb-session.sh"
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
unset WINEPATH
trap '"$wineserver" -k 2>/dev/null || true; cleanup' EXIT
GUIDE_WINEPREFIX=$WINEPREFIX "$wine_run" --prepare

unzip -q "$zip" -d "$work/unzipped"
app=$(find "$work/unzipped" -mindepth 1 -maxdepth 1 -type d)
[ -f "$app/zavudiv-uvozuv.exe" ] || fail "no zavudiv-uvozuv.exe at the top of the zip's folder"
[ -d "$app/db" ] || fail "no db beside the program"
# The start screen stays away for this run.
printf 5 >"$app/db/00-00.QRPN"

start_xvfb
(cd "$app" && exec "$wine" zavudiv-uvozuv.exe) &
ppid=$!

# Wine's first start of a program in a prefix takes several seconds.
window=""
for _ in $(seq 600); do
    window=$(xdotool search --name '^Zavudiv uvozuv --- Vesk Guide Collection v 1\.0$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$ppid" 2>/dev/null || fail "the program ended before its main window appeared"
    sleep 0.1
done
[ -n "$window" ] || fail "the main window did not appear"
echo "PASS: main window '$(xdotool getwindowname "$window")'"

expected='*Abaddon - the Lord of Avernus* -- Zavudiv uvozuv v 1.0'
title=""
# A click that reaches the window before its list is ready is lost, as it is
# on a busy machine: the click is repeated every two seconds until the caption
# changes (the same row again changes nothing), for a minute at most.
for i in $(seq 600); do
    if [ $((i % 20)) -eq 1 ]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        # The first row of the list, which sits at (586, 8) in the window.
        xdotool mousemove $((X + 600)) $((Y + 14)) click 1
    fi
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    [ "$title" = "$expected" ] && break
    sleep 0.1
done
[ "$title" = "$expected" ] || fail "caption is '$title', expected '$expected'"
echo "PASS: caption is '$title'"

if [ -n "${GUIDE_SCREENSHOT:-}" ]; then
    sleep 1
    import -window root "$GUIDE_SCREENSHOT"
fi

# Alt+F4, as a player closes the window.
xdotool windowfocus --sync "$window" key alt+F4
status=0
for _ in $(seq 600); do
    kill -0 "$ppid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$ppid" 2>/dev/null && fail "the program did not end when its window was closed"
wait "$ppid" || status=$?
ppid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "PASS: closed with exit code 0"
