#!/bin/sh
# Runs one test program on its own virtual X server, so that test programs can run
# in parallel without sharing a display. However the run ends (the program's own end,
# or a TERM, INT or HUP from a time limit or the user), the program and its X server
# end with it.
# TARVELLA_XVFB_SCREEN sets the screen's size and depth (for windows larger than the
# usual 1600 x 1000).
set -u
screen=${TARVELLA_XVFB_SCREEN:-1600x1000x24}
# No accessibility bridge: a virtual display has no accessibility bus to talk to.
export NO_AT_BRIDGE=1
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 4 -screen 0 "$screen" -nolisten tcp -noreset 4>"$fifo_dir/fd" >/dev/null 2>&1 &
xpid=$!
pid=""
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill "$xpid" 2>/dev/null
    wait "$xpid" 2>/dev/null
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
wait "$pid"
rc=$?
pid=""
finish
exit $rc
