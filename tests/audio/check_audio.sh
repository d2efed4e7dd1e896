#!/bin/bash
# check_audio.sh ASSETS: measures the baked music and effects, prints the figures, and fails if a
# player would hear something wrong.

set -euo pipefail
export LC_ALL=C
cd "$1"

readonly tracks=(mBGM{1..11})
readonly long_effects=(sndFanfare sndLogoMusic sndRising)
readonly short_effects=(sndJump sndBlock sndKablume sndCrash sndCoin sndBreak sndPowerUp)
failed=0

# expect SUBJECT COMPLAINT CONDITION: the condition is an awk expression.
expect() {
  awk "BEGIN { exit !($3) }" && return
  echo "FAILED: $1 $2 ($3)"
  failed=1
}

# levels FILE [EFFECT...]: the peak and RMS levels in dB.
levels() {
  sox "$1" -n "${@:2}" stats 2>&1 |
    awk '/^(Pk|RMS) lev dB/ { printf "%s ", ($4 == "-inf" ? -999 : $4) } END { print "" }'
}

# seam FILE: the jump from the last sample to the first, as a multiple of the largest jump in the
# last 5 ms or of the codec's own noise. Around 1 or below, it is lost in the music.
seam() {
  { sox "$1" -t dat - trim -0.005; sox "$1" -t dat - trim 0 1s; } | awk '
    BEGIN { codec_noise = 0.005; largest = codec_noise }
    /^;/ { next }
    count++ {
      if (jump > largest) largest = jump
      jump = sqrt(($2 - left) ^ 2 + ($3 - right) ^ 2)
    }
    { left = $2; right = $3 }
    END { printf "%.2f\n", jump / largest }'
}

# measure NAME: sets file, seconds, peak and rms, and checks what holds for every sound.
measure() {
  local listed
  read -r _ file listed < <(grep "^$1 " sounds.txt) || { echo "FAILED: $1 is not listed"; exit 1; }
  seconds=$(soxi -D "$file")
  read -r peak rms < <(levels "$file")
  printf '%-13s %6.2f s  peak %6.2f dB  RMS %6.2f dB\n' "$1" "$seconds" "$peak" "$rms"
  expect "$1" "is listed with the wrong length" "($listed - 1000 * $seconds) ^ 2 < 1"
  expect "$1" "has the wrong sample rate" "$(soxi -r "$file") == 44100"
  expect "$1" "clips" "$peak < -1"
}

check_track() {
  local first last
  measure "$1"
  track_levels+=("$rms")
  read -r _ first < <(levels "$file" trim 0 0.002)
  read -r _ last < <(levels "$file" trim -0.05)
  expect "$1" "is too short or too long" "$seconds >= 45 && $seconds <= 80"
  expect "$1" "has a gap at its seam" "$first > $rms - 25 && $last > $rms - 25"
  expect "$1" "clicks at its seam" "$(seam "$file") < 2"
}

# check_effect NAME LONGEST_SECONDS
check_effect() {
  local attack
  measure "$1"
  read -r attack _ < <(levels "$file" trim 0 0.02)
  expect "$1" "is too short or too long" "$seconds > 0.05 && $seconds <= $2"
  expect "$1" "starts late" "$attack > $peak - 20"
  expect "$1" "is lost under the music" "$rms >= $loudest + 3"
}

track_levels=()
for name in "${tracks[@]}"; do check_track "$name"; done
quietest=$(printf '%s\n' "${track_levels[@]}" | sort -g | sed -n '1p')
loudest=$(printf '%s\n' "${track_levels[@]}" | sort -g | sed -n '$p')
expect "the music" "is uneven in level" "$loudest - ($quietest) <= 3"
expect "the music" "is over 8 MiB" "$(cat "${tracks[@]/%/.ogg}" | wc -c) < 8 * 2 ^ 20"

for name in "${short_effects[@]}"; do check_effect "$name" 1; done
for name in "${long_effects[@]}"; do check_effect "$name" 4; done
exit $failed
