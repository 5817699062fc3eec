#include "Notation.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

namespace vantor::sounds {
namespace {

int PitchClass(std::string_view name, std::size_t& pos) {
  static constexpr std::string_view letters = "C D EF G A B";
  const auto letter = letters.find(name.at(pos++));
  if (letter == std::string_view::npos || name[pos - 1] == ' ')
    throw std::invalid_argument(std::string(name));
  int pitch = static_cast<int>(letter);
  if (pos < name.size() && name[pos] == '#') ++pitch, ++pos;
  if (pos < name.size() && name[pos] == 'b') --pitch, ++pos;
  return (pitch + 12) % 12;
}

}  // namespace

int MidiNote(std::string_view name) {
  std::size_t pos = 0;
  const int pitch = PitchClass(name, pos);
  if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) {
    throw std::invalid_argument(std::string(name));
  }
  return 12 * (name[pos] - '0' + 1) + pitch;
}

std::vector<int> ChordTones(std::string_view chord) {
  static const std::map<std::string_view, std::vector<int>> kinds = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6}}, {"6", {0, 4, 7, 9}},  {"sus4", {0, 5, 7}}};
  std::size_t pos = 0;
  const int root = PitchClass(chord, pos);
  const auto kind = kinds.find(chord.substr(pos));
  if (kind == kinds.end()) throw std::invalid_argument(std::string(chord));
  std::vector<int> tones = kind->second;
  for (int& tone : tones) tone = (root + tone) % 12;
  return tones;
}

int NoteFrom(int pitchClass, int floor) { return floor + (pitchClass - floor % 12 + 12) % 12; }

}  // namespace vantor::sounds
