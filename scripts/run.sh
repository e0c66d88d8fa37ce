#!/usr/bin/env bash
# Installs, builds Lumikid with its bundled content, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display: running under Xvfb."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/lumikid" "$@"
fi
exec "$BUILD_DIR/lumikid" "$@"
