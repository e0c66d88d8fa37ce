#!/usr/bin/env bash
# Fuzzes each target for SECONDS (default 60) with clang's libFuzzer in
# build-fuzz/, starting from the kept corpus. An input that breaks a
# property is saved in fuzz/reproducers/TARGET/: commit it, and the
# ordinary test run replays it from then on.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
targets=(settings_edit catalogue_reader catalogue_source)
(($# > 1)) && targets=("${@:2}")
command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is needed (apt-get install clang libclang-rt-dev)" >&2; exit 1; }

CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DLUMIKID_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$FUZZ_DIR" -j2 --target "${targets[@]/#/fuzz_}"

# Qt and the system libraries keep memory until exit on purpose.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for target in "${targets[@]}"; do
  corpus="$FUZZ_DIR/corpus/$target"
  reproducers="fuzz/reproducers/$target"
  mkdir -p "$corpus" "$reproducers"
  log="$FUZZ_DIR/$target.log"
  echo "== $target: $seconds s"
  if ! "$FUZZ_DIR/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$reproducers/" \
      -dict=fuzz/dictionaries/$target.dict "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    failed=1
    grep -E "property failed|ERROR:|SUMMARY|Test unit written" "$log" || tail -20 "$log"
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$log" | sed "s/^/   /"
done
exit $failed
