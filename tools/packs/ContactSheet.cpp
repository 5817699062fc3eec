#include "ContactSheet.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <cstdio>

#include "CardBack.h"
#include "CardFace.h"
#include "CardSize.h"
#include "DeckStyles.h"
#include "DeckTable.h"
#include "PictureNames.h"
#include "TableCloth.h"

namespace vantor::art {
namespace {

using namespace vantor::pictures;

constexpr int CardWidth = 73, CardHeight = 99;  // half the big cards
constexpr int Gap = 6, Label = 20;
constexpr int DeckColumns = 4, CardsShown = 7;
constexpr int DeckCellWidth = CardsShown * (CardWidth + 2) + Gap * 3;
constexpr int DeckCellHeight = Label + CardHeight + Gap * 2;
constexpr int BackColumns = 2;
constexpr int BackCellWidth = 10 * (CardWidth + 2) + Gap * 3;
constexpr int ThumbWidth = 152, ThumbHeight = 100;

// Suit and rank of the cards shown per deck: aces, courts and numbers.
constexpr int shown[CardsShown][2] = {{4, 13}, {1, 13}, {1, 12}, {2, 11}, {3, 10}, {1, 9}, {4, 6}};

class PackFiles {
 public:
  explicit PackFiles(const QString& folder) {
    for (const char* pack :
         {"QelCards06A.dll", "QelCards06B.dll", "QelCards06C.dll", "QelBackG03.dll"}) {
      const QString path = QDir(folder).filePath(pack);
      const QString root = QStringLiteral("/sheet/") + pack;
      if (QResource::registerResource(path, root))
        roots_.append(root);
      else
        std::fprintf(stderr, "vantor-packs: %s missing from the contact sheet\n", qPrintable(path));
    }
  }
  QImage Picture(const QString& pack, const QString& name) const {
    return QImage(":/sheet/" + pack + "/" + name);
  }

 private:
  QStringList roots_;
};

void Caption(QPainter& p, int x, int y, const QString& text) {
  p.setPen(Qt::white);
  p.drawText(QRect(x, y, 2000, Label), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void Card(QPainter& p, int x, int y, const QImage& picture) {
  if (picture.isNull()) {
    p.fillRect(x, y, CardWidth, CardHeight, Qt::magenta);  // a missing picture must show
    return;
  }
  p.drawImage(QRect(x, y, CardWidth, CardHeight), picture);
}

int DrawDecks(QPainter& p, const PackFiles& packs, int top) {
  for (int deck = 0; deck < DeckCount; ++deck) {
    const DeckInfo info = DeckOf(deck);
    const int x = Gap + (deck % DeckColumns) * DeckCellWidth,
              y = top + (deck / DeckColumns) * DeckCellHeight;
    Caption(p, x, y,
            QStringLiteral("%1  %2%3")
                .arg(deck)
                .arg(info.Tag.isEmpty() ? "built in" : info.Tag, info.Narrow ? "  narrow" : ""));
    const QString pack = DeckPackFile(deck);
    for (int i = 0; i < CardsShown; ++i) {
      const int suit = shown[i][0], rank = shown[i][1];
      const QString tag = rank <= 9 ? info.NumberTag : rank == 13 ? info.AceTag : info.Tag;
      const QImage picture =
          deck == 0 ? DrawFace(DeckStyle(0), suit, rank, QSize(BigWideWidth, BigHeight), false)
                    : packs.Picture(pack, FaceName(suit, rank, tag, QStringLiteral("B")));
      Card(p, x + i * (CardWidth + 2), y + Label, picture);
    }
  }
  return top + (DeckCount + DeckColumns - 1) / DeckColumns * DeckCellHeight;
}

int DrawBackSets(QPainter& p, const PackFiles& packs, int top) {
  for (int set = 0; set < BackSetCount; ++set) {
    const int x = Gap + (set % BackColumns) * BackCellWidth,
              y = top + (set / BackColumns) * DeckCellHeight;
    Caption(p, x, y,
            QStringLiteral("back set %1  %2").arg(set).arg(set ? BackSetTag(set) : "built in"));
    for (int back = 1; back <= BackCount(set); ++back) {
      const QImage picture =
          set == 0 ? DrawBack(BuiltInBackStyle(back), QSize(BigWideWidth, BigHeight), false)
                   : packs.Picture("QelCards06B.dll", BackName(back, BackSetTag(set), "B"));
      Card(p, x + (back - 1) * (CardWidth + 2), y + Label, picture);
    }
  }
  return top + (BackSetCount + BackColumns - 1) / BackColumns * DeckCellHeight;
}

int DrawBackgrounds(QPainter& p, const PackFiles& packs, int top) {
  for (int pattern = 1; pattern <= BackgroundPatternCount; ++pattern) {
    for (int colour = 0; colour < BackgroundColourCount; ++colour) {
      const int x = Gap + (pattern - 1) * (ThumbWidth + Gap),
                y = top + colour * (ThumbHeight + Gap);
      const QImage picture =
          pattern == 2 && colour == 0
              ? DrawTableCloth(2, 0, QSize(760, 500))
              : packs.Picture("QelBackG03.dll", BackgroundName(pattern, colour, true));
      if (picture.isNull())
        p.fillRect(x, y, ThumbWidth, ThumbHeight, Qt::magenta);
      else
        p.drawImage(QRect(x, y, ThumbWidth, ThumbHeight), picture);
      p.setPen(Qt::white);
      p.drawText(x + 4, y + 14, BackgroundName(pattern, colour, true));
    }
  }
  return top + BackgroundColourCount * (ThumbHeight + Gap);
}

}  // namespace

bool WriteContactSheet(const QString& file, const QString& packFolder) {
  const PackFiles packs(packFolder);
  const int width = Gap * 2 + DeckColumns * DeckCellWidth;
  const int decksHeight = (DeckCount + DeckColumns - 1) / DeckColumns * DeckCellHeight;
  const int backsHeight = (BackSetCount + BackColumns - 1) / BackColumns * DeckCellHeight;
  const int height =
      Label * 3 + decksHeight + backsHeight + BackgroundColourCount * (ThumbHeight + Gap) + Gap * 4;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(30, 34, 40));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(13);
  p.setFont(font);
  int top = Gap;
  Caption(p, Gap, top, QStringLiteral("Decks 0-47 (big pictures)"));
  top = DrawDecks(p, packs, top + Label);
  Caption(p, Gap, top, QStringLiteral("Back sets 0-12"));
  top = DrawBackSets(p, packs, top + Label);
  Caption(p, Gap, top, QStringLiteral("Backgrounds: patterns 1-10 across, colours 0-6 down"));
  DrawBackgrounds(p, packs, top + Label);
  p.end();
  return sheet.save(file);
}

}  // namespace vantor::art
