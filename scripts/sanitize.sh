#!/usr/bin/env bash
# Builds test programs with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs them. Tests that need the content pack use the
# one the ordinary build made, so run scripts/build.sh first. The program,
# the benchmark and the package are not built here.
#   scripts/sanitize.sh            every unit test program (long: it builds
#                                  the whole program again)
#   scripts/sanitize.sh --readers  the readers of outside files (Set.ini,
#                                  catalogues, catalogue sources) on every
#                                  kept fuzz input; what the test run does
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
SANITIZE_DIR=${SANITIZE_DIR:-build-sanitize}
pack=$(cd "$BUILD_DIR" && pwd)/Data
[[ -d "$pack" ]] || { echo "sanitize.sh: no content pack in $pack: run scripts/build.sh first" >&2; exit 1; }

# Qt and the system libraries keep memory until exit on purpose: leaks are
# not looked for. Any other report fails the test that made it.
export ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets=(unit_tests)
tests=(-L unit)
if [[ ${1:-} == --readers ]]; then
  targets=(fuzz_replay_settings_edit fuzz_replay_catalogue_reader fuzz_replay_catalogue_source)
  tests=(-R '^fuzz_replay_')
fi

start=$(date +%s)
cmake -S . -B "$SANITIZE_DIR" -G Ninja -DLUMIKID_SANITIZE=ON -DLUMIKID_CONTENT_PACK="$pack" \
  -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" >/dev/null
cmake --build "$SANITIZE_DIR" -j2 --target "${targets[@]}"
built=$(date +%s)
cd "$SANITIZE_DIR"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest "${tests[@]}" --output-on-failure -j2
echo "sanitizer build: $((built - start)) s, tests: $(($(date +%s) - built)) s"
