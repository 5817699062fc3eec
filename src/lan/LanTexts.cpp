#include "LanTexts.h"

#include "TextCatalogue.h"
#include "TextEntries.h"

namespace vantor {

std::string InterruptionText() {
  return std::string(Text(texts::OneOfPlayer)) + " " +
         std::string(Text(texts::HasInterruptedGame)) + "\n\r" +
         std::string(Text(texts::PressOKForExitToTheMainMenu));
}

std::string_view WaitStatusText(WaitStatus status) {
  switch (status) {
    case WaitStatus::ExpectingPlayers: return Text(texts::ExpectationOfConnectionOfOtherPlayers);
    case WaitStatus::ExpectingGame: return Text(texts::ExpectationOfGame);
    case WaitStatus::NoAccessibleGames: return Text(texts::ThereAreNoAccessibleGames);
  }
  return {};
}

}  // namespace vantor
