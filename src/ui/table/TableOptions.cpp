#include "MainWindow.h"
#include "OptionsDialog.h"
#include "SpeedDialog.h"

namespace vantor {

void MainWindow::OptionsClick() {
  OptionsDialog options(*this, this);
  options.exec();
  LayoutMenuScreen();
}

void MainWindow::SpeedClick() {
  SpeedDialog speed(this);
  speed.exec();
}

void MainWindow::ApplyWindowSize() { SetWindowSize(settings_.WindowSize); }

void MainWindow::ApplyMenuScreen() { LayoutMenuScreen(); }

void MainWindow::ApplyBackground() {
  LoadBackground(settings_.PackMenuScreen);
  LayoutMenuScreen();
}

void MainWindow::ApplyCards() {
  LoadCards();
  // The back the next deal would show, for the preview of the set.
  ChooseDealBack();
}

void MainWindow::ApplyGameOptions() { table_.ShowCardsAtEnd = settings_.ShowCardsAtEnd; }

}  // namespace vantor
