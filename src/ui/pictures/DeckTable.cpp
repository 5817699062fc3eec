#include "DeckTable.h"

#include <array>

namespace vantor::pictures {
namespace {

struct DeckRow {
  const char* tag;
  const char* numberTag;  // nullptr: the deck's own tag
  const char* aceTag;
};

constexpr std::array<DeckRow, DeckCount> deckRows{{
    {"", nullptr, nullptr},    {"Med", nullptr, nullptr}, {"Mod", nullptr, nullptr},
    {"Anc", nullptr, nullptr}, {"Bar", nullptr, nullptr}, {"Cel", nullptr, nullptr},
    {"Cor", "Mod", "Cor"},     {"Cro", "Mod", "Mod"},     {"Eng", nullptr, nullptr},
    {"Fra", nullptr, nullptr}, {"His", "Mod", "Mod"},     {"Nat", nullptr, nullptr},
    {"Old", nullptr, nullptr}, {"Par", "Mod", "Mod"},     {"Roy", nullptr, nullptr},
    {"Sha", nullptr, nullptr}, {"Big", nullptr, nullptr}, {"004", nullptr, nullptr},
    {"Lon", nullptr, nullptr}, {"Cl2", "Sea", "Sea"},     {"Hea", "Sea", "Sea"},
    {"Sea", nullptr, nullptr}, {"Rhi", nullptr, nullptr}, {"Me2", nullptr, nullptr},
    {"Doo", nullptr, nullptr}, {"Boy", "Rhi", "Boy"},     {"Epi", nullptr, nullptr},
    {"USR", "Big", "USR"},     {"Pla", nullptr, nullptr}, {"SkN", nullptr, nullptr},
    {"SkT", nullptr, nullptr}, {"SkF", nullptr, nullptr}, {"Bel", nullptr, nullptr},
    {"Dia", nullptr, nullptr}, {"Kny", nullptr, nullptr}, {"Pas", nullptr, nullptr},
    {"Rus", nullptr, nullptr}, {"Sla", nullptr, nullptr}, {"May", nullptr, nullptr},
    {"Lub", nullptr, nullptr}, {"Fra", nullptr, nullptr}, {"Mus", nullptr, nullptr},
    {"BS1", nullptr, nullptr}, {"BS2", nullptr, nullptr}, {"BS3", nullptr, nullptr},
    {"Chi", nullptr, nullptr}, {"BIt", nullptr, nullptr}, {"Cze", nullptr, nullptr},
}};

constexpr std::array<const char*, BackSetCount> backSetTags{
    "", "Cl1", "Cl2", "Car", "Cro", "Che", "Dia", "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

bool InRange(int deck) { return deck >= 0 && deck < DeckCount; }

}  // namespace

DeckInfo DeckOf(int deck) {
  const DeckRow& row = deckRows[InRange(deck) ? deck : 0];
  DeckInfo info;
  info.Tag = QString::fromLatin1(row.tag);
  info.NumberTag = row.numberTag ? QString::fromLatin1(row.numberTag) : info.Tag;
  info.AceTag = row.aceTag ? QString::fromLatin1(row.aceTag) : info.Tag;
  info.Narrow =
      (deck >= 28 && deck <= 39) || (deck >= 41 && deck <= 44) || deck == 46 || deck == 47;
  return info;
}

SuitIcon DeckSuitIcon(int deck) {
  if (deck >= 29 && deck <= 31) return SuitIcon::German;
  if (deck >= 41 && deck <= 44) return SuitIcon::Spanish;
  if (deck == 45) return SuitIcon::Chinese;
  if (deck == 46) return SuitIcon::Italian;
  if (deck == 47) return SuitIcon::Czech;
  return SuitIcon::Standard;
}

QString SuitIconName(SuitIcon icon) {
  static const std::array<const char*, 6> names{"DeckIconStandard", "DeckIconGerman",
                                                "DeckIconSpanish",  "DeckIconChinese",
                                                "DeckIconItalian",  "DeckIconCzech"};
  return QString::fromLatin1(names.at(static_cast<std::size_t>(icon)));
}

QString DeckPackFile(int deck) {
  if (deck >= 1 && deck <= 31) return QStringLiteral("QelCards06A.dll");
  if (deck >= 32 && deck <= 39) return QStringLiteral("QelCards06B.dll");
  if (deck >= 40 && deck <= 47) return QStringLiteral("QelCards06C.dll");
  return {};
}

QString BackSetTag(int set) {
  return set >= 0 && set < BackSetCount ? QString::fromLatin1(backSetTags[set]) : QString();
}

bool IsRandomBackSet(int set) { return set >= 8 && set <= 11; }

int BackCount(int set) { return IsRandomBackSet(set) ? 10 : 7; }

}  // namespace vantor::pictures
