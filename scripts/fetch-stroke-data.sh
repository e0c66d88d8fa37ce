#!/usr/bin/env bash
# Fetches the stroke data of Chinese characters that the character movies
# are made from: the npm package hanzi-writer-data at a pinned version,
# checked against the integrity recorded here, unpacked into
# DIR/hanzi-writer-data (one <character>.json a character, and the package's
# licence, ARPHICPL.TXT). The content build runs it; npm comes from
# scripts/install-deps.sh.
#   scripts/fetch-stroke-data.sh DIR
set -euo pipefail
package=hanzi-writer-data
version=2.0.1
integrity=sha512-nbQwM+MaryGoq7pBMIZLCd3lFq03nXuJuwku1+6UbjL58uU+9OULVcMkoNvNuJSoIV7f1bbPRfD4D/LQa5S7qg==

dest=${1:?usage: fetch-stroke-data.sh DIR}
command -v npm >/dev/null || { echo "fetch-stroke-data: npm is missing; run scripts/install-deps.sh" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent --json --ignore-scripts "$package@$version" > pack.json)
got=$(grep -o '"integrity": *"[^"]*"' "$work/pack.json" | head -1 | sed 's/.*"\(sha[^"]*\)"/\1/')
if [[ "$got" != "$integrity" ]]; then
  echo "fetch-stroke-data: $package@$version has integrity $got, expected $integrity" >&2
  exit 1
fi
mkdir -p "$work/unpacked"
tar -xzf "$work/$package-$version.tgz" -C "$work/unpacked"
mkdir -p "$dest"
rm -rf "${dest:?}/$package"
mv "$work/unpacked/package" "$dest/$package"
