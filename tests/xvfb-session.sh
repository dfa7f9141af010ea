# Sourced by the tests that run the program in a real X server. It makes a
# scratch folder ($work), starts Xvfb on a display it picks itself, and cleans
# up both (and the program, once $ppid is set) when the test ends.
work=$(mktemp -d)
xpid=""
ppid=""
cleanup() {
    [ -n "$ppid" ] && kill "$ppid" 2>/dev/null || true
    [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
    rm -rf -- "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xpid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$work/display")"
    unset QT_QPA_PLATFORM
}

# Sets $window to the main window once it shows its first caption; a minute
# at most, for a busy machine.
wait_for_main_window() {
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Zavudiv uvozuv --- Vesk Guide Collection v 1\.0$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    fail "the main window did not appear"
}
