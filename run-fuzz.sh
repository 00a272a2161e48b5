#!/usr/bin/env bash
# Fuzzes the app's outside inputs with libFuzzer: builds the fuzz preset (clang, ASan, UBSan),
# runs each harness for the given time (up to FUZZ_JOBS harnesses at once, default 4), merges
# the old and new inputs into the smallest set with all their coverage in
# tests/fuzz/corpus/<harness>/ and prints, per
# harness, the executions and the final coverage (cov: edges, ft: features). A crash, leak,
# hang or out-of-memory is kept under build/fuzz/runs/<harness>/; once fixed, its input goes
# into tests/fuzz/regressions/<harness>/ with a name that says what it was.
#   ./run-fuzz.sh [seconds-per-harness] [harness...]     (default 60 s, every harness)
set -euo pipefail
cd "$(dirname "$0")"
seconds=${1:-60}
shift || true
command -v clang++ >/dev/null || scripts/deps.sh clang libclang-rt-14-dev
scripts/deps.sh

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-4}"
bin=build/fuzz/tests/fuzz
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=($(ls "$bin" | sed -n 's/^fuzz_//p' | sort))

# The largest input worth trying for each kind of file; what a harness does not name gets 4 KB.
declare -A max_len=([image]=16384 [sound]=8192 [scene]=160000 [scene_check]=160000
  [template]=40000 [data_asset]=8192 [saved_data]=256 [settings]=8192 [script]=8192 [materials]=4096
  [catalogue]=16384)
# Finds larger than this stay out of the committed corpus, which holds the game's own files only
# in pieces (tests/fuzz/seed-corpora.sh); the whole files are read from here as further seeds.
keep_len=4096
declare -A whole_files=([scene]=content/scenes [scene_check]=content/scenes [template]=content/objects)
dict_of() {
  case $1 in
    script) echo tests/fuzz/script.dict ;;
    image | sound) ;;
    *) echo tests/fuzz/json.dict ;;
  esac
}

fuzz_one() {
  local h=$1 runs=build/fuzz/runs/$1
  rm -rf "$runs" && mkdir -p "$runs/new" "$runs/merged"
  local dict; dict=$(dict_of "$h")
  # New inputs land in the first folder; the committed corpus is read, not written.
  "$bin/fuzz_$h" "$runs/new" "tests/fuzz/corpus/$h" ${whole_files[$h]:-} \
    -max_total_time="$seconds" -max_len="${max_len[$h]:-4096}" -timeout=30 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$runs/" ${dict:+-dict=$dict} >"$runs/log" 2>&1 || true
  find "$runs/new" -type f -size +"$keep_len"c -delete
  # The smallest set of the old and new inputs that keeps all their coverage becomes the corpus.
  if "$bin/fuzz_$h" -merge=1 -max_len="$keep_len" -rss_limit_mb=2048 -timeout=30 \
    "$runs/merged" "tests/fuzz/corpus/$h" "$runs/new" >"$runs/merge.log" 2>&1; then
    rm -rf "tests/fuzz/corpus/$h" && mv "$runs/merged" "tests/fuzz/corpus/$h"
  fi
}

running=0
for h in "${harnesses[@]}"; do
  [ -x "$bin/fuzz_$h" ] || { echo "no harness $h (have: $(ls "$bin" | sed -n 's/^fuzz_//p' | xargs))"; exit 2; }
  mkdir -p "tests/fuzz/corpus/$h" "tests/fuzz/regressions/$h"
  echo "fuzzing $h for ${seconds}s"
  fuzz_one "$h" &
  running=$((running + 1))
  if [ "$running" -ge "${FUZZ_JOBS:-4}" ]; then wait -n; running=$((running - 1)); fi
done
wait

status=0
printf '\n%-12s %12s %8s %8s  %s\n' harness executions cov ft result
for h in "${harnesses[@]}"; do
  runs=build/fuzz/runs/$h
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$runs/log" | tail -1)
  last=$(grep -E '^#[0-9]+.*cov: ' "$runs/log" | tail -1)
  cov=$(sed -E 's/.*cov: ([0-9]+).*/\1/' <<<"$last")
  ft=$(sed -E 's/.*ft: ([0-9]+).*/\1/' <<<"$last")
  found=$(ls "$runs" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' || true)
  result=ok
  if [ -n "$found" ]; then result="FOUND: $(xargs <<<"$found") (see $runs/log)"; status=1; fi
  printf '%-12s %12s %8s %8s  %s\n' "$h" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$result"
done
echo "corpus: $(du -sh --apparent-size tests/fuzz/corpus | cut -f1) in tests/fuzz/corpus"
exit $status
