#!/usr/bin/env bash
# Takes the screenshots that the software-centre metadata shows, from the built program in a
# private X server with a window manager, with a sample employee of six payments:
#   take_screenshots.sh <build folder>
# Writes summary.png (the frame with the summary) and payment.png (a stored payment opened
# from the Payroll menu) beside this script.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/kestova-shots-XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$work/display" 2> /dev/null &
pids+=($!)
until grep -q '[0-9]' "$work/display" 2>/dev/null; do sleep 0.05; done
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"
mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
openbox > /dev/null 2>&1 &
pids+=($!)

"$build/bin/make_employee_file" "$work/Dana Whitfield.empy" "Dana Whitfield" 6
"$build/bin/kestova-payroll" "$work/Dana Whitfield.empy" > "$work/program.log" 2>&1 &
pids+=($!)
until frame=$(xdotool search --onlyvisible --name '^Dana Whitfield — Kestova Payroll$' 2>/dev/null | head -n 1) && [ -n "$frame" ]; do
  sleep 0.1
done
sleep 1

# The window with the frame the window manager draws around it.
shoot() {
  import -window "$1" -frame -strip -define png:compression-level=9 "$2"
}
shoot "$frame" "$here/summary.png"

xdotool windowactivate --sync "$frame"
xdotool key --window "$frame" alt+y
sleep 0.5
xdotool key Down Return
until dialog=$(xdotool search --onlyvisible --name '^Payroll Payment$' 2>/dev/null | head -n 1) && [ -n "$dialog" ]; do
  sleep 0.1
done
sleep 1
shoot "$dialog" "$here/payment.png"
echo "written: $here/summary.png $here/payment.png"
