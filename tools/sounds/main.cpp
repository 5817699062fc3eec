// vantor-sounds OUTPUT_FOLDER: writes the table's sound effects ("WHodsDo.wav",
// ...) and the menu melody "MidiSong.mid", all made here, nothing sampled.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "Effects.h"
#include "MelodyScore.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
  using namespace vantor::sounds;
  if (argc != 2) {
    std::cerr << "usage: vantor-sounds OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const Effect& effect : Effects()) {
    const auto file = folder / (std::string(effect.Name) + ".wav");
    if (!WriteWav(file, effect.Make())) {
      std::cerr << "cannot write " << file << "\n";
      return 1;
    }
  }
  const std::string song = MidiSong();
  std::ofstream midi(folder / "MidiSong.mid", std::ios::binary);
  midi.write(song.data(), static_cast<std::streamsize>(song.size()));
  if (!midi) {
    std::cerr << "cannot write " << (folder / "MidiSong.mid") << "\n";
    return 1;
  }
  return 0;
}
