#!/usr/bin/env bash
# Starts the built program in a real X server, in a folder holding a copy of
# the sample collection, selects the first guide with the mouse and checks
# that the caption names it.
# Usage: smoke_xvfb.sh PROGRAM SAMPLE_DB
set -euo pipefail
program=$1
samples=$2
. "$(dirname "$0")/../xvfb-session.sh"

mkdir -p "$work/db"
cp -r "$samples/." "$work/db/"
# The start screen stays away for this run.
printf 5 >"$work/db/00-00.QRPN"

start_xvfb

(cd "$work" && exec "$program") &
ppid=$!

wait_for_main_window

expected='*Abaddon - the Lord of Avernus* -- Zavudiv uvozuv v 1.0'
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
    [ "$title" = "$expected" ] && { echo "PASS: caption is '$title'"; exit 0; }
    sleep 0.1
done
echo "FAIL: caption is '$title', expected '$expected'"
exit 1
