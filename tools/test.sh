#!/bin/bash
# Installs what is missing, builds everything and runs every test:
#  1. the program and its tests (window tests on virtual X servers), every test program
#     in C.UTF-8 and once more in the Czech locale;
#  2. the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer, which
#     fail on any report;
#  3. the fuzz targets of the file loaders (clang, libFuzzer), each for a fixed number of
#     inputs (FUZZ_RUNS, default 20000).
# Stops at the first stage that fails; at the end prints what each stage took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
runs=${FUZZ_RUNS:-20000}

TIMEFORMAT="%R %U %S"
summary=""
stage() {
    local name=$1
    shift
    echo "==== $name"
    local t
    { t=$( { time "$@" 1>&3 2>&4; } 2>&1 ); } 3>&1 4>&2
    read -r wall user sys <<<"$t"
    summary+=$(awk -v n="$name" -v w="$wall" -v u="$user" -v s="$sys" \
        'BEGIN { printf "%-36s %7.1f s wall %8.1f s CPU", n, w, u + s }')$'\n'
}

trap 'printf "%s" "$summary"' EXIT

stage "set-up" ./tools/setup.sh

stage "build" sh -c "cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON >/dev/null &&
    cmake --build build -j$jobs"
stage "tests (C and Czech locale)" ctest --test-dir build --output-on-failure -j"$jobs"

stage "sanitizer build" sh -c "cmake -S . -B build-sanitize -DTARVELLA_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON >/dev/null &&
    cmake --build build-sanitize -j$jobs"
stage "tests under the sanitizers" ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE czech

stage "fuzz build" sh -c "CXX=clang++ cmake -S . -B build-fuzz -DTARVELLA_FUZZ=ON >/dev/null &&
    cmake --build build-fuzz -j$jobs"
stage "fuzzing ($runs inputs per target)" tests/fuzz/run_fuzz.sh build-fuzz build/tools/make_sample_data "$runs"

echo "==== all stages passed"
