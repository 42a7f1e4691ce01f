#!/bin/sh
# Installs what is missing, builds the program, writes the demo data (once) and
# starts the program in it.
set -eu
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON
cmake --build build -j"$(nproc)" --target tarvella make_sample_data
build/tools/make_sample_data demo build/sample-data
cd build/sample-data
exec ../gradient/tarvella
