#include "AccountWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "AccountPages.h"
#include "AccountRequests.h"
#include "AccountSession.h"
#include "DialogHeader.h"
#include "NameCheck.h"
#include "NameFilter.h"
#include "NoticeBox.h"
#include "OnlineDialogLook.h"
#include "ProfileEditor.h"
#include "ProgramPictures.h"
#include "ServiceEndpoints.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "UserFile.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 600;
constexpr int PagesHeight = 440;
constexpr int CaptionWidth = 110;
constexpr int FieldLeft = 130;
constexpr int FieldWidth = 220;
constexpr int RowStep = 32;
constexpr char UnsetDate[] = "00.00.0000";

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

QLineEdit* PlacedEdit(QWidget* page, int limit, int top, const char* name) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(name);
  edit->setValidator(new NameFilter(limit, edit));
  edit->setGeometry(FieldLeft, top, FieldWidth, 24);
  return edit;
}

QString LampFor(online::NameCheck check) {
  switch (check) {
    case online::NameCheck::Invalid: return "LampR24";
    case online::NameCheck::Cyrillic: return "LampY24";
    case online::NameCheck::Latin: break;
  }
  return "LampG24";
}

}  // namespace

QString AccountStarName(const online::AccountSession& session) {
  switch (session.State) {
    case online::AccountState::LoggedOut: return "StarR0";
    case online::AccountState::LoggedIn: return "StarY0";
    case online::AccountState::Playing: break;
  }
  return "StarG0";
}

AccountWindow::AccountWindow(online::AccountSession& session, bool offerRating, QWidget* parent)
    : QDialog(parent), session_(session), offerRating_(offerRating) {
  setObjectName("AccountWindow");
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::Account), "Account");
  const int top = header->geometry().bottom() + 8;
  pages_ = new QTabWidget(this);
  pages_->setObjectName("accountPages");
  pages_->setGeometry(10, top, ClientWidth - 20, PagesHeight);
  auto* account = new QWidget;
  CreateAccountPage(account);
  pages_->addTab(account, UiText(texts::Account));
  rating_ = new RatingPage(nullptr);
  pages_->addTab(rating_, UiText(texts::Rating));
  results_ = new ResultsPage(nullptr, session_);
  pages_->addTab(results_, UiText(texts::MyResults));
  ownProfile_ = new ProfilePage(nullptr, true);
  pages_->addTab(ownProfile_, UiText(texts::MyProfile));
  president_ = new ProfilePage(nullptr, false);
  pages_->addTab(president_, UiText(texts::ClubPresident));

  const int bottom = top + PagesHeight + 10;
  star_ = new QLabel(this);
  star_->setObjectName("star");
  star_->setGeometry(14, bottom + 3, 24, 24);
  play_ = new QCheckBox(UiText(texts::PlayGlobalRating), this);
  play_->setObjectName("playBox");
  play_->setGeometry(46, bottom, 300, 30);
  auto* ok = PlacedButton(this, UiText(texts::Ok), ClientWidth - 120, bottom, 110, "okButton");
  setFixedSize(ClientWidth, bottom + 42);

  EditProfile = [this] {
    ProfileEditor editor(session_, this);
    editor.exec();
    ownProfile_->Load(session_.User.Nick);
  };
  connect(ownProfile_->EditButton(), &QPushButton::clicked, this, [this] { EditProfile(); });
  connect(play_, &QCheckBox::toggled, this, [this](bool checked) {
    if (!session_.LoggedIn()) return;
    session_.State = checked ? online::AccountState::Playing : online::AccountState::LoggedIn;
    ShowState();
  });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  country_->Show("1-001");
  if (session_.LoggedIn()) ShowAccount();
  ShowState();
  LoadPages();
}

