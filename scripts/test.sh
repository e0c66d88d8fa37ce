#!/usr/bin/env bash
# Installs, builds and runs all tests, then the readers of outside files
# (Set.ini, catalogues, catalogue sources) on every kept fuzz input under
# AddressSanitizer and UndefinedBehaviorSanitizer. Every unit test under the
# sanitizers: scripts/sanitize.sh (long: it builds the program again).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2)
bash scripts/sanitize.sh --readers
