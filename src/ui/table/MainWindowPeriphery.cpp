// The periphery of the table: the help pages, the About window and the recording of games.
#include <QDir>

#include "AboutDialog.h"
#include "GameDriver.h"
#include "GameRecorder.h"
#include "HelpPages.h"
#include "MainWindow.h"
#include "ProgramFolder.h"
#include "WindowScale.h"

namespace vantor {

void MainWindow::HelpClick() {
  const Table& table = driver_->GameTable();
  OpenHelp(HelpBook::Help, TopicOf(table.State, table.MenuUp || table.StartScreenUp), this);
}

void MainWindow::CommentClick() {
  const Table& table = driver_->GameTable();
  OpenHelp(HelpBook::Comment, TopicOf(table.State, table.MenuUp || table.StartScreenUp), this);
}

void MainWindow::AboutClick() {
  AboutDialog about(this);
  about.exec();
}

// Recordings go to the folder GIF among the player's files.
void MainWindow::RecordGame() {
  if (!settings_.GifRecording || settings_.WindowSize != SmallWindow) return;
  const auto area = settings_.GifCaptureArea == 2 ? GameRecorder::Area::WholeScreen
                                                  : GameRecorder::Area::MainWindow;
  recorder_->Start(QDir(ProgramFolder()).filePath("GIF"), QDateTime::currentDateTime(), area,
                   settings_.GifFrameDelay);
}

}  // namespace vantor
