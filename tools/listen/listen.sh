#!/usr/bin/env bash
# Listens to the content pack's English voices the way a machine can: each
# test phrase of phrases.txt (beside this script) is recognised by
# pocketsphinx against a grammar of the pack's English words, the test
# phrases and their sound-alikes, and measured (length, peak, silence at
# either end less what MP3 itself adds, samples at full scale). A yardstick for choosing a voice, not a
# test of the program: it is not part of the build or of ctest.
#
#   bash tools/listen/listen.sh [DATA]      DATA: a built pack, build/Data by default
#
# Needs sox with MP3 (libsox-fmt-mp3, a build dependency) and Debian's
# pocketsphinx with its US English model:
#   apt-get install pocketsphinx pocketsphinx-en-us
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=${1:-$here/../../build/Data}
model=/usr/share/pocketsphinx/model/en-us
dict=$model/cmudict-en-us.dict

if ! command -v pocketsphinx_continuous >/dev/null || [[ ! -d $model/en-us ]]; then
  echo "listen.sh needs pocketsphinx: apt-get install pocketsphinx pocketsphinx-en-us" >&2
  exit 2
fi
[[ -d $data/Sound ]] || { echo "listen.sh: no pack at $data (build the content first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lower case, punctuation gone but for apostrophes inside words, one space
# between words: how the recogniser spells what it heard.
spoken_form() {
  tr '[:upper:]' '[:lower:]' <<<"$1" | sed -E "s/[^a-z' -]+/ /g; s/(^| )'|'( |$)/ /g; s/-/ /g; s/ +/ /g; s/^ //; s/ $//"
}

in_dictionary() {
  local word
  for word in $1; do
    grep -q -m1 "^$word " "$dict" || return 1
  done
}

# The grammar: every test phrase and its sound-alikes, and every English word
# the pack speaks (Data/Sound/word/<word>.mp3) that the dictionary knows, but
# the letters' names: they sound like words ("b" like "bee", "c" like "sea").
declare -A alternatives=()
paths=() texts=()
while IFS=$'\t' read -r path text alikes || [[ -n $path ]]; do
  [[ -z $path || $path == \#* ]] && continue
  expected=$(spoken_form "$text")
  in_dictionary "$expected" || { echo "listen.sh: \"$text\" has a word the recogniser's dictionary lacks" >&2; exit 2; }
  paths+=("$path") texts+=("$expected")
  alternatives[$expected]=1
  IFS='|' read -ra others <<<"${alikes:-}"
  for other in "${others[@]}"; do
    other=$(spoken_form "$other")
    [[ -n $other ]] && in_dictionary "$other" && alternatives[$other]=1
  done
done <"$here/phrases.txt"
skipped=0
for file in "$data"/Sound/word/*.mp3; do
  word=$(spoken_form "$(basename "$file" .mp3)")
  [[ $word =~ [a-z] && ${#word} -gt 1 ]] || continue
  if in_dictionary "$word"; then alternatives[$word]=1; else skipped=$((skipped + 1)); fi
done
{
  echo "#JSGF V1.0;"
  echo "grammar pack;"
  printf 'public <said> = %s;\n' "$(printf '%s\n' "${!alternatives[@]}" | sort | paste -sd'|' | sed 's/|/ | /g')"
} >"$work/pack.jsgf"
echo "grammar: ${#alternatives[@]} phrases and words ($skipped pack words not in the dictionary left out)"

# seconds of the file, and the seconds before its first and after its last
# sample above -40 dB.
length() { soxi -D "$1"; }
quiet_ends() {
  local total lead tail
  total=$(length "$1")
  sox -V1 "$1" "$work/lead.wav" silence 1 0.001 -40d
  sox -V1 "$1" "$work/tail.wav" reverse silence 1 0.001 -40d
  lead=$(awk -v a="$total" -v b="$(length "$work/lead.wav")" 'BEGIN { printf "%.3f", a - b }')
  tail=$(awk -v a="$total" -v b="$(length "$work/tail.wav")" 'BEGIN { printf "%.3f", a - b }')
  echo "$lead $tail"
}

# MP3 adds silence of its own (the encoder's delay and the padding of its
# last frame): measured on a tone encoded as the pack encodes voices, at the
# voice's rate, and taken off.
declare -A codec=()
codec_ends() {  # sets codec_lead and codec_tail
  local rate=$1
  if [[ -z ${codec[$rate]:-} ]]; then
    sox -V1 -n -r "$rate" -c 1 -b 16 "$work/tone.wav" synth 0.5 sine 440 gain -3
    lame --quiet -V 6 "$work/tone.wav" "$work/tone.mp3"
    sox -V1 "$work/tone.mp3" -c 1 -b 16 "$work/tone-heard.wav"
    codec[$rate]=$(quiet_ends "$work/tone-heard.wav")
  fi
  read -r codec_lead codec_tail <<<"${codec[$rate]}"
}

recognised=0 count=0 quiet=0 clipped=0
printf '%-4s %-38s %-38s %6s %7s %6s %6s %5s\n' ok said heard seconds peakdB lead tail full
for i in "${!paths[@]}"; do
  file=$data/${paths[$i]}
  count=$((count + 1))
  if [[ ! -f $file ]]; then
    printf '%-4s %-38s %s\n' "--" "${texts[$i]}" "missing: ${paths[$i]}"
    continue
  fi
  sox -V1 "$file" -c 1 -b 16 "$work/voice.wav"
  sox -V1 "$work/voice.wav" -r 16000 "$work/16k.wav"
  heard=$(pocketsphinx_continuous -hmm "$model/en-us" -dict "$dict" -jsgf "$work/pack.jsgf" \
            -infile "$work/16k.wav" -logfn /dev/null 2>/dev/null | paste -sd' ' | sed 's/ *$//')
  ok=no
  [[ $heard == "${texts[$i]}" ]] && { ok=yes; recognised=$((recognised + 1)); }
  read -r peak fullcount < <(sox "$work/voice.wav" -n stats 2>&1 | awk '/^Pk lev dB/ { p = $4 } /^Pk count/ { c = $3 } END { print p, c }')
  full=0
  awk -v p="$peak" 'BEGIN { exit !(p >= -0.005) }' && full=$fullcount
  [[ $full != 0 ]] && clipped=$((clipped + 1))
  read -r lead tail < <(quiet_ends "$work/voice.wav")
  if [[ $file == *.mp3 ]]; then
    codec_ends "$(soxi -r "$work/voice.wav")"
    lead=$(awk -v a="$lead" -v b="$codec_lead" 'BEGIN { d = a - b; printf "%.3f", (d > 0 ? d : 0) }')
    tail=$(awk -v a="$tail" -v b="$codec_tail" 'BEGIN { d = a - b; printf "%.3f", (d > 0 ? d : 0) }')
  fi
  awk -v l="$lead" -v t="$tail" 'BEGIN { exit !(l > 0.1 || t > 0.2) }' && quiet=$((quiet + 1))
  printf '%-4s %-38s %-38s %6.2f %7s %6s %6s %5s\n' "$ok" "${texts[$i]:0:38}" "${heard:0:38}" "$(length "$work/voice.wav")" \
    "$peak" "$lead" "$tail" "$full"
done
echo "recognised $recognised of $count; $quiet with more than 0.1 s of silence before or 0.2 s after; $clipped reaching full scale"
