#include "TFormPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>

#include "RecordFile.h"
#include "TQelCardsButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 330;
constexpr int LocalWindowHeight = 295;  // without the LAN controls
constexpr int NameLength = 20;
constexpr int LanNameLength = 4;  // the LAN messages carry four characters
constexpr char NoName[] = "Mr.X";

// Typed passwords show as "#".
class HashPasswordStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '#';
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QFont WindowFont(int pixels, bool bold) {
  QFont font("Comic Sans MS");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QString Padded(const QString& text, int width) { return text.leftJustified(width, ' ', true); }

// A name the club file can hold: not blank, every character in its code page.
bool IsGoodName(const QString& name) {
  return !name.trimmed().isEmpty() && FromRecordBytes(ToRecordBytes(name)) == name;
}

}  // namespace

TFormPassword::TFormPassword(const ClubFile& club, int slot, bool lanMode,
                             const QString& lastTypedName, QWidget* parent)
    : QDialog(parent), club_(club), slot_(slot), lastTypedName_(lastTypedName) {
  setObjectName("TFormPassword");
  setWindowTitle(UiText(texts::Welcome));
  setFixedSize(WindowWidth, LocalWindowHeight);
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
  label4_->setGeometry(20, 196, WindowWidth - 40, 24);
  label4_->hide();

  auto button = [this](const char* name, const TextEntry& text, int left) {
    auto* pressed = new TQelCardsButton(UiText(text), this);
    pressed->setObjectName(name);
    pressed->setFont(WindowFont(16, true));
    pressed->SetFontColor(Qt::white);
    pressed->setAutoDefault(false);
    pressed->setGeometry(left, 240, 120, 32);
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
  accept();
}

}  // namespace vantor
