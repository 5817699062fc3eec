#include "WorldResultDialog.h"

#include <QLabel>

#include "Countries.h"
#include "DialogHeader.h"
#include "NameCheck.h"
#include "NoticeBox.h"
#include "OnlineDialogLook.h"
#include "PassportDialog.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WorldListRequests.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 360;
constexpr int CaptionWidth = 120;
constexpr int ValueLeft = 140;
constexpr int RowStep = 26;

QString CountryName(const QString& code) {
  const auto list = CountryList(code.left(1).toInt());
  const int index = code.mid(2).toInt();
  return index >= 0 && index < int(list.size()) ? UiText(*list[index]) : QString();
}

bool Valid(const QString& text, int limit) {
  return online::IsValidName(text.toStdString(), limit);
}

}  // namespace

WorldResultDialog::WorldResultDialog(Settings& settings, int cycleScore, QWidget* parent)
    : QDialog(parent), settings_(settings), cycleScore_(cycleScore) {
  setObjectName("WorldResultDialog");
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::WorldTopTen), "ServerWrite");
  int top = header->geometry().bottom() + 12;
  const auto row = [&](const TextEntry& caption, const char* name) {
    PlacedLabel(this, UiText(caption), 14, top, CaptionWidth);
    QLabel* value = PlacedLabel(this, {}, ValueLeft, top, ClientWidth - ValueLeft - 14, name);
    top += RowStep;
    return value;
  };
  nick_ = row(texts::Nick, "nickValue");
  sex_ = row(texts::Sex, "sexValue");
  country_ = row(texts::Country, "countryValue");
  city_ = row(texts::City, "cityValue");
  row(texts::YourScore, "scoreValue")->setText(QString::number(cycleScore));
  place_ = row(texts::YourPlace, "placeValue");
  top += 10;
  const int width = (ClientWidth - 28 - 20) / 3;
  send_ = PlacedButton(this, UiText(texts::Send), 14, top, width, "sendButton");
  passport_ = PlacedButton(this, UiText(texts::Passport), 24 + width, top, width, "passportButton");
  auto* close = PlacedButton(this, UiText(texts::Close), 34 + 2 * width, top, width, "closeButton");
  setFixedSize(ClientWidth, top + 44);

  connect(send_, &QPushButton::clicked, this, &WorldResultDialog::Send);
  connect(passport_, &QPushButton::clicked, this, [this] {
    PassportDialog(settings_, this).exec();
    PassportEdited();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  ShowPassport();
  send_->setEnabled(Valid(settings_.Nickname, online::NickLimit) &&
                    Valid(settings_.City, online::CityLimit));
}

QString WorldResultDialog::Place() const { return place_->text(); }

void WorldResultDialog::ShowPassport() {
  nick_->setText(settings_.Nickname);
  sex_->setText(UiText(settings_.Sex == 'W' ? texts::Female : texts::Male));
  country_->setText(CountryName(settings_.CountryCode));
  city_->setText(settings_.City);
}

void WorldResultDialog::PassportEdited() {
  ShowPassport();
  const bool latinNick = online::CheckName(settings_.Nickname.toStdString(), online::NickLimit) ==
                         online::NameCheck::Latin;
  send_->setEnabled(!sent_ && latinNick && Valid(settings_.City, online::CityLimit));
}

void WorldResultDialog::Send() {
  const auto place = online::SendResult(
      {online::ThisPlatformList, settings_.Nickname.toStdString(), settings_.City.toStdString(),
       settings_.CountryCode.toStdString(), cycleScore_, settings_.Sex});
  if (!place) {
    ShowNotice(UiText(texts::UnableToWriteTheResultOfTheGame));
    return;
  }
  place_->setText(QString::number(*place));
  sent_ = true;
  send_->setEnabled(false);
}

}  // namespace vantor
