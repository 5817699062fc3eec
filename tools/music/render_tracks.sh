#!/usr/bin/env bash
# render_tracks.sh MIDI_FOLDER OUTPUT_FOLDER SOUND_FONT: renders every MIDI file
# with FluidSynth (no audio device: straight to a file) and encodes it as MP3
# with lame, under the same name.
set -euo pipefail
midi=$1 out=$2 font=$3
mkdir -p "$out"
for song in "$midi"/*.mid; do
  name=$(basename "$song" .mid)
  fluidsynth -ni -q -g 1.2 -r 44100 -T wav -F "$midi/$name.wav" "$font" "$song" >/dev/null
  lame --quiet -b 128 "$midi/$name.wav" "$out/$name.mp3.part"
  mv "$out/$name.mp3.part" "$out/$name.mp3"
  rm -f "$midi/$name.wav"
done
