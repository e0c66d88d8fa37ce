#!/usr/bin/env bash
# Builds the unit test programs and the fuzz replays with AddressSanitizer
# and UndefinedBehaviorSanitizer in build-sanitize/ and runs them. Tests
# that need the content pack use the one the ordinary build made, so run
# scripts/build.sh first. Only the unit tests: the program, the benchmark
# and the package are not built here.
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

start=$(date +%s)
cmake -S . -B "$SANITIZE_DIR" -G Ninja -DLUMIKID_SANITIZE=ON -DLUMIKID_CONTENT_PACK="$pack" \
  -DCMAKE_BUILD_TYPE=Sanitize -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g1" >/dev/null
cmake --build "$SANITIZE_DIR" -j2 --target unit_tests
built=$(date +%s)
cd "$SANITIZE_DIR"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest -L unit --output-on-failure -j2
echo "sanitizer build: $((built - start)) s, tests: $(($(date +%s) - built)) s"
