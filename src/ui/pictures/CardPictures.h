#pragma once

#include <QImage>
#include <array>
#include <functional>

#include "CardCode.h"
#include "CardSize.h"

class QPainter;

namespace vantor::pictures {

// How the back changes from deal to deal: "To change decks" (by weekday),
// "Always one" (back 7), "Random" (backs 1..10 of sets 8..11).
enum class BackChange { ByWeekday, AlwaysOne, Random };

// The way a back set allows: sets 8..11 are always random; the others never are.
BackChange AllowedBackChange(int backSet, BackChange chosen);

// randomBelow(n) gives 0..n-1.
using RandomBelow = std::function<int(int)>;
// The back (1..10) for the next deal. dayOfWeek: 1 Monday .. 7 Sunday.
int ChooseBack(int backSet, BackChange change, int dayOfWeek, const RandomBelow& randomBelow);

// The card faces of the chosen deck and the backs of the chosen set, loaded
// for the current window factor and kept until the deck, set or size changes,
// so drawing a card never touches a pack.
class CardPictures {
 public:
  int Deck() const { return deck_; }
  int BackSet() const { return backSet_; }
  int Back() const { return back_; }
  CardSize Size() const { return size_; }
  // The choices take effect with the next LoadDeck / LoadBacks.
  void SetDeck(int deck);
  void SetBackSet(int set);
  void SetWindowFactor(double s) { factor_ = s; }

  // False when the deck's pack is missing: one notice, then the deck is the
  // built-in one again and its pictures are loaded.
  bool LoadDeck();
  // False when "QelCards06B.dll" is missing: one notice, back set 0, and the
  // deck too goes back to the built-in one when even set 0 needed the pack.
  bool LoadBacks();
  // At each new deal.
  void ChooseBack(BackChange change, int dayOfWeek, const RandomBelow& randomBelow);
  void ChooseBack(BackChange change);

  // The face of a card, or the chosen back for "00"; null for anything else.
  QImage CardPicture(CardCode code) const;
  // Draws a face, the back ("00") or a coloured mark ("X" + letter) with its
  // top left corner at (x, y) by the current mode; "##", "No", "--" and "X#"
  // draw nothing.
  void DrawCard(QPainter& painter, int x, int y, CardCode code) const;

 private:
  void LoadBuiltInDeck();
  void LoadBuiltInBacks();
  QImage Fit(const QImage& picture) const;
  // The picture of a face (0..51) or back (52..61) at the card size; the
  // scaled modes resample each picture once, at its first drawing.
  QImage AtCardSize(int slot, const QImage& picture) const;
  void ForgetScaled() { scaled_.fill(QImage()); }

  int deck_ = 0;
  int backSet_ = 0;
  int back_ = 1;
  double factor_ = 1.0;
  CardSize size_;
  std::array<QImage, 52> faces_;  // (suit - 1) * 13 + rank - 1
  std::array<QImage, 10> backs_;
  mutable std::array<QImage, 62> scaled_;
};

}  // namespace vantor::pictures
