# What the audio baking scripts share. Sourced, not run.

set -euo pipefail
export LC_ALL=C
# Seeded noise and no dither, so that the same source always gives the same bytes.
export SOX_OPTS="-R -D -V1"

readonly sample_rate=44100
# Levels, in dB below full scale.
readonly music_rms=-23 effect_rms=-17 peak_ceiling=-2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# compile_score SCORE MIDI: abc2midi reports success whatever it finds, so its words are read.
compile_score() {
  local report
  if ! report=$(abc2midi "$1" -o "$2" 2>&1) || grep -qiE 'warning|error' <<<"$report"; then
    echo "$1: $report" >&2
    return 1
  fi
}

# play_midi MIDI SOUNDFONT WAV: the performance, with the ring of its last notes.
play_midi() {
  # Loading only the instruments in use is what makes this quick.
  fluidsynth -niq -r $sample_rate -g 0.3 -O float -T wav -F "$3" \
    -o synth.dynamic-sample-loading=1 -o synth.chorus.active=0 \
    -o synth.reverb.room-size=0.62 -o synth.reverb.damp=0.35 \
    -o synth.reverb.width=0.9 -o synth.reverb.level=0.7 "$2" "$1"
}

# gain_to RMS WAV: the gain in dB that brings WAV to that level, or as near as its peak allows.
gain_to() {
  sox "$2" -n stats 2>&1 | awk -v rms="$1" -v ceiling=$peak_ceiling '
    /^Pk lev dB/ { headroom = ceiling - $4 }
    /^RMS lev dB/ { wanted = rms - $4 }
    END { print (wanted < headroom ? wanted : headroom) }'
}

# finish_effect WAV OUTPUT: cuts the silence off both ends and sets the level of an effect.
finish_effect() {
  sox "$1" "$work/cut.wav" gain -n -1 silence 1 1s -50d \
    reverse silence 1 1s -48d fade t 0.01 reverse
  sox "$work/cut.wav" -b 16 -e signed "$2" gain "$(gain_to $effect_rms "$work/cut.wav")"
}
