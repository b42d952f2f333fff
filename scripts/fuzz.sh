#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) into build/fuzz and runs each of them on
# its seed corpus, all at once. Fails if any target finds anything.
#
#   bash scripts/fuzz.sh --brief      about 20 seconds per target, as the test command runs it
#   bash scripts/fuzz.sh [SECONDS]    SECONDS per target (default 600); the figures of such a
#                                     run go to fuzz/last-run.txt for scripts/reliability.sh
#
# Inputs that once crashed a target are kept under fuzz/regressions/<target>/ and replayed
# first. New corpus units go to build/fuzz-work/<target>/, never into the committed seeds;
# a crashing input is written to build/fuzz-work/artifacts/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

brief=false
seconds=600
case "${1:-}" in
  --brief) brief=true; seconds="${FUZZ_BRIEF_SECONDS:-20}" ;;
  "") ;;
  *[!0-9]*) echo "usage: $0 [--brief | SECONDS]" >&2; exit 2 ;;
  *) seconds="$1" ;;
esac

bash scripts/setup.sh
cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ > /dev/null
cmake --build build/fuzz -j "$(nproc)"

# target name, seed folder under fuzz/corpus, largest input
targets=(
  "employee_file_fuzzer employee_file 30000"
  "open_employee_fuzzer employee_file 30000"
  "employee_extension_fuzzer employee_extension 64000"
  "field_conversions_fuzzer field_conversions 4096"
  "household_file_fuzzer household_file 16384"
  "settings_file_fuzzer settings_file 16384"
  "recovery_copy_fuzzer recovery_copy 70000"
)

# Every save on the opening path forces its file to disk; on a memory file system that costs
# nothing, and the opening target gets through three times as many inputs.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

work="build/fuzz-work"
mkdir -p "$work"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"

failed=0

# Replay the kept crashing inputs: each must now run clean.
for entry in "${targets[@]}"; do
  read -r name _ _ <<< "$entry"
  folder="fuzz/regressions/$name"
  if [ -d "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
    echo "== replaying $folder"
    if ! "build/fuzz/$name" "$folder"/* > "$work/$name.replay.log" 2>&1; then
      echo "FAILED: $name on a kept input; see $work/$name.replay.log" >&2
      tail -n 30 "$work/$name.replay.log" >&2
      failed=1
    fi
  fi
done

echo "== fuzzing ${#targets[@]} targets for $seconds s each"
pids=()
for entry in "${targets[@]}"; do
  read -r name seeds maxlen <<< "$entry"
  mkdir -p "$work/$name" "$work/artifacts/$name"
  rm -f "$work/artifacts/$name"/*
  "build/fuzz/$name" -max_total_time="$seconds" -max_len="$maxlen" -timeout=20 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/$name/" \
    "$work/$name" "fuzz/corpus/$seeds" > "$work/$name.log" 2>&1 &
  pids+=("$!")
done

results=()
for i in "${!targets[@]}"; do
  read -r name seeds _ <<< "${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  findings=$(find "$work/artifacts/$name" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$name.log" | tail -n 1)
  line=$(grep -E '^#[0-9]+[[:space:]].* cov: ' "$work/$name.log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$line")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$line")
  corpus=$(sed -n 's/.* corp: \([0-9]*\)\/.*/\1/p' <<< "$line")
  seedcount=$(find "fuzz/corpus/$seeds" -type f | wc -l)
  echo "$name: ${runs:-0} inputs in $seconds s (${rate:-0}/s), coverage $cov edges, $ft features," \
       "corpus $corpus units from $seedcount seeds; exit $status, findings $findings"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    echo "FAILED: $name; see $work/$name.log and $work/artifacts/$name/" >&2
    grep -E -A 30 'ERROR:|fuzz check failed|runtime error' "$work/$name.log" | head -n 60 >&2 || tail -n 40 "$work/$name.log" >&2
    failed=1
  fi
  results+=("target=$name seconds=$seconds inputs=${runs:-0} per_second=${rate:-0} edges=${cov:-0} features=${ft:-0} corpus=${corpus:-0} seeds=$seedcount seed_folder=fuzz/corpus/$seeds exit=$status findings=$findings")
done

if ! $brief; then
  {
    echo "# Figures of the last long run of scripts/fuzz.sh; read by scripts/reliability.sh."
    echo "date=$(date -u +%Y-%m-%dT%H:%M:%SZ)"
    echo "commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)"
    echo "machine=$(uname -srm), $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $(nproc) cores"
    echo "compiler=$(clang++ --version | head -n 1)"
    echo "sanitizers=libFuzzer, AddressSanitizer (leak checking on), UndefinedBehaviorSanitizer (no recovery)"
    echo "result=$([ "$failed" -eq 0 ] && echo clean || echo FAILED)"
    printf '%s\n' "${results[@]}"
  } > fuzz/last-run.txt
  echo "figures written to fuzz/last-run.txt"
fi

exit "$failed"
