#include "LoginDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSpinBox>

#include "AddressLookup.h"
#include "GameEnd.h"
#include "LanAddress.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WebAddress.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 330;
constexpr int LocalWindowHeight = 295;  // without the LAN controls
constexpr int LanWindowHeight = 455;
constexpr int NameLength = 20;
constexpr int LanNameLength = 4;  // the LAN messages carry four characters
constexpr int AddressLength = 20;
constexpr int PortLength = 5;
constexpr int MostGames = 30;
constexpr char NoName[] = "Mr.X";
constexpr char HelpPageFile[] = "help/lan.html";  // beside the program

// Where the error line and Ok / Cancel sit: below the password fields, or
// below the LAN controls.
struct BottomRows {
  int ErrorLine;
  int Buttons;
};
constexpr BottomRows LocalRows{196, 240};
constexpr BottomRows LanRows{382, 412};

// Typed passwords show as "#".
class HashPasswordStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QString Padded(const QString& text, int width) { return text.leftJustified(width, ' ', true); }

// Some languages say it longer: their captions shrink to keep to one line.
void FitOnOneLine(QWidget* control, const QString& text, int width) {
  constexpr int smallestPixels = 9;
  QFont font = control->font();
  while (font.pixelSize() > smallestPixels && QFontMetrics(font).horizontalAdvance(text) > width) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  control->setFont(font);
}

// A name the club file can hold: not blank, every character in its code page.
bool IsGoodName(const QString& name) {
  return !name.trimmed().isEmpty() && FromRecordBytes(ToRecordBytes(name)) == name;
}

// Marks the controls shown only in LAN mode.
constexpr char LanOnly[] = "lanOnly";

QFont LanFont() { return WindowFont(12, true); }

// Our own page on network games, unless the configuration names another web or help page.
QUrl HelpPage() {
  return HelpAddress(
      ConfiguredAddress("Lan/HelpPage").toString(),
      QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).filePath(HelpPageFile)));
}

}  // namespace

LoginDialog::LoginDialog(const ClubFile& club, int slot, bool lanMode, const QString& lastTypedName,
                         LanOpener openLan, const LanPlace& lastPlace, QWidget* parent)
    : QDialog(parent),
      club_(club),
      slot_(slot),
      lastTypedName_(lastTypedName),
      lanMode_(lanMode),
      openLan_(std::move(openLan)),
      lastPlace_(lastPlace),
      network_(new QNetworkAccessManager(this)) {
  setObjectName("LoginDialog");
  setWindowTitle(UiText(texts::Welcome));
  setFixedSize(WindowWidth, lanMode ? LanWindowHeight : LocalWindowHeight);
  const BottomRows& rows = lanMode ? LanRows : LocalRows;
  auto* hashes = new HashPasswordStyle;
  hashes->setParent(this);

  auto label = [this](const char* name, const TextEntry& text, int top) {
    auto* caption = new QLabel(UiText(text), this);
    caption->setObjectName(name);
    caption->setFont(WindowFont(15, true));
    caption->setGeometry(20, top, WindowWidth - 40, 22);
    return caption;
  };
  auto edit = [this](const char* name, int top, int width, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFont(WindowFont(15, true));
    field->setGeometry(20, top, width, 28);
    field->setMaxLength(maxLength);
    connect(field, &QLineEdit::returnPressed, this, &LoginDialog::OkClick);
    return field;
  };
  QLabel* nameCaption = label("NameCaption", texts::EnterYourName, 12);
  nameField_ = edit("NameField", 36, WindowWidth - 40, lanMode ? LanNameLength : NameLength);
  label("PasswordCaption", texts::EnterYourPassword, 72);
  passwordField_ = edit("PasswordField", 96, 120, PasswordLength);
  QLabel* repeatCaption = label("RepeatCaption", texts::AndOnceAgainForCheck, 132);
  repeatField_ = edit("RepeatField", 156, 120, PasswordLength);
  for (QLineEdit* password : {passwordField_, repeatField_}) {
    password->setStyle(hashes);
    password->setEchoMode(QLineEdit::Password);
  }
  errorLine_ = new QLabel(this);
  errorLine_->setObjectName("ErrorLine");
  errorLine_->setFont(WindowFont(15, true));
  errorLine_->setStyleSheet("color: red;");
  errorLine_->setGeometry(20, rows.ErrorLine, WindowWidth - 40, 24);
  errorLine_->hide();

  auto button = [this, &rows](const char* name, const TextEntry& text, int left) {
    auto* pressed = new SkinButton(UiText(text), this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(16, true));
    pressed->SetFontColor(Qt::white);
    pressed->setGeometry(left, rows.Buttons, 120, 32);
    return pressed;
  };
  okButton_ = button("OkButton", texts::Ok, 35);
  cancelButton_ = button("CancelButton", texts::Cancel, WindowWidth - 155);
  // Enter in a field logs in; on a button Tab went to, it presses that button.
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &LoginDialog::OkClick);
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

  const bool known = slot_ != NewPlayerSlot;
  if (known) {
    if (const auto profile = club_.Profile(slot_))
      nameField_->setText(profile->Name.left(NameLength));
  } else {
    const QString last = lastTypedName_.trimmed();
    const bool fits = !last.isEmpty() && last.size() <= (lanMode ? LanNameLength : NameLength);
    nameField_->setText(fits ? last : QString(NoName));
  }
  for (QWidget* newPlayerOnly :
       std::initializer_list<QWidget*>{nameCaption, nameField_, repeatCaption, repeatField_}) {
    newPlayerOnly->setEnabled(!known);
  }
  CreateLanControls();
}

