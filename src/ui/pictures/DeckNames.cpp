#include "DeckNames.h"

#include <array>

#include "DeckTable.h"
#include "TextCatalogue.h"
#include "TextEntries.h"

namespace vantor::pictures {
namespace {

using namespace vantor::texts;

const std::array<const TextEntry*, DeckCount> deckNames{&Classical1,
                                                        &Medieval1,
                                                        &Modern,
                                                        &AncientEgypt,
                                                        &Baronesse,
                                                        &Celtic,
                                                        &Corona,
                                                        &Crown,
                                                        &EnglishPattern,
                                                        &Frankfurt,
                                                        &HistoricalCostumes,
                                                        &NativeAmericans,
                                                        &OldGardenRoses,
                                                        &Parrots,
                                                        &Royal,
                                                        &Shakespeare,
                                                        &BigBen,
                                                        &FourReignsOfEnglishHistory,
                                                        &LargePrintLondon,
                                                        &Classical2,
                                                        &Hearts,
                                                        &Seasons,
                                                        &RhineStyle,
                                                        &Medieval2,
                                                        &Doods,
                                                        &Playboy,
                                                        &Epic,
                                                        &USSR,
                                                        &Plastic,
                                                        &SkatGermanSuits,
                                                        &SkatTournamentSuits,
                                                        &SkatFrenchSuits,
                                                        &WhitePalekh,
                                                        &Diana,
                                                        &Princely,
                                                        &ForSolitaires,
                                                        &Satin,
                                                        &Slavic,
                                                        &Maya,
                                                        &Bast,
                                                        &French,
                                                        &Spanish1,
                                                        &Spanish2,
                                                        &Spanish3,
                                                        &Spanish4,
                                                        &Chinese,
                                                        &Italian,
                                                        &Czech};

}  // namespace

QString DeckName(int deck) {
  const std::string_view name = Text(*deckNames[deck >= 0 && deck < DeckCount ? deck : 0]);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace vantor::pictures
