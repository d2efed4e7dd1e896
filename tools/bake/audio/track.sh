#!/bin/bash
# track.sh SCORE OUTPUT SOUNDFONT: bakes an ABC score into an Ogg file that loops without a seam.

source "$(dirname "$0")/common.sh"
readonly score=$1 output=$2 soundfont=$3
readonly vorbis_quality=1.7

# loop_samples MIDI: where the last bar line falls. Fails if the voices differ in length.
loop_samples() {
  mftext "$1" | awk -F= -v rate=$sample_rate -v score="$score" '
    function refuse(why) { print score ": " why > "/dev/stderr"; refused = 1; exit 1 }
    /^Header/ { ticks_per_eighth = $NF / 2 }
    /Tempo, microseconds/ {
      if (seconds_per_eighth) refuse("a track keeps one tempo")
      seconds_per_eighth = $NF / 2e6
    }
    /Track start/ { has_notes = 0 }
    /Note on/ { has_notes = 1 }
    /end of track/ && has_notes {
      # abc2midi ends each voice a few ticks after its bar line.
      eighths = int($2 / ticks_per_eighth + 0.5)
      if (loop && eighths != loop) refuse("voices of " loop " and " eighths " eighth notes")
      loop = eighths
    }
    END { if (!refused) printf "%d\n", loop * seconds_per_eighth * rate + 0.5 }'
}

compile_score "$score" "$work/score.mid"
samples=$(loop_samples "$work/score.mid")
play_midi "$work/score.mid" "$soundfont" "$work/played.wav"

# What rings on past the last bar line is mixed into the start, where the repeat would hear it.
sox "$work/played.wav" "$work/tail.wav" trim "${samples}s" fade t 0 -0 0.5
sox -m -v 1 "$work/played.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${samples}s"
sox "$work/loop.wav" -C $vorbis_quality "$output" gain "$(gain_to $music_rms "$work/loop.wav")"
