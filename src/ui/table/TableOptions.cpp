#include "TForm1.h"
#include "TFormOptions.h"
#include "TFormSpeed.h"

namespace vantor {

void TForm1::OptionsClick() {
  TFormOptions options(*this, this);
  options.exec();
  LayoutMenuScreen();
}

void TForm1::MSpeedClick() {
  TFormSpeed speed(this);
  speed.exec();
}

void TForm1::ApplyWindowSize() { SetWindowSize(settings_.WindowSize); }

void TForm1::ApplyMenuScreen() { LayoutMenuScreen(); }

void TForm1::ApplyBackground() {
  LoadBackground(settings_.PackMenuScreen);
  LayoutMenuScreen();
}

void TForm1::ApplyCards() {
  LoadCards();
  // The back the next deal would show, for the preview of the set.
  ChooseDealBack();
}

void TForm1::ApplyGameOptions() { table_.ShowCardsAtEnd = settings_.ShowCardsAtEnd; }

}  // namespace vantor
