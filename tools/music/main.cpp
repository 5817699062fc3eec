// vantor-music OUTPUT_FOLDER: composes the tracks of the online music player
// and writes each as a standard MIDI file named after its playlist line
// ("Vantor_Band~Harbour_Lights.mid"); the build renders them to MP3.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Arrangement.h"
#include "Pieces.h"

int main(int argc, char** argv) {
  using namespace vantor::music;
  if (argc != 2) {
    std::cerr << "usage: vantor-music OUTPUT_FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  try {
    for (const Piece& piece : Pieces()) {
      const auto file = folder / std::filesystem::path(piece.File).replace_extension(".mid");
      const std::string midi = PieceMidi(piece);
      std::ofstream out(file, std::ios::binary);
      out.write(midi.data(), static_cast<std::streamsize>(midi.size()));
      if (!out) {
        std::cerr << "cannot write " << file << "\n";
        return 1;
      }
    }
  } catch (const std::invalid_argument& error) {
    std::cerr << "bad score: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
