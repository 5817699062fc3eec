#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LanMessages.h"

namespace vantor {

// The start of a message that a connection's last read ended with, kept for
// the next read to complete: TCP may cut a message anywhere. What is kept is
// always shorter than the longest message (a deal), because a longer start
// is a whole message, so a peer cannot make it grow.
class UnfinishedMessage {
 public:
  // The kept start followed by this read.
  std::string Joined(std::string_view read) const { return start_ + std::string(read); }
  // The messages of what Joined gave, in order; a last one cut short is kept
  // for the next read instead.
  std::vector<WirePiece> Split(std::string_view joined);
  bool Empty() const { return start_.empty(); }
  std::size_t Kept() const { return start_.size(); }

 private:
  std::string start_;
};

}  // namespace vantor