void LoginDialog::CreateLanControls() {
  CreateRoleChoice();
  CreateServerPlace();
  CreateAddressBoxes();
  for (QWidget* lanOnly : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (lanOnly->property(LanOnly).toBool()) lanOnly->setVisible(lanMode_);
  }
}

QLabel* LoginDialog::LanLabel(const char* name, const TextEntry& text, const QRect& place) {
  auto* caption = new QLabel(UiText(text), this);
  caption->setObjectName(name);
  caption->setFont(LanFont());
  caption->setGeometry(place);
  caption->setProperty(LanOnly, true);
  return caption;
}

void LoginDialog::CreateRoleChoice() {
  roleGroup_ = new QGroupBox(UiText(texts::ServerClient), this);
  roleGroup_->setObjectName("RoleGroup");
  roleGroup_->setFont(LanFont());
  roleGroup_->setGeometry(20, 186, 200, 56);
  roleGroup_->setProperty(LanOnly, true);
  auto item = [this](const char* name, const TextEntry& text, int top) {
    auto* choice = new QRadioButton(UiText(text), roleGroup_);
    choice->setObjectName(name);
    choice->setGeometry(6, top, 192, 18);
    constexpr int radioMark = 24;
    FitOnOneLine(choice, choice->text(), choice->width() - radioMark);
    return choice;
  };
  serverItem_ = item("ServerItem", texts::ServerCreateTheGame, 18);
  clientItem_ = item("ClientItem", texts::ClientEntersToGame, 36);
  serverItem_->setChecked(true);
  connect(clientItem_, &QRadioButton::toggled, this, &LoginDialog::ChooseRole);

  QLabel* gamesCaption =
      LanLabel("GamesCaption", texts::NumberGames, {230, 186, WindowWidth - 250, 30});
  gamesCaption->setWordWrap(true);
  gamesCaption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  gamesBox_ = new QSpinBox(this);
  gamesBox_->setObjectName("GamesBox");
  gamesBox_->setFont(LanFont());
  gamesBox_->setGeometry(230, 218, 60, 24);
  gamesBox_->setRange(1, MostGames);
  gamesBox_->setValue(CycleLength);  // LAN games are counted in whole cycles
  gamesBox_->setEnabled(false);
  gamesBox_->setProperty(LanOnly, true);
}

void LoginDialog::CreateServerPlace() {
  auto edit = [this](const char* name, const QRect& place, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFont(LanFont());
    field->setGeometry(place);
    field->setMaxLength(maxLength);
    field->setProperty(LanOnly, true);
    connect(field, &QLineEdit::returnPressed, this, &LoginDialog::OkClick);
    return field;
  };
  QLabel* addressCaption = LanLabel("AddressCaption", texts::EnterIPOfServer, {20, 248, 158, 24});
  FitOnOneLine(addressCaption, addressCaption->text(), addressCaption->width());
  addressField_ = edit("AddressField", {180, 248, WindowWidth - 200, 24}, AddressLength);
  QLabel* portCaption = LanLabel("PortCaption", texts::EnterPortOfServer, {20, 276, 158, 24});
  FitOnOneLine(portCaption, portCaption->text(), portCaption->width());
  portField_ = edit("PortField", {180, 276, 70, 24}, PortLength);
  if (lastPlace_.Port > 0) portField_->setText(QString::number(lastPlace_.Port));
  acceptedPort_ = portField_->text();

  for (QWidget* clientOnly : std::initializer_list<QWidget*>{addressCaption, addressField_}) {
    connect(clientItem_, &QRadioButton::toggled, clientOnly, &QWidget::setEnabled);
    clientOnly->setEnabled(false);
  }
  connect(addressField_, &QLineEdit::textChanged, errorLine_, &QWidget::hide);
  connect(addressField_, &QLineEdit::textEdited, this, [this] {
    KeepIfTyped(addressField_, acceptedAddress_, IsAddressInput);
    if (clientItem_->isChecked()) lastPlace_.Address = acceptedAddress_;
  });
  connect(portField_, &QLineEdit::textEdited, this,
          [this] { KeepIfTyped(portField_, acceptedPort_, IsPortInput); });
}

