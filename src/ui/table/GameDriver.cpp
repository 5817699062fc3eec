#include "GameDriver.h"

#include <QWidget>

#include "Bidding.h"
#include "ComputerLevelChoice.h"
#include "CycleEndWindow.h"
#include "GameEnd.h"
#include "HandFlow.h"
#include "LanClient.h"
#include "LanServer.h"
#include "OnlineSteps.h"
#include "StatisticsWire.h"
#include "TableSounds.h"
#include "TrickPlay.h"
#include "WorldResultDialog.h"

namespace vantor {

GameDriver::GameDriver(Settings& settings, QWidget* dialogParent)
    : settings_(settings), dialogParent_(dialogParent) {
  table_.ShowCardsAtEnd = settings_.ShowCardsAtEnd;
  tickTimer_.setInterval(20);
  connect(&tickTimer_, &QTimer::timeout, this, &GameDriver::OnTick);
}

GameDriver::~GameDriver() = default;

void GameDriver::OnTick() {
  emit Ticked();
  TableTick(table_, GameEffects());
  ApplyControls();
}

void GameDriver::ApplyControls() {
  const TableControls& controls = table_.Controls;
  if (tickTimer_.interval() != controls.TimerInterval)
    tickTimer_.setInterval(controls.TimerInterval);
  if (controls.TimerEnabled && !tickTimer_.isActive()) tickTimer_.start();
  if (!controls.TimerEnabled && tickTimer_.isActive()) tickTimer_.stop();
  emit ControlsChanged();
}

bool GameDriver::Busy() const {
  const Phase phase = table_.State.Phase;
  return tickTimer_.isActive() && phase != Phase::PersonBids && phase != Phase::PersonPlays;
}

void GameDriver::PressAction() {
  ActionButton(table_, GameEffects());
  ApplyControls();
}

void GameDriver::PressExit() {
  ExitToMenuButton(table_, GameEffects());
  ApplyControls();
}

bool GameDriver::Bid(int bid) {
  if (table_.State.Phase != Phase::PersonBids) return false;
  HumanBid(table_, GameEffects(), bid);
  ApplyControls();
  return true;
}

void GameDriver::PlayCard(int slot) {
  PersonPlays(table_, GameEffects(), slot);
  ApplyControls();
}

void GameDriver::LeaveGame() {
  vantor::LeaveGame(table_, GameEffects());
  ApplyControls();
}

void GameDriver::ChooseProfile(int slot) {
  if (!table_.MenuUp || table_.State.GameRunning) return;
  CloseLanGame();
  const LanOpener openLan = [this](const LanEntry& entry) { return OpenLanGame(entry); };
  accountGame_ = false;
  if (session_.Login(slot, settings_.LanMode, openLan, dialogParent_)) StartGame();
}

void GameDriver::StartGame() {
  table_.MenuUp = false;
  // Only a table that plays computer seats uses it: at a LAN game, the server's.
  table_.Levels.SetAll(ConfiguredComputerLevel());
  if (lanServer_) {
    // The wait window's Ok: the first deal goes out now.
    lanServer_->Session().StartGame();
  } else if (!lanClient_) {
    // A client's table opened with its seat; a game against the computer starts afresh.
    table_.Seating = TableSeating{};
    localChat_ = ChatStrip{};
    NewHand(table_, *this, false);
  }
  if (!table_.State.GameRunning) {
    // The LAN game broke off before it began.
    table_.MenuUp = true;
    return;
  }
  emit GameStarted();
  if (gameStartHook_) gameStartHook_(table_);
  ApplyControls();
}

void GameDriver::Close() {
  if (table_.State.GameRunning) {
    AbandonProfile();
    table_.State.GameRunning = false;
  }
  tickTimer_.stop();
  CloseLanGame();
}

const std::vector<ChatLine>& GameDriver::ChatLines() const {
  const LanSession* lan = Lan();
  return lan != nullptr ? lan->Chat().Lines() : localChat_.Lines();
}

// A game against the computer echoes the line in its own strip; at a LAN
// table chat works while the session allows it.
bool GameDriver::ChatEnabled() const {
  const LanSession* lan = Lan();
  return lan != nullptr ? lan->ChatEnabled() : AgainstComputer(table_.Seating);
}

void GameDriver::SendChat(const std::string& text) {
  if (LanSession* lan = Lan()) {
    lan->SendChat(text);
  } else {
    localChat_.ShowChatLine(OwnNumber(table_.Seating), text);
    emit ChatStripChanged();
  }
}

std::uint32_t GameDriver::ShuffleSeed() {
  return shuffleSeeds_ ? shuffleSeeds_() : TableEffects::ShuffleSeed();
}

void GameDriver::Wait(int ms) {
  if (waiting_) {
    waiting_(ms);
  } else {
    view_->Wait(ms);
  }
}

void GameDriver::ReturnedToMenu() {
  accountGame_ = false;
  view_->ReturnedToMenu();
  tickTimer_.setInterval(20);
  emit BackToMenu();
}

// What the end or the abandoning of a game does to the player's records.
PlayerStanding GameDriver::LoadPlayerProfile() {
  return accountGame_ ? AccountStanding() : session_.LoadPlayerProfile();
}

void GameDriver::RecordHistory(const FinishedGame& game) {
  std::vector<QString> people;
  if (const LanSession* lan = Lan()) {
    for (const std::string& name : lan->PeopleNames())
      people.push_back(QString::fromStdString(name));
  }
  session_.RecordHistory(game, people);
}

void GameDriver::ReportGame(const FinishedGame& game) {
  const int role = table_.Seating.LanRole;
  vantor::ReportGame({role != 0, role == 1, false, game.GamesCounter, game.Result});
}

void GameDriver::RecordClub(const FinishedGame& game) {
  if (accountGame_) {
    FinishAccountGame(game);
    return;
  }
  session_.RecordClub(game);
}

void GameDriver::ShowEndOfCycle(const FinishedGame& game) {
  if (accountGame_) return;  // the account's cycle has its own end
  const int place = session_.LastOutcome().Place;
  PlayTableSound(CycleEndWindow::Sound(place), false);
  CycleEndWindow form(place, game.ScoreAfter, session_.LanMode(), settings_.GifAnimation,
                      dialogParent_);
  form.exec();
  // A cycle against the computer may go to the world list.
  if (OffersWorldResult(table_.Seating.LanRole != 0, false, false, game.GamesCounter)) {
    WorldResultDialog offer(settings_, game.ScoreAfter, dialogParent_);
    offer.exec();
  }
}

// An account game left before its end keeps its provisional result.
void GameDriver::AbandonProfile() {
  if (accountGame_) {
    EndAccountPlay();
    return;
  }
  session_.AbandonProfile();
}

}  // namespace vantor
