#!/usr/bin/env bash
# Starts the installed viewer as the desktop menu does, through the launcher,
# for a new user in a real X server, and checks that the main window appears
# and that the program wrote its flag file into the user's own folder rather
# than into the read-only installed collection.
# Usage: desktop_xvfb.sh PREFIX
set -euo pipefail
prefix=$1
. "$(dirname "$0")/../xvfb-session.sh"

exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/zavudiv-uvozuv.desktop")
[ -x "$prefix/bin/$exec_line" ] || fail "the desktop entry starts '$exec_line', which is not installed"

start_xvfb
unset XDG_DATA_HOME
export HOME="$work/new user"
mkdir -p -- "$HOME"

(cd / && exec "$prefix/bin/$exec_line") &
ppid=$!

wait_for_main_window

flag="$HOME/.local/share/zavudiv-uvozuv/db/00-00.QRPN"
for _ in $(seq 50); do [ -s "$flag" ] && break; sleep 0.1; done
[ "$(cat "$flag" 2>/dev/null)" = 1 ] || fail "no flag file holding 1 in the user's folder"
[ -z "$(find "$prefix/share/zavudiv-uvozuv/db" -name '00-00.*')" ] ||
    fail "the program wrote into the installed collection"
kill -0 "$ppid" 2>/dev/null || fail "the program has ended"
echo "PASS: the main window appeared and $flag holds 1"
