#!/usr/bin/env bash
# Configures and builds one flavour into build/<flavour>: "release", or "asan" for the
# AddressSanitizer and UndefinedBehaviorSanitizer build. Targets named after the flavour are
# built alone (with what they need); without any, everything is.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
shift || true
case "$flavour" in
  release) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) options=(-DCMAKE_BUILD_TYPE=Debug -DKESTOVA_SANITIZE=ON) ;;
  *) echo "unknown build flavour: $flavour" >&2; exit 2 ;;
esac
cmake -S . -B "build/$flavour" -G Ninja "${options[@]}" > /dev/null
cmake --build "build/$flavour" ${1:+--target "$@"}
