#include "CardPictures.h"

#include <QDate>
#include <QPainter>
#include <QRandomGenerator>

#include "DeckTable.h"
#include "PictureNames.h"
#include "PictureNotice.h"
#include "ProgramPictures.h"
#include "ResizePicture.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

const QString BackPack = QStringLiteral("QelCards06B.dll");

int FaceIndex(int suit, int rank) { return (suit - 1) * 13 + rank - 1; }

constexpr int FirstBackSlot = 52;

bool IsMark(CardCode code) { return code.Rank == 'X'; }
bool IsBack(CardCode code) { return code.Rank == '0' && code.Suit == '0'; }

// Where each of the 52 pictures of a deck is found.
template <typename Source>
void LoadFaces(std::array<QImage, 52>& faces, const DeckInfo& info, const QString& suffix,
               Source source) {
  for (int suit = 1; suit <= 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      const QString& tag = rank <= 9 ? info.NumberTag : rank == 13 ? info.AceTag : info.Tag;
      faces[FaceIndex(suit, rank)] = source(FaceName(suit, rank, tag, suffix));
    }
  }
}

}  // namespace

BackChange AllowedBackChange(int backSet, BackChange chosen) {
  if (IsRandomBackSet(backSet)) return BackChange::Random;
  return chosen == BackChange::Random ? BackChange::ByWeekday : chosen;
}

int ChooseBack(int backSet, BackChange change, int dayOfWeek, const RandomBelow& randomBelow) {
  switch (AllowedBackChange(backSet, change)) {
    case BackChange::Random: return 1 + randomBelow(10);
    case BackChange::AlwaysOne: return 7;
    case BackChange::ByWeekday: break;
  }
  return dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek : 7;
}

void CardPictures::SetDeck(int deck) { deck_ = deck >= 0 && deck < DeckCount ? deck : 0; }

void CardPictures::SetBackSet(int set) { backSet_ = set >= 0 && set < BackSetCount ? set : 0; }

QImage CardPictures::Fit(const QImage& picture) const {
  // The small mode keeps 69 x 94 pictures; a pack picture of another size is fitted once here.
  if (size_.Mode != CardMode::Small || picture.isNull() ||
      picture.size() == QSize(SmallPictureWidth, SmallPictureHeight))
    return picture;
  return ResizePicture(picture, SmallPictureWidth, SmallPictureHeight);
}

void CardPictures::LoadBuiltInDeck() {
  ForgetScaled();
  deck_ = 0;
  size_ = CardSizeFor(factor_, false);
  LoadFaces(faces_, DeckOf(0), FaceSuffix(size_.Mode),
            [](const QString& name) { return ProgramPicture(name); });
}

bool CardPictures::LoadDeck() {
  if (deck_ == 0) {
    LoadBuiltInDeck();
    return true;
  }
  const QString file = DeckPackFile(deck_);
  const std::unique_ptr<ResourcePack> pack = ResourcePack::Open(file);
  if (!pack) {
    NoticeMissingPack(file);
    LoadBuiltInDeck();
    return false;
  }
  const DeckInfo info = DeckOf(deck_);
  ForgetScaled();
  size_ = CardSizeFor(factor_, info.Narrow);
  LoadFaces(faces_, info, FaceSuffix(size_.Mode),
            [&](const QString& name) { return Fit(pack->Picture(name)); });
  return true;
}

void CardPictures::LoadBuiltInBacks() {
  ForgetScaled();
  const QString suffix = BackSuffix(size_.Mode, false);
  for (int back = 1; back <= 10; ++back)
    backs_[back - 1] = back <= 7 ? ProgramPicture(BackName(back, QString(), suffix)) : QImage();
}

bool CardPictures::LoadBacks() {
  const bool narrow = DeckOf(deck_).Narrow;
  if (backSet_ == 0 && (!narrow || size_.Mode == CardMode::Small)) {
    LoadBuiltInBacks();
    return true;
  }
  const std::unique_ptr<ResourcePack> pack = ResourcePack::Open(BackPack);
  if (!pack) {
    NoticeMissingPack(BackPack);
    if (backSet_ == 0) {
      // Even the built-in set needed the pack's narrow backs: the narrow deck goes too.
      deck_ = 0;
      LoadDeck();
    }
    backSet_ = 0;
    LoadBuiltInBacks();
    return false;
  }
  ForgetScaled();
  const QString tag = BackSetTag(backSet_), suffix = BackSuffix(size_.Mode, narrow);
  for (int back = 1; back <= 10; ++back)
    backs_[back - 1] =
        back <= BackCount(backSet_) ? Fit(pack->Picture(BackName(back, tag, suffix))) : QImage();
  if (back_ > BackCount(backSet_)) back_ = 1;
  return true;
}

void CardPictures::ChooseBack(BackChange change, int dayOfWeek, const RandomBelow& randomBelow) {
  back_ = vantor::pictures::ChooseBack(backSet_, change, dayOfWeek, randomBelow);
}

void CardPictures::ChooseBack(BackChange change) {
  ChooseBack(change, QDate::currentDate().dayOfWeek(),
             [](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); });
}

QImage CardPictures::CardPicture(CardCode code) const {
  if (IsBack(code)) return backs_[back_ - 1];
  const RankValue rank = RankValueOf(code);
  const int suit = SuitIndexOf(code.Suit);
  if (rank == NoRank || suit == 0) return {};
  return faces_[FaceIndex(suit, rank)];
}

QImage CardPictures::AtCardSize(int slot, const QImage& picture) const {
  if (picture.size() == QSize(size_.Width, size_.Height)) return picture;
  QImage& cached = scaled_[slot];
  if (cached.isNull()) cached = ResizePicture(picture, size_.Width, size_.Height);
  return cached;
}

void CardPictures::DrawCard(QPainter& painter, int x, int y, CardCode code) const {
  const bool small = size_.Mode == CardMode::Small;
  if (IsMark(code)) {
    const QImage mark = ProgramPicture(CardMarkName(static_cast<char>(code.Suit), small));
    if (mark.isNull()) return;
    if (small)
      painter.drawImage(x + 1, y + 1, ResizePicture(mark, size_.Width - 2, size_.Height - 2));
    else
      painter.drawImage(x, y, ResizePicture(mark, size_.Width, size_.Height));
    return;
  }
  const QImage picture = CardPicture(code);
  if (picture.isNull()) return;
  if (!small) {
    const int slot = IsBack(code) ? FirstBackSlot + back_ - 1
                                  : FaceIndex(SuitIndexOf(code.Suit), RankValueOf(code));
    painter.drawImage(x, y, AtCardSize(slot, picture));
    return;
  }
  // A black frame line around the picture, and the four corner pixels inside
  // it black too, so the card looks rounded.
  painter.fillRect(x, y, size_.Width, size_.Height, Qt::black);
  painter.drawImage(x + 1, y + 1, picture);
  const int right = x + size_.Width - 2, bottom = y + size_.Height - 2;
  for (const QPoint corner :
       {QPoint(x + 1, y + 1), QPoint(right, y + 1), QPoint(x + 1, bottom), QPoint(right, bottom)})
    painter.fillRect(corner.x(), corner.y(), 1, 1, Qt::black);
}

}  // namespace vantor::pictures
