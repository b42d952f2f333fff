#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and in
# one with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzes briefly. Fails if any
# test fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
total=0
for flavour in release asan; do
  echo "== $flavour build"
  bash scripts/build.sh "$flavour"
  echo "== $flavour tests"
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
    ctest --test-dir "build/$flavour" --output-on-failure --no-tests=error -j "$jobs" \
    | tee "build/$flavour/ctest.log"
  ran=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$flavour/ctest.log" | tail -n 1)
  total=$((total + ${ran:-0}))
done
bash scripts/fuzz.sh --brief
echo "tests: $total passed, 0 failed"
