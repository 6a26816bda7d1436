#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the seven sound files of ZORBIN into assets/sounds/:
#   SEIKAI.WAV    correct answer: a short rising two-note chime
#   MACHIGAE.WAV  wrong answer: a soft, low, falling two-tone buzz
#   MANTEN.WAV    perfect score: a small fanfare and the voice "まんてん！"
#   YOKUDEKI.WAV  good score: a cheerful marimba run and "よくできました"
#   SONOCHOU.WAV  fair score: a bouncy two-note call and "そのちょうし"
#   MOTTOGAN.WAV  low score: a rising, encouraging run, "もっとがんばろう" and a bright ping
#   BYEBYE.WAV    farewell: gentle falling chimes, "ばいばい、またね" and a last soft chime
#
# Everything is made from nothing with sox (tones) and espeak-ng (the Japanese voice), so the
# files can be remade on any machine that has the two packages:
#   apt-get install sox espeak-ng
# Usage: tools/make-sounds.sh [FOLDER]   (default assets/sounds). With ZORBIN_NO_VOICE=1 the
# grade and farewell sounds are made of tones only; ZORBIN_VOICE picks another espeak-ng
# voice (default ja+f4, a higher, friendlier Japanese voice). The output is the same on every
# run (sox -R), so a remade file differs only when the recipe below has changed.
#
# Every file is a RIFF WAV with only a "fmt " and a "data" chunk: 16-bit signed PCM, mono,
# 22050 Hz, peak at -3 dBFS, a short fade at both ends so that it neither starts nor stops
# with a click, and shorter than 3 seconds. The script checks the format, the chunks and the
# length of each file it writes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out_dir=${1:-$root/assets/sounds}
rate=22050
voice=${ZORBIN_VOICE:-ja+f4}
no_voice=${ZORBIN_NO_VOICE:-0}

for tool in sox soxi; do
  command -v "$tool" >/dev/null || { echo "make-sounds: $tool is missing (apt-get install sox)" >&2; exit 1; }
done
if [[ "$no_voice" != 1 ]] && ! command -v espeak-ng >/dev/null; then
  echo "make-sounds: espeak-ng is missing (apt-get install espeak-ng), or set ZORBIN_NO_VOICE=1" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out_dir"

