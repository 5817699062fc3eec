// What the end or the abandoning of a game does to the player's records.
#include "TForm1.h"
#include "TFormEndGame.h"
#include "TableSounds.h"

namespace vantor {

PlayerStanding TForm1::LoadPlayerProfile() { return session_.LoadPlayerProfile(); }

void TForm1::RecordHistory(const FinishedGame& game) {
  std::vector<QString> people;
  if (const LanSession* lan = Lan()) {
    for (const std::string& name : lan->PeopleNames())
      people.push_back(QString::fromStdString(name));
  }
  session_.RecordHistory(game, people);
}

void TForm1::RecordClub(const FinishedGame& game) { session_.RecordClub(game); }

void TForm1::ShowEndOfCycle(const FinishedGame& game) {
  const int place = session_.LastOutcome().Place;
  PlayTableSound(TFormEndGame::Sound(place), false);
  TFormEndGame form(place, game.ScoreAfter, session_.LanMode(), settings_.GifAnimation, this);
  form.exec();
}

void TForm1::AbandonProfile() { session_.AbandonProfile(); }

}  // namespace vantor
