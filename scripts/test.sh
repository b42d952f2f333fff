#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and in
# one with AddressSanitizer and UndefinedBehaviorSanitizer. Fails if any test fails or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"
for flavour in release asan; do
  echo "== $flavour build"
  bash scripts/build.sh "$flavour"
  echo "== $flavour tests"
  ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
    ctest --test-dir "build/$flavour" --output-on-failure --no-tests=error -j "$jobs"
done
bash scripts/fuzz.sh --brief