# Note frequencies in Hz (equal temperament, A4 = 440).
declare -A hz=(
  [F#3]=185.00 [Bb3]=233.08 [G4]=392.00 [C5]=523.25 [D5]=587.33 [E5]=659.26 [F5]=698.46
  [G5]=783.99 [A5]=880.00 [B5]=987.77 [C6]=1046.50 [D6]=1174.66 [E6]=1318.51 [G6]=1567.98
  [C7]=2093.00 [E7]=2637.02
)

# Every piece is written as 32-bit float, so that nothing clips before the last step.
float=(-r "$rate" -c 1 -e floating-point -b 32)
piece() { mktemp -p "$work" --suffix=.wav piece-XXXXXX; }
# calc EXPRESSION: arithmetic on times and frequencies.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# bell NOTE START LENGTH LEVEL: a chime, a few partials that die away.
bell() {
  local f=${hz[$1]} start=$2 len=$3 level=$4 file
  file=$(piece)
  sox -R -r "$rate" -c 4 -n "${float[@]}" "$file" synth "$len" sine "$f" sine "$(calc "$f * 2")" \
    sine "$(calc "$f * 3")" sine "$(calc "$f * 4.2")" \
    remix 1v0.62,2v0.22,3v0.09,4v0.05 vol 0.4 \
    fade t 0.004 -0 "$len" fade t 0 -0 "$len" vol "$level" pad "$start"
  echo "$file"
}

# pluck NOTE START LENGTH LEVEL: a soft wooden marimba-like note.
pluck() {
  local f=${hz[$1]} start=$2 len=$3 level=$4 file
  file=$(piece)
  sox -R -r "$rate" -c 4 -n "${float[@]}" "$file" synth "$len" sine "$f" sine "$(calc "$f * 4")" \
    remix 1v0.85,2v0.12 vol 0.4 fade q 0.003 -0 "$len" fade l 0 -0 "$len" \
    vol "$level" pad "$start"
  echo "$file"
}

# horn NOTE START LENGTH LEVEL: a round brass-like note for the fanfare.
horn() {
  local f=${hz[$1]} start=$2 len=$3 level=$4 file
  file=$(piece)
  sox -R -r "$rate" -c 4 -n "${float[@]}" "$file" synth "$len" sawtooth "$f" sine "$f" remix 1v0.45,2v0.55 vol 0.4 \
    lowpass 2200 lowpass 2200 tremolo 6 12 fade h 0.025 -0 "$(calc "$len * 0.6")" \
    vol "$level" pad "$start"
  echo "$file"
}

# buzz NOTE START LENGTH LEVEL: a low hum, filtered soft so that it is not harsh.
buzz() {
  local f=${hz[$1]} start=$2 len=$3 level=$4 file
  file=$(piece)
  sox -R -r "$rate" -c 4 -n "${float[@]}" "$file" synth "$len" square "$f" sine "$f" remix 1v0.3,2v0.7 vol 0.4 \
    lowpass 600 lowpass 600 tremolo 22 25 fade h 0.03 -0 "$(calc "$len * 0.5")" fade t 0 -0 "$len" vol "$level" pad "$start"
  echo "$file"
}

# speak TEXT START LEVEL: the Japanese voice, trimmed of its silence, a little warmer and
# with a small room around it.
speak() {
  local text=$1 start=$2 level=$3 raw file
  raw=$(piece)
  file=$(piece)
  espeak-ng -v "$voice" -p 62 -s 135 -w "$raw" "$text"
  sox -R "$raw" "${float[@]}" "$file" \
    silence 1 0.005 0.4% reverse silence 1 0.005 0.4% reverse gain -8 \
    highpass 110 lowpass 6500 equalizer 3000 1.5q -2 bass +2 reverb 18 40 30 \
    gain -n -1 vol "$level" pad "$start"
  echo "$file"
}

# finish NAME PIECE...: mixes the pieces and writes the finished file.
finish() {
  local name=$1 mixed=$work/mix-$1.wav target=$out_dir/$1
  shift
  # Mixing scales each piece by 1/n, so the sum cannot clip; the level is set at the end.
  if [[ $# -eq 1 ]]; then
    sox -R "$1" "$mixed"
  else
    sox -R -m "$@" "$mixed"
  fi
  rm -f "$target"
  sox -R "$mixed" -b 16 -c 1 -r "$rate" -e signed-integer "$target" \
    fade q 0.003 -0 0.06 gain -n -3
  check "$target"
}

# check FILE: the file is RIFF/WAVE with "fmt " (16 bytes, PCM, mono, 22050 Hz, 16-bit)
# followed at once by "data", which runs to the end of the file, and it lasts under 3 s.
check() {
  local file=$1 size header
  size=$(stat -c %s "$file")
  header=$(od -A n -t x1 -N 44 -v "$file" | tr -d ' \n')
  local want_fmt=52494646 want_wave=57415645666d742010000000010001002256000044ac00000200100064617461
  [[ ${header:0:8} == "$want_fmt" && ${header:16:64} == "$want_wave" ]] ||
    { echo "make-sounds: $file has an unexpected header: $header" >&2; exit 1; }
  local data_len
  data_len=$(od -A n -t u4 -j 40 -N 4 "$file" | tr -d ' ')
  [[ $((data_len + 44)) -eq $size ]] ||
    { echo "make-sounds: $file has chunks after its data" >&2; exit 1; }
  local seconds
  seconds=$(soxi -D "$file")
  awk -v s="$seconds" 'BEGIN { exit !(s > 0.2 && s < 3.0) }' ||
    { echo "make-sounds: $file lasts $seconds s" >&2; exit 1; }
  printf '%-14s %5.2f s\n' "$(basename "$file")" "$seconds"
}

# Correct answer: A5 then E6, the second note ringing on.
finish SEIKAI.WAV \
  "$(bell A5 0 0.22 0.8)" \
  "$(bell E6 0.085 0.315 1.0)"

# Wrong answer: a soft "bu-bu" falling from B-flat to F-sharp, low and rounded.
finish MACHIGAE.WAV \
  "$(buzz Bb3 0 0.2 0.9)" \
  "$(buzz F#3 0.2 0.3 1.0)"

# Perfect score: a four-note call, a ringing C major chord with a sparkle, then the voice.
pieces=(
  "$(horn G4 0.00 0.13 0.8)" "$(horn C5 0.11 0.13 0.8)" "$(horn E5 0.22 0.13 0.8)"
  "$(horn G5 0.33 0.75 0.7)" "$(horn E5 0.33 0.75 0.55)" "$(horn C5 0.33 0.75 0.55)"
  "$(horn C6 0.33 0.75 0.45)"
  "$(bell C7 0.36 0.5 0.25)" "$(bell E7 0.46 0.45 0.18)"
)
if [[ "$no_voice" == 1 ]]; then
  pieces+=("$(bell G6 1.10 0.5 0.4)" "$(bell C7 1.22 0.6 0.35)")
else
  pieces+=("$(speak "まんてん！" 1.05 0.5)")
fi
finish MANTEN.WAV "${pieces[@]}"

# Good score: a quick marimba run up to a chime, then the voice.
pieces=(
  "$(pluck G5 0.00 0.25 0.6)" "$(pluck C6 0.10 0.25 0.6)" "$(pluck E6 0.20 0.25 0.6)"
  "$(bell G6 0.30 0.45 0.45)"
)
if [[ "$no_voice" == 1 ]]; then
  pieces+=("$(pluck E6 0.55 0.2 0.5)" "$(bell C7 0.65 0.6 0.4)")
else
  pieces+=("$(speak "よくできました" 0.55 0.5)")
fi
finish YOKUDEKI.WAV "${pieces[@]}"

# Fair score: a bouncy "ta-dan", then the voice.
pieces=("$(pluck E5 0.00 0.2 0.7)" "$(pluck G5 0.13 0.3 0.8)")
if [[ "$no_voice" == 1 ]]; then
  pieces+=("$(pluck E5 0.40 0.2 0.7)" "$(pluck G5 0.53 0.2 0.8)" "$(bell C6 0.66 0.5 0.5)")
else
  pieces+=("$(speak "そのちょうし" 0.38 0.5)")
fi
finish SONOCHOU.WAV "${pieces[@]}"

# Low score, said with a smile: a rising run, the voice, and a bright ping upwards at the end.
pieces=("$(pluck C5 0.00 0.22 0.6)" "$(pluck E5 0.11 0.22 0.6)" "$(pluck G5 0.22 0.3 0.6)")
if [[ "$no_voice" == 1 ]]; then
  pieces+=("$(pluck C6 0.33 0.35 0.6)")
else
  voice_piece=$(speak "もっとがんばろう" 0.45 0.5)
  end=$(soxi -D "$voice_piece")
  pieces+=("$voice_piece" "$(pluck G5 "$end" 0.2 0.45)"
           "$(bell C6 "$(calc "$end + 0.1")" 0.45 0.45)")
fi
finish MOTTOGAN.WAV "${pieces[@]}"

# Farewell: three gentle chimes falling to C, the voice, and one last soft chime.
pieces=("$(bell G5 0.00 0.4 0.5)" "$(bell E5 0.15 0.4 0.5)" "$(bell C5 0.30 0.5 0.55)")
if [[ "$no_voice" == 1 ]]; then
  pieces+=("$(bell G5 0.70 0.35 0.35)" "$(bell C6 0.85 0.6 0.45)")
else
  voice_piece=$(speak "ばいばい、またね" 0.55 0.5)
  end=$(soxi -D "$voice_piece")
  pieces+=("$voice_piece" "$(bell C6 "$(calc "$end + 0.02")" 0.55 0.4)")
fi
finish BYEBYE.WAV "${pieces[@]}"
