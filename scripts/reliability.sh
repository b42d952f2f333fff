#!/usr/bin/env bash
# Writes docs/RELIABILITY.md: what each robustness test tried and what was lost or crashed.
# Never edit that file by hand; run this script again.
#
#   bash scripts/reliability.sh [BUILD_FOLDER]
#
# The robustness tests print one line each, of the form
#   [reliability] <test>: <N> cases, <what was tried>; lost or corrupted: <count>
# This script runs `ctest -V` in BUILD_FOLDER (default build/release, built first) and
# collects those lines. The fuzzers' figures come from fuzz/last-run.txt, which the last long
# run of scripts/fuzz.sh wrote; this script does not fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/release}"
if [ $# -eq 0 ]; then
  bash scripts/setup.sh
  bash scripts/build.sh release > /dev/null
elif [ -f "$build/build.ninja" ] || [ -f "$build/Makefile" ]; then
  cmake --build "$build" > /dev/null
else
  echo "$build is not a configured build folder" >&2
  exit 2
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
ctest_status=0
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
  ctest --test-dir "$build" -V --no-tests=error -j "$(nproc)" > "$log" 2>&1 || ctest_status=$?
ctest_summary=$(grep -E '^[0-9]+% tests passed' "$log" | tail -n 1 || true)
failed_tests=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(Failed\|Subprocess aborted\|Timeout\|SEGFAULT\|Exception\|Not Run\).*/\1/p' "$log" | sort -u | paste -sd, - | sed 's/,/, /g' || true)

# Markdown table cells: no pipes, no line breaks.
cell() { sed -e 's/|/\\|/g' <<< "$1"; }

minutes() {
  local s="$1"
  if [ "$s" -ge 60 ] && [ $((s % 60)) -eq 0 ]; then echo "$((s / 60)) min"
  elif [ "$s" -ge 60 ]; then echo "$((s / 60)) min $((s % 60)) s"
  else echo "$s s"; fi
}

# What each fuzz target feeds in and what it checks.
fuzz_tried() {
  case "$1" in
    employee_file_fuzzer)
      echo "any bytes decoded as an employee file; refused unless 29564 bytes or more with a count of 0 to 50, and then unchanged; otherwise encoded back byte for byte and every figure shown compared with \"%.2f\" (\"%.0f\", \"%d\")" ;;
    open_employee_fuzzer)
      echo "any bytes written to a file, chosen in the open dialog by LoadEmployee with the summary refresh, SaveEmployee, then opened again by location: second document equal to the first field for field, saved file equal to the opened bytes, summary texts compared with \"%.2f\"; short files and bad counts refused with \"Error reading file\", document unchanged" ;;
    field_conversions_fuzzer)
      echo "any bytes typed into the setup and payment fields (up to 50 payments), read as the dialogs read them, then Calculate and show: numbers as atof/atoi read them, every shown amount exactly \"%.2f\" of the stored value, names and notes never cut inside a character or past 255/511 bytes" ;;
    *) echo "(no description)" ;;
  esac
}

field() { sed -n "s/.*\<$1=\([^ ]*\).*/\1/p" <<< "$2"; }
header() { sed -n "s/^$1=//p" fuzz/last-run.txt | head -n 1; }

mkdir -p docs
out=docs/RELIABILITY.md
{
  echo "# Reliability figures"
  echo
  echo "Written by \`scripts/reliability.sh\`; do not edit by hand, run the script again."
  echo
  echo "- Report made: $(date -u '+%Y-%m-%d %H:%M UTC'), commit $(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
  echo "- Machine: $(uname -srm), $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo) memory"
  echo

  echo "## Fuzzing"
  echo
  if [ -f fuzz/last-run.txt ]; then
    echo "Last long run of \`scripts/fuzz.sh\`: $(header date | sed 's/T/ /; s/Z$/ UTC/'), commit $(header commit)," \
         "on $(header machine); $(header compiler); $(header sanitizers). Result: $(header result)."
    echo
    echo "| Target | What it tried | For how long | Inputs run | Coverage | Lost or crashed |"
    echo "|---|---|---|---|---|---|"
    grep '^target=' fuzz/last-run.txt | while read -r line; do
      name=$(field target "$line")
      seconds=$(field seconds "$line")
      findings=$(field findings "$line")
      status=$(field exit "$line")
      if [ "$findings" = "0" ] && [ "$status" = "0" ]; then outcome="nothing"
      else outcome="**$findings finding(s), exit status $status**"; fi
      echo "| \`$name\` | $(cell "$(fuzz_tried "$name")"); seeds: $(field seeds "$line") files in \`$(field seed_folder "$line")\` | $(minutes "$seconds") | $(field inputs "$line") ($(field per_second "$line") a second) | $(field edges "$line") edges, $(field features "$line") features, corpus grown to $(field corpus "$line") inputs | $outcome |"
    done
  else
    echo "No long fuzz run has been recorded yet (\`fuzz/last-run.txt\` is missing); run \`bash scripts/fuzz.sh SECONDS\` first. No fuzz figures are reported."
  fi
  echo
  echo "Every run of the test command (\`scripts/test.sh\`) also runs each target for about 20 seconds on its seeds and fails on any finding."
  echo

  echo "## Robustness tests"
  echo
  echo "Collected from \`ctest -V\` in \`$build\`: $( [ -n "$ctest_summary" ] && echo "$ctest_summary" || echo "ctest gave no summary" )$( [ "$ctest_status" -ne 0 ] && echo "; **ctest failed (status $ctest_status)${failed_tests:+: $failed_tests}**" )."
  echo
  lines=$(grep -o '\[reliability\] .*' "$log" | sort -u || true)
  if [ -z "$lines" ]; then
    echo "No test printed a \`[reliability]\` line in this run, so there are no figures to report here."
  else
    echo "| Test | Cases | What was tried | Lost or corrupted |"
    echo "|---|---|---|---|"
    odd=""
    while IFS= read -r line; do
      if [[ "$line" =~ ^\[reliability\]\ ([^:]+):\ ([0-9]+)\ cases,\ (.*)\;\ lost\ or\ corrupted:\ ([0-9]+)[[:space:]]*$ ]]; then
        lost="${BASH_REMATCH[4]}"
        [ "$lost" != "0" ] && lost="**$lost**"
        echo "| $(cell "${BASH_REMATCH[1]}") | ${BASH_REMATCH[2]} | $(cell "${BASH_REMATCH[3]}") | $lost |"
      else
        odd+="- \`$line\`"$'\n'
      fi
    done <<< "$lines"
    if [ -n "$odd" ]; then
      echo
      echo "Lines not in the expected form, quoted as printed:"
      echo
      printf '%s' "$odd"
    fi
  fi
} > "$out"

echo "wrote $out"
