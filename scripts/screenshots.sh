#!/usr/bin/env bash
# Takes the pictures in packaging/screenshots/, which the README and the
# software-centre description show, from the tour of the built program.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
tour=$(mktemp -d)
trap 'rm -rf "$tour"' EXIT
xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD_DIR/lumikid" --tour "$tour" > /dev/null
take() { cp "$(find "$tour" -name "*-$1.png" | head -1)" "packaging/screenshots/$2.png"; }
mkdir -p packaging/screenshots
take TfrmMain main-menu
take Tfrmywtd chinese-menu
take Tfrmsxly maths-menu
take Tfrm_PubForm guessing-game
