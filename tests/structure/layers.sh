#!/usr/bin/env bash
# Each folder of src/ includes only itself and the folders it uses, as
# src/CMakeLists.txt names them (and what those use in turn): the linker
# catches calls across a wrong edge, this catches headers alone.
set -euo pipefail
src=$1
declare -A uses
while read -r name rest; do
  uses[$name]=$(sed -n 's/.*USES \([^)]*\).*/\1/p' <<< "$rest" | sed 's/ EXTERNALS.*//; s/ EXCLUDE.*//')
done < <(tr '\n' ' ' < "$src/CMakeLists.txt" | grep -o 'lumikid_layer([^)]*)' | sed 's/^lumikid_layer(\([a-z]*\)\(.*\))$/\1 \2/')
reach() {  # the folders a folder may include, itself among them
  local seen=" $1 " queue=("$1") next
  while ((${#queue[@]})); do
    next=${queue[0]}; queue=("${queue[@]:1}")
    for used in ${uses[$next]:-}; do
      used=${used%_tables}
      [[ $seen == *" $used "* ]] || { seen+="$used "; queue+=("$used"); }
    done
  done
  echo "$seen"
}
failed=0
for folder in "${!uses[@]}"; do
  allowed=$(reach "$folder")
  while IFS=: read -r file line include; do
    target=$(sed -n 's/^#include "\([a-z]*\)\/.*/\1/p' <<< "$include")
    [[ -z $target || $allowed == *" $target "* ]] && continue
    echo "FAIL: $file:$line includes $target/, which $folder does not use"
    failed=1
  done < <(grep -Hn '^#include "[a-z]*/' "$src/$folder"/*.cpp "$src/$folder"/*.h 2>/dev/null || true)
done
((failed == 0)) && echo "layers: every include stays within what its folder uses"
exit $failed
