#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantor::sounds {

// One track of a standard MIDI file, events placed by absolute tick.
class MidiTrack {
 public:
  void Name(const std::string& name);
  void Tempo(std::uint32_t tick, int beatsPerMinute);
  void TimeSignature(std::uint32_t tick, int beatsPerBar);
  void Program(std::uint32_t tick, int channel, int program);
  void Control(std::uint32_t tick, int channel, int controller, int value);
  void Note(std::uint32_t tick, std::uint32_t length, int channel, int note, int velocity);

  // The track chunk: events in time order, a note's end before another's start
  // at the same tick, closed by the end-of-track event.
  std::string Chunk() const;

 private:
  struct Event {
    std::uint32_t Tick;
    int Order;  // at equal ticks: meta first, then note ends, then the rest
    std::string Bytes;
  };
  std::vector<Event> events_;
};

// A format 1 file of the tracks; the first carries tempo and metre.
std::string MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter);

}  // namespace vantor::sounds
