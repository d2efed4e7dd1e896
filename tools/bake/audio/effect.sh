#!/bin/bash
# effect.sh RECIPE OUTPUT: bakes a recipe, in which each line is the sox effect chain of one layer.

source "$(dirname "$0")/common.sh"
readonly recipe=$1 output=$2
# Square and sawtooth waves made at the final rate would alias.
readonly synthesis_rate=$((4 * sample_rate))

layers=()
while read -ra chain; do
  layer=$work/layer${#layers[@]}.wav
  sox -r $synthesis_rate -c 1 -n "$layer" "${chain[@]}"
  layers+=("$layer")
done < <(grep -vE '^\s*(#|$)' "$recipe")

sox --combine mix "${layers[@]}" "$work/mixed.wav" gain -6 highpass 30 rate $sample_rate
finish_effect "$work/mixed.wav" "$output"
