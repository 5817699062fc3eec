#include "TFormPassword.h"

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
#include "TQelCardsButton.h"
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

TFormPassword::TFormPassword(const ClubFile& club, int slot, bool lanMode,
                             const QString& lastTypedName, LanOpener openLan,
                             const LanPlace& lastPlace, QWidget* parent)
    : QDialog(parent),
      club_(club),
      slot_(slot),
      lastTypedName_(lastTypedName),
      lanMode_(lanMode),
      openLan_(std::move(openLan)),
      lastPlace_(lastPlace),
      network_(new QNetworkAccessManager(this)) {
  setObjectName("TFormPassword");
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
    connect(field, &QLineEdit::returnPressed, this, &TFormPassword::Button1Click);
    return field;
  };
  QLabel* label1 = label("Label1", texts::EnterYourName, 12);
  edit1_ = edit("Edit1", 36, WindowWidth - 40, lanMode ? LanNameLength : NameLength);
  label("Label2", texts::EnterYourPassword, 72);
  edit2_ = edit("Edit2", 96, 120, PasswordLength);
  QLabel* label3 = label("Label3", texts::AndOnceAgainForCheck, 132);
  edit3_ = edit("Edit3", 156, 120, PasswordLength);
  for (QLineEdit* password : {edit2_, edit3_}) {
    password->setStyle(hashes);
    password->setEchoMode(QLineEdit::Password);
  }
  label4_ = new QLabel(this);
  label4_->setObjectName("Label4");
  label4_->setFont(WindowFont(15, true));
  label4_->setStyleSheet("color: red;");
  label4_->setGeometry(20, rows.ErrorLine, WindowWidth - 40, 24);
  label4_->hide();

  auto button = [this, &rows](const char* name, const TextEntry& text, int left) {
    auto* pressed = new TQelCardsButton(UiText(text), this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(16, true));
    pressed->SetFontColor(Qt::white);
    pressed->setAutoDefault(false);
    pressed->setGeometry(left, rows.Buttons, 120, 32);
    return pressed;
  };
  button1_ = button("Button1", texts::Ok, 35);
  button2_ = button("Button2", texts::Cancel, WindowWidth - 155);
  connect(button1_, &QPushButton::clicked, this, &TFormPassword::Button1Click);
  connect(button2_, &QPushButton::clicked, this, &QDialog::reject);

  const bool known = slot_ != NewPlayerSlot;
  if (known) {
    if (const auto profile = club_.Profile(slot_)) edit1_->setText(profile->Name.left(NameLength));
  } else {
    const QString last = lastTypedName_.trimmed();
    const bool fits = !last.isEmpty() && last.size() <= (lanMode ? LanNameLength : NameLength);
    edit1_->setText(fits ? last : QString(NoName));
  }
  for (QWidget* newPlayerOnly : std::initializer_list<QWidget*>{label1, edit1_, label3, edit3_}) {
    newPlayerOnly->setEnabled(!known);
  }
  CreateLanControls();
}

void TFormPassword::CreateLanControls() {
  CreateRoleChoice();
  CreateServerPlace();
  CreateAddressBoxes();
  for (QWidget* lanOnly : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (lanOnly->property(LanOnly).toBool()) lanOnly->setVisible(lanMode_);
  }
}

QLabel* TFormPassword::LanLabel(const char* name, const TextEntry& text, const QRect& place) {
  auto* caption = new QLabel(UiText(text), this);
  caption->setObjectName(name);
  caption->setFont(LanFont());
  caption->setGeometry(place);
  caption->setProperty(LanOnly, true);
  return caption;
}

