#include "ChatStrip.h"

#include <array>

namespace vantor {
namespace {

constexpr int MostCharactersCut = 12;
constexpr std::array<std::uint32_t, 4> SenderColours = {0x800000, 0x000080, 0x008000, 0x808000};

// Removes the last UTF-8 character, however many bytes it has.
void DropLastCharacter(std::string& text) {
  while (!text.empty()) {
    const auto last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) return;
  }
}

}  // namespace

void ChatStrip::ShowChatLine(int sender, std::string_view text) {
  if (lines_.size() == LineCount) lines_.erase(lines_.begin());
  lines_.push_back({sender, std::string(text)});
}

std::string FitChatLine(std::string_view text, const TextWidth& width, int maxWidth) {
  std::string fitted(text);
  int cut = 0;
  while (cut < MostCharactersCut && !fitted.empty() && width(fitted) > maxWidth) {
    DropLastCharacter(fitted);
    ++cut;
  }
  if (cut > 0) fitted += "...";
  return fitted;
}

std::uint32_t ChatColour(int sender) {
  if (sender < 1 || sender > 4) return 0;
  return SenderColours[static_cast<std::size_t>(sender - 1)];
}

}  // namespace vantor
