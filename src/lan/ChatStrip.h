#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

struct ChatLine {
  int Sender = 0;    // role 1..4
  std::string Text;  // UTF-8, as sent
};

// The four-line chat strip on the table: a new line takes the first free
// line; when all four are used, the oldest moves out at the top.
class ChatStrip {
 public:
  static constexpr int LineCount = 4;

  void ShowChatLine(int sender, std::string_view text);
  const std::vector<ChatLine>& Lines() const { return lines_; }

 private:
  std::vector<ChatLine> lines_;
};

// The width of a text in the strip's font, in pixels.
using TextWidth = std::function<int(std::string_view)>;

// A line as the strip draws it: while wider than `maxWidth` its last
// character goes, at most twelve times, and "..." marks a shortened line.
std::string FitChatLine(std::string_view text, const TextWidth& width, int maxWidth);

// The sender's colour as 0xRRGGBB: maroon, navy, green and olive for roles 1..4.
std::uint32_t ChatColour(int sender);

}  // namespace vantor