void TFormPassword::CreateRoleChoice() {
  radioGroup1_ = new QGroupBox(UiText(texts::ServerClient), this);
  radioGroup1_->setObjectName("RadioGroup1");
  radioGroup1_->setFont(LanFont());
  radioGroup1_->setGeometry(20, 186, 200, 56);
  radioGroup1_->setProperty(LanOnly, true);
  auto item = [this](const char* name, const TextEntry& text, int top) {
    auto* choice = new QRadioButton(UiText(text), radioGroup1_);
    choice->setObjectName(name);
    choice->setGeometry(6, top, 192, 18);
    constexpr int radioMark = 24;
    FitOnOneLine(choice, choice->text(), choice->width() - radioMark);
    return choice;
  };
  serverItem_ = item("ServerItem", texts::ServerCreateTheGame, 18);
  clientItem_ = item("ClientItem", texts::ClientEntersToGame, 36);
  serverItem_->setChecked(true);
  connect(clientItem_, &QRadioButton::toggled, this, &TFormPassword::ChooseRole);

  QLabel* label7 = LanLabel("Label7", texts::NumberGames, {230, 186, WindowWidth - 250, 30});
  label7->setWordWrap(true);
  label7->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  spinEdit1_ = new QSpinBox(this);
  spinEdit1_->setObjectName("SpinEdit1");
  spinEdit1_->setFont(LanFont());
  spinEdit1_->setGeometry(230, 218, 60, 24);
  spinEdit1_->setRange(1, MostGames);
  spinEdit1_->setValue(CycleLength);  // LAN games are counted in whole cycles
  spinEdit1_->setEnabled(false);
  spinEdit1_->setProperty(LanOnly, true);
}

void TFormPassword::CreateServerPlace() {
  auto edit = [this](const char* name, const QRect& place, int maxLength) {
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFont(LanFont());
    field->setGeometry(place);
    field->setMaxLength(maxLength);
    field->setProperty(LanOnly, true);
    connect(field, &QLineEdit::returnPressed, this, &TFormPassword::Button1Click);
    return field;
  };
  QLabel* label5 = LanLabel("Label5", texts::EnterIPOfServer, {20, 248, 158, 24});
  FitOnOneLine(label5, label5->text(), label5->width());
  edit4_ = edit("Edit4", {180, 248, WindowWidth - 200, 24}, AddressLength);
  QLabel* label6 = LanLabel("Label6", texts::EnterPortOfServer, {20, 276, 158, 24});
  FitOnOneLine(label6, label6->text(), label6->width());
  edit5_ = edit("Edit5", {180, 276, 70, 24}, PortLength);
  if (lastPlace_.Port > 0) edit5_->setText(QString::number(lastPlace_.Port));
  acceptedPort_ = edit5_->text();

  for (QWidget* clientOnly : std::initializer_list<QWidget*>{label5, edit4_}) {
    connect(clientItem_, &QRadioButton::toggled, clientOnly, &QWidget::setEnabled);
    clientOnly->setEnabled(false);
  }
  connect(edit4_, &QLineEdit::textChanged, label4_, &QWidget::hide);
  connect(edit4_, &QLineEdit::textEdited, this, [this] {
    KeepIfTyped(edit4_, acceptedAddress_, IsAddressInput);
    if (clientItem_->isChecked()) lastPlace_.Address = acceptedAddress_;
  });
  connect(edit5_, &QLineEdit::textEdited, this,
          [this] { KeepIfTyped(edit5_, acceptedPort_, IsPortInput); });
}

void TFormPassword::CreateAddressBoxes() {
  auto button = [this](const char* name, const QString& text, const QRect& place) {
    auto* pressed = new TQelCardsButton(text, this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(13, true));
    pressed->SetFontColor(Qt::white);
    pressed->setAutoDefault(false);
    pressed->setGeometry(place);
    pressed->setProperty(LanOnly, true);
    return pressed;
  };
  button3_ = button("Button3", UiText(texts::ToReceiveTheIPAddresses), {20, 306, 250, 26});
  button4_ = button("Button4", "?", {WindowWidth - 54, 306, 34, 26});
  connect(button3_, &QPushButton::clicked, this, &TFormPassword::Button3Click);
  connect(button4_, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(HelpPage()); });

  constexpr int boxesPerRow = AddressBoxCount / 2;
  constexpr int boxWidth = 94, boxGap = (WindowWidth - 40 - boxesPerRow * boxWidth) / 2;
  for (int i = 0; i < AddressBoxCount; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("EditIP%1").arg(i + 1));
    box->setFont(WindowFont(12, false));
    box->setReadOnly(true);
    box->setGeometry(20 + (i % boxesPerRow) * (boxWidth + boxGap), 336 + (i / boxesPerRow) * 22,
                     boxWidth, 20);
    box->hide();  // until Button3 fills it
    editIP_.push_back(box);
  }
}

