#include "UnfinishedMessage.h"

namespace vantor {

std::vector<WirePiece> UnfinishedMessage::Split(std::string_view joined) {
  std::vector<WirePiece> pieces = SplitRead(joined);
  start_.clear();
  if (!pieces.empty() && pieces.back().Kind == WireKind::TooShort) {
    start_ = std::string(pieces.back().Bytes);
    pieces.pop_back();
  }
  return pieces;
}

}  // namespace vantor
