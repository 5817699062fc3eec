// The options dialog and the speed dialog, and their changes shown at once.
#include "GameDriver.h"
#include "MainWindow.h"
#include "MenuScreen.h"
#include "OptionsDialog.h"
#include "RadioAndMusic.h"
#include "SpeedDialog.h"
#include "TableSounds.h"

namespace vantor {

void MainWindow::OptionsClick() {
  OptionsDialog options(*this, this);
  options.exec();
  menuScreen_->Layout();
}

void MainWindow::SpeedClick() {
  SpeedDialog speed(this);
  speed.exec();
}

void MainWindow::ApplyWindowSize() { SetWindowSize(settings_.WindowSize); }

void MainWindow::ApplyMenuScreen() { menuScreen_->Layout(); }

void MainWindow::ApplyBackground() {
  LoadBackground(settings_.PackMenuScreen);
  menuScreen_->Layout();
}

void MainWindow::ApplyCards() {
  look_.LoadCards();
  // The back the next deal would show, for the preview of the set.
  look_.ChooseDealBack();
}

void MainWindow::ApplyGameOptions() {
  driver_->GameTable().ShowCardsAtEnd = settings_.ShowCardsAtEnd;
}

void MainWindow::CheckRadio() { radio_->CheckRadio(); }

void MainWindow::PlaySound(std::string_view name, bool wait) { PlayTableSound(name, wait); }

}  // namespace vantor