void LoginDialog::CreateAddressBoxes() {
  auto button = [this](const char* name, const QString& text, const QRect& place) {
    auto* pressed = new SkinButton(text, this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(13, true));
    pressed->SetFontColor(Qt::white);
    pressed->setGeometry(place);
    pressed->setProperty(LanOnly, true);
    return pressed;
  };
  addressesButton_ =
      button("AddressesButton", UiText(texts::ToReceiveTheIPAddresses), {20, 306, 250, 26});
  helpButton_ = button("HelpButton", "?", {WindowWidth - 54, 306, 34, 26});
  connect(addressesButton_, &QPushButton::clicked, this, &LoginDialog::ListAddresses);
  connect(helpButton_, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(HelpPage()); });

  constexpr int boxesPerRow = AddressBoxCount / 2;
  constexpr int boxWidth = 94, boxGap = (WindowWidth - 40 - boxesPerRow * boxWidth) / 2;
  for (int i = 0; i < AddressBoxCount; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("AddressBox%1").arg(i + 1));
    box->setFont(WindowFont(12, false));
    box->setReadOnly(true);
    box->setGeometry(20 + (i % boxesPerRow) * (boxWidth + boxGap), 336 + (i / boxesPerRow) * 22,
                     boxWidth, 20);
    box->hide();  // until AddressesButton fills it
    addressBoxes_.push_back(box);
  }
}

void LoginDialog::ChooseRole(bool client) {
  addressField_->setText(client ? lastPlace_.Address : QString());
  acceptedAddress_ = addressField_->text();
}

// A keystroke the field does not take brings back its last accepted text.
void LoginDialog::KeepIfTyped(QLineEdit* field, QString& accepted,
                              bool (*passes)(std::string_view)) {
  const QString typed = field->text();
  if (passes(typed.toStdString())) {
    accepted = typed;
    return;
  }
  const int cursor = field->cursorPosition() - static_cast<int>(typed.size() - accepted.size());
  field->setText(accepted);
  field->setCursorPosition(std::max(0, cursor));
}

void LoginDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QLineEdit* first = slot_ == NewPlayerSlot ? nameField_ : passwordField_;
  first->setFocus();
  first->selectAll();
}

void LoginDialog::Refuse(const TextEntry& message, QLineEdit* field) {
  errorLine_->setText(UiText(message));
  errorLine_->show();
  field->setFocus();
  field->selectAll();
}

void LoginDialog::OkClick() {
  const QString name = nameField_->text();
  if (!IsGoodName(name)) {
    Refuse(texts::IncorrectName, nameField_);
    return;
  }
  lastTypedName_ = name;
  const QString typed = passwordField_->text();
  if (slot_ == NewPlayerSlot) {
    if (typed != repeatField_->text()) {
      Refuse(texts::ThePasswordsDoNotCoincide, passwordField_);
      return;
    }
    player_ = {NewPlayerSlot, Padded(name, NameLength), Padded(typed, PasswordLength)};
  } else {
    const auto profile = club_.Profile(slot_);
    if (!profile || !PasswordMatches(*profile, typed)) {
      Refuse(texts::TheIncorrectPassword, passwordField_);
      return;
    }
    player_ = {slot_, profile->Name, profile->Password};
  }
  if (!lanMode_ || OpenLanGame()) accept();
}

bool LoginDialog::OpenLanGame() {
  const bool client = clientItem_->isChecked();
  const QString address = addressField_->text();
  if (client && !IsServerAddress(address.toStdString())) {
    Refuse(texts::IncorrectIPAddress, addressField_);
    return false;
  }
  const auto port = PortFromText(portField_->text().toStdString());
  if (!port) {
    Refuse(texts::IncorrectPort, portField_);
    return false;
  }
  if (client) lastPlace_.Address = address;
  lastPlace_.Port = *port;
  errorLine_->hide();
  const LanEntry entry{client ? 2 : 1, client ? address : QString(), *port, nameField_->text()};
  return !openLan_ || openLan_(entry);
}

void LoginDialog::ListAddresses() {
  const QStringList interfaces = InterfaceAddresses();
  ShowAddressBoxes(interfaces, {});
  const QUrl service = ConfiguredAddress("Lan/AddressLookup");
  if (service.isEmpty()) return;
  addressesButton_->setEnabled(false);
  // The reply belongs to network_, a child of this window: closing the window
  // drops an unanswered lookup together with this callback.
  LookupExternalAddress(*network_, service, [this, interfaces](const QString& external) {
    addressesButton_->setEnabled(true);
    ShowAddressBoxes(interfaces, external);
  });
}

// The external address's box stays empty until its lookup has answered.
void LoginDialog::ShowAddressBoxes(const QStringList& interfaces, const QString& external) {
  std::vector<std::string> listed;
  for (const QString& address : interfaces) listed.push_back(address.toStdString());
  const std::vector<AddressBox> boxes = AddressBoxes(listed, external.toStdString());
  for (std::size_t i = 0; i < addressBoxes_.size(); ++i) {
    QLineEdit* box = addressBoxes_[i];
    const bool used = i < boxes.size();
    box->setText(used ? QString::fromStdString(boxes[i].Address) : QString());
    box->setToolTip(used && !boxes[i].Hint.empty() ? UiText(texts::Loop) : QString());
    box->setCursorPosition(0);
    box->setVisible(used);
  }
}

}  // namespace vantor
