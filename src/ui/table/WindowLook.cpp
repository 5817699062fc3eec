#include "WindowLook.h"

#include <QPainter>

#include "TableBackground.h"

namespace vantor {

void WindowLook::LoadBackground(bool graphicsDesign, QSize size) {
  pictures::BackgroundChoice choice{settings_.BackgroundPattern, settings_.BackgroundColour,
                                    settings_.PackMenuScreen, settings_.PackTableScreen};
  pictures::Background cloth;
  pictures::LoadBackground(graphicsDesign, choice, !scale_.BigPictures(), size, cloth);
  // A missing pack has reset the choice; the settings keep what is shown.
  settings_.BackgroundPattern = choice.Pattern;
  settings_.BackgroundColour = choice.Colour;
  settings_.PackMenuScreen = choice.MenuDesign;
  settings_.PackTableScreen = choice.TableDesign;
  backgroundDesign_ = graphicsDesign && (choice.MenuDesign || choice.TableDesign);
  background_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
  background_.fill(cloth.Colour);
  if (!cloth.Picture.isNull()) {
    QPainter painter(&background_);
    painter.drawImage(0, 0, cloth.Picture);
  }
}

void WindowLook::LoadCards() {
  cards_.SetDeck(settings_.DeckNumber);
  cards_.SetBackSet(settings_.BackSet);
  cards_.SetWindowFactor(scale_.S);
  cards_.LoadDeck();
  cards_.LoadBacks();
  // A missing pack falls back to the built-in pictures; the settings keep what is shown.
  settings_.DeckNumber = cards_.Deck();
  settings_.BackSet = cards_.BackSet();
  cardSize_ = QSize(cards_.Size().Width, cards_.Size().Height);
}

void WindowLook::ChooseDealBack() {
  cards_.ChooseBack(settings_.AlwaysOneBack ? pictures::BackChange::AlwaysOne
                                            : pictures::BackChange::ByWeekday);
}

}  // namespace vantor
