#!/bin/sh
# Runs every fuzz target of a fuzz build (cmake -DTARVELLA_FUZZ=ON with clang), side by
# side, from the committed seeds and from the demo data store's files.
#
#   tests/fuzz/run_fuzz.sh FUZZ_BUILD_DIR MAKE_SAMPLE_DATA [RUNS | LIBFUZZER_OPTION...]
#
# RUNS (default 20000) is the number of inputs each target runs, with a fixed random
# seed, as the test command does; for a longer run by hand give libFuzzer's own options
# instead, e.g. -max_total_time=300. The corpus each target builds up is kept in
# FUZZ_BUILD_DIR/fuzz-corpus/<target> and used again by the next run; inputs that fail
# are written to FUZZ_BUILD_DIR/fuzz-findings/. Any crash, hang (10 s for one input),
# sanitizer report, escaped exception or failed check fails the run.
set -u
if [ $# -lt 2 ]; then
    echo "usage: $0 FUZZ_BUILD_DIR MAKE_SAMPLE_DATA [RUNS | LIBFUZZER_OPTION...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
sample_tool=$2
shift 2
if [ $# -eq 0 ]; then
    set -- 20000
fi
case "$1" in
    -*) options="$*" ;;
    *) options="-runs=$1 -seed=1" ;;
esac
seeds=$(cd "$(dirname "$0")/seeds" && pwd)
targets="database line_file preference_matrix"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$sample_tool" demo "$work/sample" >/dev/null; then
    echo "run_fuzz: the sample data could not be made" >&2
    exit 1
fi
store="$work/sample/ZNT_SKLAD"
mkdir -p "$work/database" "$work/line_file" "$work/preference_matrix"
cp "$store/databaze.txt" "$work/database/"
# The four smallest line files of the demo store.
ls -S "$store/3d_linie" | tail -n 4 | while read -r f; do cp "$store/3d_linie/$f" "$work/line_file/"; done

mkdir -p "$build/fuzz-findings"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for t in $targets; do
    mkdir -p "$build/fuzz-corpus/$t"
    # shellcheck disable=SC2086 # the options are separate words
    "$build/tests/fuzz/fuzz_$t" $options -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz-findings/$t-" \
        "$build/fuzz-corpus/$t" "$seeds/$t" "$work/$t" >"$work/$t.log" 2>&1 &
    echo $! >"$work/$t.pid"
done

failed=0
for t in $targets; do
    wait "$(cat "$work/$t.pid")"
    rc=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$t.log")
    corpus=$(ls "$build/fuzz-corpus/$t" | wc -l)
    if [ $rc -eq 0 ]; then
        echo "fuzz_$t: ${runs:-?} inputs in ${secs:-?} s, corpus $corpus files, nothing found"
    else
        failed=1
        echo "fuzz_$t: FAILED (exit $rc) after ${runs:-?} inputs" >&2
        grep -E -A40 'ERROR|FUZZ CHECK|runtime error|SUMMARY' "$work/$t.log" | head -80 >&2
        ls "$build/fuzz-findings/$t-"* 2>/dev/null | sed 's/^/  input kept: /' >&2
    fi
done
exit $failed
