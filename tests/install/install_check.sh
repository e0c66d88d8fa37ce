#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a distribution would, and
# runs the installed program from a working folder elsewhere, with the
# installed Data read-only: it must find its libraries and its Data relative
# to itself, paint the main menu, keep the child's settings in her own
# configuration folder and write nothing into the installed tree.
#   install_check.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log" ||
  fail "cmake --install failed: $(tail -3 "$work/install.log")"

# What a desktop expects, where it expects it.
for path in bin/lumikid bin/lumikid-catalogue lib/lumikid/liblumikid_platform.so \
    share/lumikid/Data/DLL/DFS.dll share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -e $prefix/$path ]] || fail "not installed: $path"
done
[[ ! -e $prefix/share/lumikid/Data/self ]] || fail "the build's Data/self was installed"
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[[ -x $prefix/bin/${exec_line#Exec=} ]] || fail "the menu entry runs '${exec_line#Exec=}', which is not in bin"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the menu entry names another icon"

# The libraries are found relative to the program, never in the build folder.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
[[ $(runpath "$prefix/bin/lumikid") == '$ORIGIN/../lib/lumikid' ]] ||
  fail "bin/lumikid searches its libraries in '$(runpath "$prefix/bin/lumikid")'"
for library in "$prefix"/lib/lumikid/*.so; do
  [[ $(runpath "$library") == '$ORIGIN' ]] || fail "$(basename "$library") searches in '$(runpath "$library")'"
done

chmod -R a-w "$prefix/share/lumikid"
mkdir "$work/elsewhere" "$work/home"
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@\n' | sort); }
snapshot > "$work/before"
run() {
  (cd "$work/elsewhere" &&
    env -u LD_LIBRARY_PATH HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
      timeout 120 "$@")
}

# Under a real X server, the way a parent starts it.
run xvfb-run -a -s "-screen 0 1280x800x24" "$prefix/bin/lumikid" --exit-when-painted \
  > "$work/painted" 2> "$work/err" || fail "the installed program failed: $(tail -3 "$work/err")"
grep -q '^painted [0-9]' "$work/painted" || fail "the main menu was not painted: $(cat "$work/painted")"

# The settings window saves; its sounds come from the installed pack.
printf '%s\n' 'command btnset' 'advance 100' 'click btnSave' 'advance 100' sounds quit |
  QT_QPA_PLATFORM=offscreen run "$prefix/bin/lumikid" --automation --virtual-clock > "$work/out" 2> "$work/err" ||
  fail "the installed program failed under automation: $(tail -3 "$work/err")"
grep -q '^error' "$work/out" && fail "a command was refused: $(grep '^error' "$work/out" | head -1)"
grep -q '^found' "$work/out" || fail "no sound was found in the installed Data: $(cat "$work/out")"
grep -q '^missing' "$work/out" && fail "sounds missing from the installed Data: $(grep '^missing' "$work/out" | head -3)"
grep -q '^bFullScreen=' "$work/home/.config/Lumikid/Set.ini" 2>/dev/null ||
  fail "the settings were not saved in the user's configuration folder"

snapshot > "$work/after"
diff "$work/before" "$work/after" > "$work/changed" || fail "the program wrote into the installed tree: $(head -5 "$work/changed")"
echo "installed, painted, settings in ~/.config, installed tree untouched"