void AccountWindow::CreateAccountPage(QWidget* page) {
  page->setObjectName("accountPage");
  int top = 14;
  PlacedLabel(page, UiText(texts::Nick), 12, top, CaptionWidth);
  nick_ = PlacedEdit(page, online::NickLimit, top, "nickEdit");
  lamp_ = new QLabel(page);
  lamp_->setObjectName("lamp");
  lamp_->setGeometry(FieldLeft + FieldWidth + 10, top, 24, 24);
  top += RowStep;
  PlacedLabel(page, UiText(texts::Password), 12, top, CaptionWidth);
  password_ = PlacedEdit(page, online::PasswordLongest, top, "passwordEdit");
  password_->setEchoMode(QLineEdit::Password);
  top += RowStep;
  PlacedLabel(page, UiText(texts::Country), 12, top, CaptionWidth);
  country_ = std::make_unique<CountryChoice>(page, "continentBox", "countryBox");
  country_->ContinentBox()->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;
  country_->CountryBox()->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;
  PlacedLabel(page, UiText(texts::City), 12, top, CaptionWidth);
  city_ = PlacedEdit(page, online::CityLimit, top, "cityEdit");
  top += RowStep;
  PlacedLabel(page, UiText(texts::Sex), 12, top, CaptionWidth);
  sex_ = new QComboBox(page);
  sex_->setObjectName("sexBox");
  sex_->addItems({UiText(texts::Male), UiText(texts::Female)});
  sex_->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;
  PlacedLabel(page, UiText(texts::EMail), 12, top, CaptionWidth);
  email_ = PlacedEdit(page, online::EMailLimit, top, "emailEdit");
  top += RowStep;
  PlacedLabel(page, UiText(texts::Registered), 12, top, CaptionWidth);
  registered_ = PlacedLabel(page, UnsetDate, FieldLeft, top, FieldWidth, "registered");
  top += RowStep;
  PlacedLabel(page, UiText(texts::AccountsInTheClub), 12, top, CaptionWidth + 60);
  clubSize_ = PlacedLabel(page, {}, FieldLeft + 60, top, FieldWidth - 60, "clubSize");
  top += RowStep + 8;

  const int width = (ClientWidth - 20 - 24 - 3 * 8) / 4;
  create_ = PlacedButton(page, UiText(texts::CreateAccount), 12, top, width, "createButton");
  logIn_ = PlacedButton(page, UiText(texts::LogIn), 12 + (width + 8), top, width, "logInButton");
  save_ = PlacedButton(page, UiText(texts::Save), 12 + 2 * (width + 8), top, width, "saveButton");
  delete_ =
      PlacedButton(page, UiText(texts::Delete), 12 + 3 * (width + 8), top, width, "deleteButton");

  for (SkinButton* button : {create_, logIn_, save_, delete_}) button->SetGreyWhenDisabled(true);
  for (QLineEdit* edit : {nick_, password_, city_, email_})
    connect(edit, &QLineEdit::textChanged, this, &AccountWindow::CheckFields);
  connect(create_, &QPushButton::clicked, this, &AccountWindow::CreateAccountClick);
  connect(logIn_, &QPushButton::clicked, this, &AccountWindow::LogInClick);
  connect(save_, &QPushButton::clicked, this, &AccountWindow::SaveClick);
  connect(delete_, &QPushButton::clicked, this, &AccountWindow::DeleteClick);
}

void AccountWindow::ShowPicture(QLabel* label, QString& shown, const QString& name) {
  shown = name;
  label->setPixmap(QPixmap::fromImage(pictures::ProgramPicture(name)));
}

void AccountWindow::CheckFields() {
  const bool loggedIn = session_.LoggedIn();
  const online::NameCheck nick = online::CheckName(Text(nick_), online::NickLimit);
  const bool nickValid = nick != online::NameCheck::Invalid;
  const bool passwordValid = online::CheckPassword(Text(password_)) == online::NameCheck::Latin;
  const bool cityValid = online::IsValidName(Text(city_), online::CityLimit);
  const bool emailValid =
      online::CheckName(Text(email_), online::EMailLimit) == online::NameCheck::Latin;
  ShowPicture(lamp_, lampName_, LampFor(nick));
  create_->setEnabled(!loggedIn && nickValid && cityValid && passwordValid && emailValid);
  logIn_->setEnabled(loggedIn || (nickValid && passwordValid));
}

