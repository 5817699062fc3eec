#pragma once

// The game's noises: sound effects, spoken card names and the menu melody.
// Everything here runs on the game thread; without a sound device it all
// plays silently and never holds the game up.

#include <QString>
#include <functional>
#include <string_view>

#include "CardCode.h"
#include "TextCatalogue.h"

namespace vantor {

// The "Sound" and "Music" options, both on until the settings say otherwise.
// Setting them plays or stops nothing by itself.
void SetSoundOn(bool on);
bool SoundOn();
void SetMusicOn(bool on);
bool MusicOn();

// Plays the built-in effect of that name ("WHodsDo", "WDing_1", ...) unless
// sound is off; with wait, returns when it has ended. Unknown names play nothing.
void PlaySoundEffect(std::string_view name, bool wait);

// Speaks the card's name in the current language from the voice pack
// "QelCVoice3.dll" (the program's folder, else its parent), in the background
// and whether sound is on or not: the player asked for it. False when the pack
// or the recording is missing.
bool SpeakCard(CardCode card);
// The recording's name in the pack: card picture name + "Voice" + language,
// e.g. "Pi5AVoiceKor". Empty for an empty slot.
QString VoiceName(CardCode card, LangIndex language);

// At start-up: writes the melody file (MelodyFile()), opens it, and starts it
// when music is on; "Can`t create music file!" when it cannot be written, and
// the melody then stays silent. `musicScreenUp` says whether the start or the
// menu screen is up: only there does the melody loop (MelodyRestartCheck runs
// every 55 ms from then on).
void PrepareMelody(std::function<bool()> musicScreenUp);
// Starts or stops the melody at once: a hand dealt, the "Music" option, the
// radio. Does nothing when the melody file could not be written or played.
void PlayMelody(bool on);
// Starts the melody again when it has stopped, music is on and the start or
// menu screen is up.
void MelodyRestartCheck();
// The melody file "temp85_25.mid" in a folder private to the user:
// $XDG_RUNTIME_DIR, else one made in the temporary folder for this run.
QString MelodyFile();
// Deletes the melody file; the settings do it when they are written.
void RemoveMelodyFile();

// At close: stops the melody and lets the sound device go.
void CloseAudio();

}  // namespace vantor
