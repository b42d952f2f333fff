#!/usr/bin/env bash
# Installs what is missing, builds, and starts Kestova Payroll from the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kestova Payroll is built, but there is no display to show its window on." >&2
  echo "Start it from a desktop session, or in a virtual display with:" >&2
  echo "  xvfb-run -a build/release/bin/kestova-payroll" >&2
  exit 1
fi
exec build/release/bin/kestova-payroll "$@"
