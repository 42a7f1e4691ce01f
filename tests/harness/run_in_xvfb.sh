#!/bin/sh
# Runs one test program on its own virtual X server, so that test programs can run
# in parallel without sharing a display. However the run ends (the program's own end,
# or a TERM, INT or HUP from a time limit or the user), the program and its X server
# end with it.
# TARVELLA_XVFB_SCREEN sets the screen's size and depth (for windows larger than the
# usual 1600 x 1000).
# A program still running after TARVELLA_TEST_STACKS_AFTER seconds (default 150, well
# below the time limit of a test and far above what any window test takes) is stuck:
# the stacks of all its threads are printed (when gdb is there) and it is ended, so
# that the test's output says where it hung. The test's result never waits on the X
# server: one that does not end when told is killed.
set -u
screen=${TARVELLA_XVFB_SCREEN:-1600x1000x24}
stacks_after=${TARVELLA_TEST_STACKS_AFTER:-150}
# No accessibility bridge: a virtual display has no accessibility bus to talk to.
export NO_AT_BRIDGE=1
# A home of its own for each run, gone with it: the toolkit's files there (the list of
# recently used files, which every file dialog watches, the settings, the caches) are
# then not shared with the test programs running beside it, nor with the user's or
# the machine's own. No session bus, settings kept in memory.
home=$(mktemp -d)
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DBUS_SESSION_BUS_ADDRESS=disabled: GSETTINGS_BACKEND=memory
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 4 -screen 0 "$screen" -nolisten tcp -noreset 4>"$fifo_dir/fd" >/dev/null 2>&1 &
xpid=$!
pid=""
watch=""
finish() {
    [ -n "$watch" ] && kill "$watch" 2>/dev/null
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill "$xpid" 2>/dev/null
    # An X server that has not ended 10 s after the TERM is killed.
    (
        sleep 10 >/dev/null 2>&1
        kill -KILL "$xpid" 2>/dev/null && echo "the X server did not end on TERM; killed" >&2
    ) &
    killer=$!
    wait "$xpid" 2>/dev/null
    kill "$killer" 2>/dev/null
    rm -rf "$home"
}
trap 'finish; exit 143' TERM
trap 'finish; exit 130' INT
trap 'finish; exit 129' HUP
read -r disp < "$fifo_dir/fd"
rm -rf "$fifo_dir"
if [ -z "$disp" ]; then
    echo "Xvfb did not start" >&2
    finish
    exit 1
fi
DISPLAY=":$disp" "$@" &
pid=$!
(
    waited=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$waited" -ge "$stacks_after" ]; then
            echo "$1 is still running after $stacks_after s; the stacks of its threads:" >&2
            if command -v gdb >/dev/null 2>&1; then
                gdb -p "$pid" -batch -ex "thread apply all bt" </dev/null >&2 2>&1
            else
                echo "(gdb is not installed)" >&2
            fi
            kill "$pid" 2>/dev/null
            sleep 5 >/dev/null 2>&1
            kill -KILL "$pid" 2>/dev/null
            exit 0
        fi
        sleep 1 >/dev/null 2>&1
        waited=$((waited + 1))
    done
) &
watch=$!
wait "$pid"
rc=$?
pid=""
finish
exit $rc
