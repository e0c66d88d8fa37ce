#!/usr/bin/env bash
# Installs, builds and runs all tests. The unit tests under AddressSanitizer
# and UndefinedBehaviorSanitizer: scripts/sanitize.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j2)
