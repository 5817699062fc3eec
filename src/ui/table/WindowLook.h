#pragma once

#include <QImage>
#include <QSize>

#include "CardPictures.h"
#include "Settings.h"
#include "WindowScale.h"

namespace vantor {

// What every screen of the main window draws with: the scale of the chosen
// window size, the cloth under all controls and the card pictures. The main
// window owns it; the screens read it and ask it to reload.
class WindowLook {
 public:
  explicit WindowLook(Settings& settings) : settings_(settings) {}

  const WindowScale& Scale() const { return scale_; }
  void SetScale(const WindowScale& scale) { scale_ = scale; }
  QRect Place(const QRect& base) const { return scale_.PlaceBox(base); }

  // The cloth of the whole window; picture boxes repaint their piece of it.
  const QImage& Background() const { return background_; }
  const QImage* BackgroundImage() const { return &background_; }
  // The cloth of the menu or the table, by that screen's design, at `size`.
  void LoadBackground(bool graphicsDesign, QSize size);
  // Whether the cloth on show is the graphics pack's.
  bool BackgroundDesign() const { return backgroundDesign_; }

  const pictures::CardPictures& Cards() const { return cards_; }
  QSize CardSize() const { return cardSize_; }
  void LoadCards();
  // The back of the next deal: by the weekday, always the same, or at random by the set.
  void ChooseDealBack();

 private:
  Settings& settings_;
  WindowScale scale_;
  QImage background_;
  bool backgroundDesign_ = false;
  pictures::CardPictures cards_;
  QSize cardSize_{71, 96};
};

}  // namespace vantor
