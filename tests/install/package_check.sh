#!/usr/bin/env bash
# Builds the Debian package with CPack and checks what a clean Debian 12
# needs from it: the libraries' packages, every QML module and font that
# scripts/install-deps.sh installs for the program, files under /usr owned
# by root, the program stripped, and nothing of the build or the tests.
#   package_check.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(find "$work" -maxdepth 1 -name 'lumikid_*.deb')
[[ -n $deb ]] || fail "no lumikid_*.deb: $(tail -3 "$work/cpack.log")"
dpkg-deb --field "$deb" Package Version Architecture Depends Section

depends=$(dpkg-deb --field "$deb" Depends)
needed=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6qml6 libqt6quick6 libsdl2-2.0-0
  libsndfile1 libpugixml1v5 libc6 libstdc++6)
# The QML modules and fonts are loaded at run time, where no linker sees them.
needed+=($(sed -n '/^PACKAGES=(/,/^)/p' "$source/scripts/install-deps.sh" | grep -oE '\b(qml6-module-[a-z0-9-]+|fonts-[a-z0-9-]+)'))
for package in "${needed[@]}"; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb --contents "$deb" > "$work/contents"
for path in ./usr/bin/lumikid ./usr/bin/lumikid-catalogue ./usr/lib/lumikid/liblumikid_activities.so \
    ./usr/share/lumikid/Data/DLL/DFS.dll ./usr/share/applications/ ./usr/share/metainfo/ ./usr/share/icons/hicolor/; do
  grep -qF " $path" "$work/contents" || fail "the package lacks $path"
done
outside=$(awk '{print $6}' "$work/contents" | grep -v '^\./usr/' | grep -v '^\./$' || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
others=$(awk '$2 != "root/root"' "$work/contents")
[[ -z $others ]] || fail "files not owned by root: $(echo "$others" | head -3)"
writable=$(awk '$1 ~ /^.....w|^........w/' "$work/contents")
[[ -z $writable ]] || fail "files writable by others than root: $(echo "$writable" | head -3)"
foreign='/Data/self(/|$)|/usr/bin/(test_|lumikid-bench|lumikid-content)'
grep -qE "$foreign" "$work/contents" &&
  fail "the package carries what is not the program's: $(grep -E "$foreign" "$work/contents" | head -3)"

dpkg-deb --extract "$deb" "$work/root"
file "$work/root/usr/bin/lumikid" | grep -q ', stripped' || fail "the program is not stripped"
echo "$(basename "$deb"): $(du -h "$deb" | cut -f1)"
