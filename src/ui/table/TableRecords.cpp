// What the end or the abandoning of a game does to the player's records.
#include "CycleEndWindow.h"
#include "MainWindow.h"
#include "OnlineSteps.h"
#include "StatisticsWire.h"
#include "TableSounds.h"
#include "WorldResultDialog.h"

namespace vantor {

PlayerStanding MainWindow::LoadPlayerProfile() { return session_.LoadPlayerProfile(); }

void MainWindow::RecordHistory(const FinishedGame& game) {
  std::vector<QString> people;
  if (const LanSession* lan = Lan()) {
    for (const std::string& name : lan->PeopleNames())
      people.push_back(QString::fromStdString(name));
  }
  session_.RecordHistory(game, people);
}

void MainWindow::RecordClub(const FinishedGame& game) { session_.RecordClub(game); }

void MainWindow::ReportGame(const FinishedGame& game) {
  const int role = table_.Seating.LanRole;
  vantor::ReportGame({role != 0, role == 1, false, game.GamesCounter, game.Result});
}

void MainWindow::ShowEndOfCycle(const FinishedGame& game) {
  const int place = session_.LastOutcome().Place;
  PlayTableSound(CycleEndWindow::Sound(place), false);
  CycleEndWindow form(place, game.ScoreAfter, session_.LanMode(), settings_.GifAnimation, this);
  form.exec();
  // A cycle against the computer may go to the world list.
  if (OffersWorldResult(table_.Seating.LanRole != 0, false, false, game.GamesCounter)) {
    WorldResultDialog offer(settings_, game.ScoreAfter, this);
    offer.exec();
  }
}

void MainWindow::AbandonProfile() { session_.AbandonProfile(); }

}  // namespace vantor
