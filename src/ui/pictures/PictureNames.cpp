#include "PictureNames.h"

#include <array>
#include <cstring>

namespace vantor::pictures {
namespace {

constexpr std::array<const char*, 5> suitPrefixes{"", "Ch", "Bu", "Kr", "Pi"};
constexpr std::array<const char*, 14> rankParts{"",   "02", "03", "04", "05", "06", "07",
                                                "08", "09", "10", "2J", "3Q", "4K", "5A"};
constexpr std::array<const char*, 11> dayParts{"",     "01Mo", "02Tu", "03We", "04Th", "05Fr",
                                               "06Su", "07Su", "08XX", "09XX", "10XX"};
constexpr std::array<const char*, 7> colourParts{"Gr", "Re", "Or", "Ye", "B1", "B2", "Fi"};
constexpr std::array<const char*, 5> suitSymbols{"", "Cher", "Bubi", "Kres", "Piki"};
constexpr std::array<const char*, 8> markColours{"Black",  "Red",    "Navy", "Green",
                                                 "Yellow", "Violet", "Aqua", "Orang"};

}  // namespace

QString FaceName(int suitIndex, int rank, const QString& tag, const QString& sizeSuffix) {
  return QString::fromLatin1(suitPrefixes.at(suitIndex)) + QString::fromLatin1(rankParts.at(rank)) +
         tag + sizeSuffix;
}

QString BackName(int back, const QString& tag, const QString& suffix, bool rotated) {
  return QStringLiteral("Ob") + QString::fromLatin1(dayParts.at(back)) +
         (rotated ? QStringLiteral("R") : QString()) + tag + suffix;
}

QString BackgroundName(int pattern, int colour, bool smallWindow) {
  return QStringLiteral("Fon%1").arg(pattern, 2, 10, QLatin1Char('0')) +
         QString::fromLatin1(colourParts.at(colour)) +
         (smallWindow ? QString() : QStringLiteral("B"));
}

QString BuiltInBackgroundName(bool smallWindow) {
  return smallWindow ? QStringLiteral("FonG") : QStringLiteral("FonGB");
}

QString SuitSymbolName(int suitIndex) { return QString::fromLatin1(suitSymbols.at(suitIndex)); }

QString CardMarkName(char letter, bool smallMode) {
  const char* found = letter ? std::strchr(CardMarkLetters, letter) : nullptr;
  if (!found) return {};
  return QStringLiteral("GCard") + QString::fromLatin1(markColours[found - CardMarkLetters]) +
         (smallMode ? QStringLiteral("Sm") : QStringLiteral("Bg"));
}

}  // namespace vantor::pictures