void AccountWindow::ShowState() {
  const bool loggedIn = session_.LoggedIn();
  logIn_->setText(UiText(loggedIn ? texts::LogOut : texts::LogIn));
  for (QWidget* field : std::initializer_list<QWidget*>{nick_, password_, city_, email_, sex_})
    field->setEnabled(!loggedIn);
  country_->SetEnabled(!loggedIn);
  save_->setEnabled(loggedIn);
  delete_->setEnabled(online::UserFileExists());
  ownProfile_->EditButton()->setEnabled(loggedIn);
  play_->setEnabled(offerRating_ && loggedIn);
  {
    const QSignalBlocker quiet(play_);
    play_->setChecked(session_.State == online::AccountState::Playing);
  }
  ShowPicture(star_, starName_, AccountStarName(session_));
  CheckFields();
}

void AccountWindow::ShowAccount() {
  const online::AccountUser& user = session_.User;
  nick_->setText(QString::fromStdString(user.Nick));
  password_->setText(QString::fromStdString(user.Password));
  city_->setText(QString::fromStdString(user.City));
  email_->setText(QString::fromStdString(user.EMail));
  sex_->setCurrentIndex(user.Sex == 'W' ? 1 : 0);
  country_->Show(QString::fromStdString(user.Country1));
  registered_->setText(QString::fromStdString(user.DateR));
}

// The account's record, place and club size are read afresh, as a login at
// start-up reads only what the menu needs.
void AccountWindow::LoadPages() {
  rating_->Refresh();
  if (session_.LoggedIn()) {
    online::RefreshRecord(session_);
    if (const auto count = online::FetchAccountCount()) session_.Count = *count;
    clubSize_->setText(QString::number(session_.Count));
    ownProfile_->Load(session_.User.Nick);
  } else {
    clubSize_->clear();
    ownProfile_->Load({});
  }
  results_->Show();
  president_->Load(online::PresidentNick());
}

void AccountWindow::CreateAccountClick() {
  online::AccountUser user;
  user.Nick = Text(nick_);
  user.Password = Text(password_);
  user.City = Text(city_);
  user.Country1 = user.Country2 = country_->Code().toStdString();
  user.Sex = sex_->currentIndex() == 1 ? 'W' : 'M';
  user.EMail = Text(email_);
  user.DateR = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
  user.R01 = user.R02 = user.R03 = "xxx";
  const online::RegisterOutcome outcome = online::CreateAccount(session_, user, play_->isChecked());
  switch (outcome) {
    case online::RegisterOutcome::Created:
      ShowNotice(UiText(texts::YourAccountHasBeenSuccessfullyCreated), {}, {}, this);
      ShowAccount();
      LoadPages();
      break;
    case online::RegisterOutcome::NickTaken:
      ShowNotice(UiText(texts::TheClubAlreadyHasAPlayerWithTheSameNick), {}, {}, this);
      break;
    case online::RegisterOutcome::Failed:
      ShowNotice(UiText(texts::CouldNotCreateAccount), {}, {}, this);
      break;
  }
  if (outcome != online::RegisterOutcome::Created) registered_->setText(UnsetDate);
  ShowState();
}

void AccountWindow::LogInClick() {
  if (session_.LoggedIn()) {
    online::LogOut(session_);
  } else if (online::LogIn(session_, Text(nick_), Text(password_), play_->isChecked())) {
    ShowAccount();
  } else {
    ShowNotice(UiText(texts::LoginFailed), {}, {}, this);
  }
  ShowState();
  LoadPages();
}

void AccountWindow::SaveClick() {
  if (!session_.LoggedIn()) return;
  if (!online::WriteUserFile({session_.User.Nick, session_.User.Password}))
    ShowNotice(UiText(texts::ErrorOfDiskWriting), online::UserFilePath(), {}, this);
  ShowState();
}

void AccountWindow::DeleteClick() {
  if (!online::DeleteUserFile())
    ShowNotice(UiText(texts::ErrorOfDiskWriting), online::UserFilePath(), {}, this);
  ShowState();
}

}  // namespace vantor
