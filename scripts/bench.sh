#!/usr/bin/env bash
# Builds the benchmarks and the start-up and idle measurements into build/bench, runs them all
# (offscreen and under a private Xvfb) and writes docs/PERFORMANCE.md from the results.
# Takes about ten minutes; "--quick" makes fewer runs, for trying the script out.
# Nothing here is a test: no figure makes it fail.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTOVA_BENCH=ON -DBUILD_TESTING=OFF > /dev/null
cmake --build build/bench

mkdir -p docs
python3 bench/run_all.py --build build/bench --out docs/PERFORMANCE.md "$@"
python3 bench/households.py --build build/bench --out docs/PERFORMANCE.md "$@"
python3 bench/long_year.py --build build/bench --out docs/PERFORMANCE.md "$@"
