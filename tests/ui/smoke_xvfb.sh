#!/usr/bin/env bash
# Starts the built program in a real X server, in a folder holding a copy of
# the sample collection, selects the first guide with the mouse and checks
# that the caption names it.
# Usage: smoke_xvfb.sh PROGRAM SAMPLE_DB
set -euo pipefail
program=$1
samples=$2
work=$(mktemp -d)
xpid=""
ppid=""
cleanup() {
    [ -n "$ppid" ] && kill "$ppid" 2>/dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/db"
cp -r "$samples/." "$work/db/" 2>/dev/null || true
[ -f "$work/db/00-19.GCF" ] || printf 'Abaddon\r\n' >"$work/db/00-19.GCF"
# The start screen stays away for this run.
printf 5 >"$work/db/00-00.QRPN"

# Xvfb picks a free display itself and reports it.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

(cd "$work" && exec "$program") &
ppid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Zavudiv uvozuv --- Vesk Guide Collection v 1\.0$' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
# The first row of the list, which sits at (586, 8) in the window.
xdotool mousemove $((X + 600)) $((Y + 14)) click 1

expected='*Abaddon - the Lord of Avernus* -- Zavudiv uvozuv v 1.0'
for _ in $(seq 100); do
    title=$(xdotool getwindowname "$window" 2>/dev/null || true)
    [ "$title" = "$expected" ] && { echo "PASS: caption is '$title'"; exit 0; }
    sleep 0.1
done
echo "FAIL: caption is '$title', expected '$expected'"
exit 1
