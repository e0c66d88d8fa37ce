#!/usr/bin/env bash
# Installs what is missing, builds Lumikid and makes its Debian package,
# build/lumikid_VERSION_ARCH.deb (install it with: sudo apt install ./build/lumikid_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cd "$BUILD_DIR"
cpack -G DEB
