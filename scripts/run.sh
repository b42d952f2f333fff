#!/usr/bin/env bash
# Installs what is missing, builds the program (and only what it needs), and starts Kestova
# Payroll from the build folder. Without a display, says how to start it and ends with success.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release kestova-payroll
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Kestova Payroll is built, but there is no display to show its window on." >&2
  echo "Start it from a desktop session with:" >&2
  echo "  build/release/bin/kestova-payroll" >&2
  echo "or in a virtual display with:" >&2
  echo "  xvfb-run -a build/release/bin/kestova-payroll" >&2
  exit 0
fi
exec build/release/bin/kestova-payroll "$@"
