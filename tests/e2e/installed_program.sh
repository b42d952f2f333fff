#!/usr/bin/env bash
# Installs the program into a fresh prefix, starts the installed executable under Xvfb as a
# user's file manager would, waits for its frame window's title, ends it with SIGTERM and
# checks that it exits at once with status 0.
#
#   installed_program.sh <cmake> <build dir> <make_employee_file> <expected title> [file names...]
#
# Each file name is made as an employee file named after it, in the folder the program is
# started from, and passed on the command line in order. The wait for the window has no
# limit of its own: the test's TIMEOUT bounds it.
set -euo pipefail

cmake_command=$1 build_dir=$2 make_file=$3 expected_title=$4
shift 4

work=$(mktemp -d "${TMPDIR:-/tmp}/kestova-e2e-XXXXXX")
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$work/program.log" ]; then
    echo "--- the program's output:" >&2
    cat "$work/program.log" >&2
  fi
  exit 1
}

# An empty DESTDIR installs into the prefix as given, and leaves the system's desktop
# databases alone.
DESTDIR="" "$cmake_command" --install "$build_dir" --prefix "$work/prefix" > "$work/install.log" \
  || { cat "$work/install.log" >&2; fail "install failed"; }
program="$work/prefix/bin/kestova-payroll"
[ -x "$program" ] || fail "no installed program at $program"

mkdir -p "$work/home" "$work/runtime" "$work/documents"
chmod 700 "$work/runtime"
files=()
for name in "$@"; do
  "$make_file" "$work/documents/$name.empy" "$name"
  files+=("$name.empy")
done

# Xvfb picks a free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$work/display" 2> "$work/xvfb.log" &
xvfb_pid=$!
until [ -s "$work/display" ] && grep -q '[0-9]' "$work/display"; do
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
  sleep 0.05
done
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"

cd "$work/documents"
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state" \
  QT_QPA_PLATFORM=xcb "$program" "${files[@]}" > "$work/program.log" 2>&1 &
app_pid=$!

# The frame shows the file's name once the file is open. Any other window that turns up
# (an alert, a dialog) is a failure in itself.
seen=""
while :; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed \"$expected_title\""
  titles=$(for w in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '.' 2>/dev/null); do
             xdotool getwindowname "$w" 2>/dev/null || true
           done)
  if [ "$titles" != "$seen" ]; then
    seen=$titles
    echo "visible windows: ${titles:-none}"
  fi
  others=$(printf '%s\n' "$titles" | grep -v ' — Kestova Payroll$' | grep . || true)
  [ -z "$others" ] || fail "unexpected window: $others"
  [ "$titles" = "$expected_title" ] && break
  sleep 0.1
done

# The frame gets the program's own icon once start-up is over, found beside its resources
# folder: no icon theme of the system holds it.
frame=$(xdotool search --all --onlyvisible --pid "$app_pid" --name ' — Kestova Payroll$' | head -n 1)
until icons=$(xprop -id "$frame" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ') \
      && [ -n "$icons" ]; do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its frame had an icon"
  sleep 0.1
done
case "$icons" in
  *"Icon (16 x 16)"*"Icon (48 x 48)"*) echo "window icons: $icons" ;;
  *) fail "the frame has not the program's icon: $icons" ;;
esac

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
echo "PASS: \"$expected_title\" shown; SIGTERM ended the program with status 0"
