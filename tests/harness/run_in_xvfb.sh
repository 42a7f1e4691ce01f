#!/bin/sh
# Runs one test program on its own virtual X server, so that test programs can run
# in parallel without sharing a display.
set -u
# No accessibility bridge: a virtual display has no accessibility bus to talk to.
export NO_AT_BRIDGE=1
fifo_dir=$(mktemp -d)
mkfifo "$fifo_dir/fd"
Xvfb -displayfd 4 -screen 0 1600x1000x24 -nolisten tcp -noreset 4>"$fifo_dir/fd" >/dev/null 2>&1 &
xpid=$!
read -r disp < "$fifo_dir/fd"
rm -rf "$fifo_dir"
if [ -z "$disp" ]; then
    echo "Xvfb did not start" >&2
    kill "$xpid" 2>/dev/null
    exit 1
fi
DISPLAY=":$disp" "$@"
rc=$?
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit $rc
