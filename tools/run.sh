#!/bin/sh
# Installs what is missing, builds a program, writes the demo data (once) and starts
# the program in it:
#   tools/run.sh         the watercourse gradient tool (tarvella)
#   tools/run.sh suite   the rainwater-management suite (kelvora)
set -eu
case "${1-}" in
"") target=tarvella program=../gradient/tarvella ;;
suite) target=kelvora program=../suite/kelvora ;;
*)
    echo "usage: $0 [suite]" >&2
    exit 2
    ;;
esac
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build build -j"$(nproc)" --target "$target" make_sample_data
build/tools/make_sample_data demo build/sample-data
cd build/sample-data
exec "$program"