void TFormPassword::ChooseRole(bool client) {
  edit4_->setText(client ? lastPlace_.Address : QString());
  acceptedAddress_ = edit4_->text();
}

// A keystroke the field does not take brings back its last accepted text.
void TFormPassword::KeepIfTyped(QLineEdit* field, QString& accepted,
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

void TFormPassword::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QLineEdit* first = slot_ == NewPlayerSlot ? edit1_ : edit2_;
  first->setFocus();
  first->selectAll();
}

void TFormPassword::Refuse(const TextEntry& message, QLineEdit* field) {
  label4_->setText(UiText(message));
  label4_->show();
  field->setFocus();
  field->selectAll();
}

void TFormPassword::Button1Click() {
  const QString name = edit1_->text();
  if (!IsGoodName(name)) {
    Refuse(texts::IncorrectName, edit1_);
    return;
  }
  lastTypedName_ = name;
  const QString typed = edit2_->text();
  if (slot_ == NewPlayerSlot) {
    if (typed != edit3_->text()) {
      Refuse(texts::ThePasswordsDoNotCoincide, edit2_);
      return;
    }
    player_ = {NewPlayerSlot, Padded(name, NameLength), Padded(typed, PasswordLength)};
  } else {
    const auto profile = club_.Profile(slot_);
    if (!profile || !PasswordMatches(*profile, typed)) {
      Refuse(texts::TheIncorrectPassword, edit2_);
      return;
    }
    player_ = {slot_, profile->Name, profile->Password};
  }
  if (!lanMode_ || OpenLanGame()) accept();
}

bool TFormPassword::OpenLanGame() {
  const bool client = clientItem_->isChecked();
  const QString address = edit4_->text();
  if (client && !IsServerAddress(address.toStdString())) {
    Refuse(texts::IncorrectIPAddress, edit4_);
    return false;
  }
  const auto port = PortFromText(edit5_->text().toStdString());
  if (!port) {
    Refuse(texts::IncorrectPort, edit5_);
    return false;
  }
  if (client) lastPlace_.Address = address;
  lastPlace_.Port = *port;
  label4_->hide();
  const LanEntry entry{client ? 2 : 1, client ? address : QString(), *port, edit1_->text()};
  return !openLan_ || openLan_(entry);
}

void TFormPassword::Button3Click() {
  const QStringList interfaces = InterfaceAddresses();
  ShowAddressBoxes(interfaces, {});
  const QUrl service = ConfiguredAddress("Lan/AddressLookup");
  if (service.isEmpty()) return;
  button3_->setEnabled(false);
  // The reply belongs to network_, a child of this window: closing the window
  // drops an unanswered lookup together with this callback.
  LookupExternalAddress(*network_, service, [this, interfaces](const QString& external) {
    button3_->setEnabled(true);
    ShowAddressBoxes(interfaces, external);
  });
}

// The external address's box stays empty until its lookup has answered.
void TFormPassword::ShowAddressBoxes(const QStringList& interfaces, const QString& external) {
  std::vector<std::string> listed;
  for (const QString& address : interfaces) listed.push_back(address.toStdString());
  const std::vector<AddressBox> boxes = AddressBoxes(listed, external.toStdString());
  for (std::size_t i = 0; i < editIP_.size(); ++i) {
    QLineEdit* box = editIP_[i];
    const bool used = i < boxes.size();
    box->setText(used ? QString::fromStdString(boxes[i].Address) : QString());
    box->setToolTip(used && !boxes[i].Hint.empty() ? UiText(texts::Loop) : QString());
    box->setCursorPosition(0);
    box->setVisible(used);
  }
}

}  // namespace vantor
