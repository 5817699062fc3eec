// The main window's part in the online club: the account, the news and the chat.

#include <QAction>
#include <QDesktopServices>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "AccountRequests.h"
#include "AccountSession.h"
#include "AccountWindow.h"
#include "ChatWindow.h"
#include "GameDriver.h"
#include "MainWindow.h"
#include "MenuScreen.h"
#include "NoticeBox.h"
#include "OnlineIndicators.h"
#include "ServiceEndpoints.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "UiText.h"
#include "UnreadCheck.h"
#include "WebAddress.h"

namespace vantor {
namespace {

constexpr int UnreadCheckMs = 10000;
constexpr int SaveTries = 3;
constexpr int IndicatorsLeft = 487;  // in the layout's base units
constexpr int IndicatorsTop = 424;

// Waits without taking clicks or keys, as the game's other pauses do.
void Pause(int ms) {
  QEventLoop wait;
  QTimer::singleShot(ms, &wait, &QEventLoop::quit);
  wait.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

void MainWindow::CreateOnlineClub() {
  indicators_ = new OnlineIndicators(menuScreen_);
  unread_ = std::make_unique<online::UnreadCheck>([this] { ShowUnread(); });
  unreadTimer_ = new QTimer(this);
  unreadTimer_->setInterval(UnreadCheckMs);
  connect(unreadTimer_, &QTimer::timeout, this, [this] { unread_->Check(); });
  connect(indicators_, &OnlineIndicators::AccountClicked, this, &MainWindow::OpenAccount);
  connect(indicators_, &OnlineIndicators::NewsClicked, this, &MainWindow::OpenNews);
  connect(indicators_, &OnlineIndicators::ChatClicked, this, &MainWindow::OpenChat);
}

// Right of "Exit", where the menu screen leaves room in every design.
void MainWindow::PlaceIndicators() {
  const WindowScale& scale = look_.Scale();
  indicators_->move(WindowScale::Round(IndicatorsLeft * scale.Sx),
                    WindowScale::Round(IndicatorsTop * scale.Sy));
  indicators_->raise();
}

void MainWindow::StartOnlineClub() {
  online::LogInFromUserFile(online::CurrentAccount(), [this] { ShowAccountState(); });
  unread_->Check();
  unreadTimer_->start();
}

// The menu's account entry reads the account's record each time it is shown.
void MainWindow::ShowAccountState() {
  const online::AccountSession& account = online::CurrentAccount();
  indicators_->ShowAccount(AccountStarName(account));
  if (!account.LoggedIn() || settings_.LanMode) {
    menuScreen_->ShowAccountEntry(std::nullopt, false);
    return;
  }
  const QPointer<MainWindow> window(this);
  online::ReadRecordInBackground(
      account.User.Nick, account.User.Password,
      [window](const std::optional<online::GameRecord>& record) {
        online::AccountSession& now = online::CurrentAccount();
        if (!window || !now.LoggedIn()) return;
        if (record) now.Record = *record;
        const online::GameRecord& r = now.Record;
        window->menuScreen_->ShowAccountEntry(
            AccountEntry{QString::fromStdString(now.User.Nick), r.Kon, r.Rating, r.KonL, r.Score},
            record.has_value());
      });
}

void MainWindow::ProfileChosen(int slot) {
  if (slot == ProfileSlotCount && menuScreen_->AccountEntryShown()) {
    AccountWindow window(online::CurrentAccount(), true, this);
    window.exec();
    ShowAccountState();
    StartAccountGame();
    return;
  }
  driver_->ChooseProfile(slot);
}

// The game starts only once the account's record counts it; three saves
// that fail, with "WWrongs" and a pause before each retry, log the account out.
void MainWindow::StartAccountGame() {
  online::AccountSession& account = online::CurrentAccount();
  if (account.State != online::AccountState::Playing) return;
  const bool saved = online::BeginAccountGame(account, [](int failedSave) {
    PlayTableSound("WWrongs", true);
    if (failedSave < SaveTries) Pause(failedSave == 1 ? 2000 : 3000);
  });
  ShowAccountState();
  if (!saved) {
    ShowNotice(UiText(texts::CouldNotConnectToServer), {}, {}, this);
    return;
  }
  driver_->StartAccountGame();
}

void MainWindow::ShowUnread() {
  const online::Unread& unread = unread_->State();
  indicators_->ShowUnread(unread.News, unread.Chat);
  // Only the menu may be covered by a window that opens by itself.
  if (unread.OpenChat && driver_->GameTable().MenuUp && !chatOpen_) OpenChat();
}

void MainWindow::OpenAccount() {
  AccountWindow window(online::CurrentAccount(), false, this);
  window.exec();
  ShowAccountState();
}

void MainWindow::OpenNews() {
  unread_->NewsRead();
  ShowUnread();
  const QString address = online::CurrentOnline().Endpoints.News;
  if (IsWebAddress(address)) QDesktopServices::openUrl(WebAddress(address));
}

void MainWindow::OpenChat() {
  if (!online::CurrentOnline().ChatOn) {
    ShowNotice(UiText(texts::ChatIsTemporarilyUnavailable), {}, {}, this);
    return;
  }
  if (chatOpen_) return;
  unread_->ChatOpened();
  ShowUnread();
  chatOpen_ = true;
  ChatWindow window(settings_, this);
  window.exec();
  chatOpen_ = false;
}

}  // namespace vantor
