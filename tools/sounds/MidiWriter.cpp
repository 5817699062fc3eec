#include "MidiWriter.h"

#include <algorithm>

namespace vantor::sounds {
namespace {

std::string VariableLength(std::uint32_t value) {
  std::string bytes(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  return bytes;
}

std::string BigEndian(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return out;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (const int v : values) out.push_back(static_cast<char>(v));
  return out;
}

}  // namespace

void MidiTrack::Name(const std::string& name) {
  events_.push_back(
      {0, 0, Bytes({0xFF, 0x03}) + VariableLength(std::uint32_t(name.size())) + name});
}

void MidiTrack::Tempo(std::uint32_t tick, int beatsPerMinute) {
  events_.push_back(
      {tick, 0, Bytes({0xFF, 0x51, 0x03}) + BigEndian(60'000'000u / beatsPerMinute, 3)});
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beatsPerBar) {
  events_.push_back({tick, 0, Bytes({0xFF, 0x58, 0x04, beatsPerBar, 2, 24, 8})});
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
  events_.push_back({tick, 2, Bytes({0xC0 | channel, program})});
}

void MidiTrack::Control(std::uint32_t tick, int channel, int controller, int value) {
  events_.push_back({tick, 2, Bytes({0xB0 | channel, controller, value})});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int note,
                     int velocity) {
  events_.push_back({tick, 3, Bytes({0x90 | channel, note, velocity})});
  events_.push_back({tick + length, 1, Bytes({0x80 | channel, note, 0})});
}

std::string MidiTrack::Chunk() const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.Tick != b.Tick ? a.Tick < b.Tick : a.Order < b.Order;
  });
  std::string body;
  std::uint32_t now = 0;
  for (const Event& event : sorted) {
    body += VariableLength(event.Tick - now) + event.Bytes;
    now = event.Tick;
  }
  body += VariableLength(0) + Bytes({0xFF, 0x2F, 0x00});
  return "MTrk" + BigEndian(std::uint32_t(body.size()), 4) + body;
}

std::string MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
  std::string file = "MThd" + BigEndian(6, 4) + BigEndian(1, 2) +
                     BigEndian(std::uint32_t(tracks.size()), 2) +
                     BigEndian(std::uint32_t(ticksPerQuarter), 2);
  for (const MidiTrack& track : tracks) file += track.Chunk();
  return file;
}

}  // namespace vantor::sounds
