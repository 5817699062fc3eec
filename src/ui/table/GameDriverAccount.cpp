// The game driver's part in a game played as the club account.

#include <QMessageBox>
#include <QPushButton>

#include "AccountSession.h"
#include "CycleEndWindow.h"
#include "GameDriver.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WorldListRequests.h"

namespace vantor {

void GameDriver::StartAccountGame() {
  if (!table_.MenuUp || table_.State.GameRunning) return;
  CloseLanGame();
  session_.PlayAsAccount(QString::fromStdString(online::CurrentAccount().User.Nick));
  accountGame_ = true;
  StartGame();
}

// The account's cycle counts the games: its twentieth game ends a cycle.
PlayerStanding GameDriver::AccountStanding() const {
  const online::AccountSession& account = online::CurrentAccount();
  return {account.User.Nick, static_cast<std::int32_t>(account.BeforeGame.Score),
          static_cast<std::int32_t>(account.BeforeGame.KonL), 0.0};
}

// The account plays no more; the game stays an account game until the menu.
void GameDriver::EndAccountPlay() {
  online::AccountSession& account = online::CurrentAccount();
  if (account.State == online::AccountState::Playing)
    account.State = online::AccountState::LoggedIn;
}

bool GameDriver::AskRepeat(const QString& failure) {
  const QString question = failure + " " + UiText(texts::Repeat);
  if (ask_) return ask_(question);
  QMessageBox box(QMessageBox::Question, dialogParent_->windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, dialogParent_);
  box.button(QMessageBox::Yes)->setText(UiText(texts::Yes));
  box.button(QMessageBox::No)->setText(UiText(texts::No));
  return box.exec() == QMessageBox::Yes;
}

// The real result replaces the provisional one; "Repeat?" while the service
// cannot be reached. A cycle just completed goes to the account list.
void GameDriver::FinishAccountGame(const FinishedGame& game) {
  online::AccountSession& account = online::CurrentAccount();
  std::optional<online::FinishedRecord> finished;
  while (!(finished = online::EndAccountGame(account, game.Result)) &&
         AskRepeat(UiText(texts::CouldNotConnectToServer))) {
  }
  EndAccountPlay();
  if (finished && finished->CycleCompleted) PostAccountCycle(finished->CycleScore);
}

void GameDriver::PostAccountCycle(long long cycleScore) {
  const online::AccountUser& user = online::CurrentAccount().User;
  const online::ResultPost post{online::AccountList,          user.Nick, user.City, user.Country1,
                                static_cast<int>(cycleScore), user.Sex};
  std::optional<long long> place;
  while (!(place = online::SendResult(post)) &&
         AskRepeat(UiText(texts::UnableToWriteTheResultOfTheGame))) {
  }
  if (!place) return;
  const int shownPlace = *place <= 10 ? static_cast<int>(*place) : 0;
  PlayTableSound(CycleEndWindow::Sound(shownPlace), false);
  CycleEndWindow form(shownPlace, static_cast<int>(cycleScore), false, settings_.GifAnimation,
                      dialogParent_);
  form.MarkAsAccountResult(static_cast<int>(*place), static_cast<int>(cycleScore));
  form.exec();
}

}  // namespace vantor
