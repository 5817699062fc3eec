#pragma once

#include <QString>

namespace vantor::pictures {

// Deck 0 is built into the program; decks 1..47 live in the three card packs.
inline constexpr int DeckCount = 48;
// Back set 0 is built in; sets 1..12 live in the second card pack.
inline constexpr int BackSetCount = 13;

struct DeckInfo {
  QString Tag;        // "" for the built-in deck
  QString NumberTag;  // deck whose two to ten this deck shows
  QString AceTag;     // deck whose aces this deck shows
  bool Narrow = false;
};

// The icon before the deck's name in the selector.
enum class SuitIcon { Standard, German, Spanish, Chinese, Italian, Czech };

// Numbers outside 0..47 give the built-in deck.
DeckInfo DeckOf(int deck);
SuitIcon DeckSuitIcon(int deck);
// The program picture of that icon, 24 x 24 ("DeckIconStandard", "DeckIconGerman", ...).
QString SuitIconName(SuitIcon icon);
// The pack file holding the deck, "" for the built-in deck.
QString DeckPackFile(int deck);

// Back sets: name tag of set 1..12, "" for the built-in set 0.
QString BackSetTag(int set);
// Sets 8..11 hold ten backs and are always dealt at random.
bool IsRandomBackSet(int set);
int BackCount(int set);

inline constexpr int BackgroundPatternCount = 10;
inline constexpr int BackgroundColourCount = 7;

}  // namespace vantor::pictures
