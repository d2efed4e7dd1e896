#!/bin/bash
# jingle.sh SCORE OUTPUT SOUNDFONT: bakes an ABC score into an effect that plays once.

source "$(dirname "$0")/common.sh"
readonly score=$1 output=$2 soundfont=$3

compile_score "$score" "$work/score.mid"
play_midi "$work/score.mid" "$soundfont" "$work/played.wav"
finish_effect "$work/played.wav" "$output"
