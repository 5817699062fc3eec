#include "Packs.h"

#include "CardBack.h"
#include "CardFace.h"
#include "CardSize.h"
#include "DeckStyles.h"
#include "DeckTable.h"
#include "PictureNames.h"
#include "RadioPictures.h"
#include "SvgDeck.h"
#include "TableCloth.h"

namespace vantor::art {
namespace {

using namespace vantor::pictures;

constexpr QSize SmallCard(SmallPictureWidth, SmallPictureHeight);
constexpr QSize SmallWindow(760, 500);
constexpr QSize BigWindow(1520, 1000);

}  // namespace

QStringList PackNames() {
  return {ProgramPack,
          QStringLiteral("QelCards06A"),
          QStringLiteral("QelCards06B"),
          QStringLiteral("QelCards06C"),
          QStringLiteral("QelBackG03"),
          QStringLiteral("QelCGraph1"),
          QStringLiteral("QelRadio02")};
}

void AddDeck(PictureList& list, int deck) {
  const DeckInfo info = DeckOf(deck);
  const QSize big(info.Narrow ? BigNarrowWidth : BigWideWidth, BigHeight);
  const FaceStyle style = DeckStyle(deck);
  const QString svg = SvgDeckFile(deck);
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // Borrowed number cards and aces are stored once, under the lending deck's tag.
      const QString ownerTag = rank <= 9 ? info.NumberTag : rank == 13 ? info.AceTag : info.Tag;
      if (ownerTag != info.Tag) continue;
      for (bool small : {true, false}) {
        const QSize size = small ? SmallCard : big;
        AddPng(list, FaceName(suit, rank, info.Tag, small ? QString() : QStringLiteral("B")), [=] {
          return svg.isEmpty() ? DrawFace(style, suit, rank, size, small)
                               : DrawSvgFace(svg, suit, rank, size, small);
        });
      }
    }
  }
}

void AddBackSet(PictureList& list, int set, bool narrowOnly) {
  const QString tag = BackSetTag(set);
  for (int back = 1; back <= BackCount(set); ++back) {
    const BackStyle style = BackSetStyle(set, back);
    for (bool rotated : {false, true}) {
      if (!narrowOnly) {
        AddPng(list, BackName(back, tag, QString(), rotated),
               [=] { return DrawBack(style, SmallCard, true, rotated); });
        AddPng(list, BackName(back, tag, QStringLiteral("B"), rotated),
               [=] { return DrawBack(style, QSize(BigWideWidth, BigHeight), false, rotated); });
      }
      AddPng(list, BackName(back, tag, QStringLiteral("U"), rotated),
             [=] { return DrawBack(style, QSize(BigNarrowWidth, BigHeight), false, rotated); });
    }
  }
}

PictureList PackContents(const QString& pack) {
  PictureList list;
  if (pack == ProgramPack) {
    AddDeck(list, 0);
    const QString tag;
    for (int back = 1; back <= 7; ++back) {
      const BackStyle style = BuiltInBackStyle(back);
      for (bool rotated : {false, true}) {
        AddPng(list, BackName(back, tag, QString(), rotated),
               [=] { return DrawBack(style, SmallCard, true, rotated); });
        AddPng(list, BackName(back, tag, QStringLiteral("B"), rotated),
               [=] { return DrawBack(style, QSize(BigWideWidth, BigHeight), false, rotated); });
      }
    }
    AddJpeg(list, BuiltInBackgroundName(true), [] { return DrawTableCloth(2, 0, SmallWindow); });
    AddJpeg(list, BuiltInBackgroundName(false), [] { return DrawTableCloth(2, 0, BigWindow); });
    AddTablePictures(list);
    AddMenuPictures(list);
    AddButtonPieces(list);
    AddMenuAnimations(list);
    AddOptionsAnimation(list);
    AddClockPictures(list);
    AddRadioProgramPictures(list);
    AddAccountPictures(list);
  } else if (pack == "QelCards06A" || pack == "QelCards06B" || pack == "QelCards06C") {
    for (int deck = 1; deck < DeckCount; ++deck)
      if (DeckPackFile(deck) == pack + ".dll") AddDeck(list, deck);
    if (pack == "QelCards06B") {
      // The built-in set has no narrow backs of its own.
      AddBackSet(list, 0, true);
      for (int set = 1; set < BackSetCount; ++set) AddBackSet(list, set);
    }
  } else if (pack == "QelBackG03") {
    for (int pattern = 1; pattern <= BackgroundPatternCount; ++pattern)
      for (int colour = 0; colour < BackgroundColourCount; ++colour) {
        if (pattern == 2 && colour == 0) continue;  // built into the program
        AddJpeg(list, BackgroundName(pattern, colour, true),
                [=] { return DrawTableCloth(pattern, colour, SmallWindow); });
        AddJpeg(list, BackgroundName(pattern, colour, false),
                [=] { return DrawTableCloth(pattern, colour, BigWindow); });
      }
  } else if (pack == "QelCGraph1") {
    AddGraphicsDesign(list);
  } else if (pack == "QelRadio02") {
    AddRadioPack(list);
  }
  return list;
}

}  // namespace vantor::art
