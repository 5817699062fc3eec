#include "PassportDialog.h"

#include <QComboBox>
#include <QLineEdit>

#include "CountryChoice.h"
#include "DialogHeader.h"
#include "NameCheck.h"
#include "NameFilter.h"
#include "OnlineDialogLook.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 330;
constexpr int CaptionWidth = 90;
constexpr int FieldLeft = 110;
constexpr int FieldWidth = ClientWidth - FieldLeft - 12;
constexpr int RowStep = 30;

online::NameCheck Check(const QLineEdit* edit, int limit) {
  return online::CheckName(edit->text().toStdString(), limit);
}

}  // namespace

PassportDialog::PassportDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings), country_(this, "continentBox", "countryBox") {
  setObjectName("PassportDialog");
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::MyPassport), "Passport");
  int top = header->geometry().bottom() + 14;

  PlacedLabel(this, UiText(texts::Nick), 12, top, CaptionWidth);
  nick_ = new QLineEdit(settings.Nickname, this);
  nick_->setObjectName("nickEdit");
  nick_->setValidator(new NameFilter(online::NickLimit, nick_));
  nick_->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;

  PlacedLabel(this, UiText(texts::Country), 12, top, CaptionWidth);
  country_.ContinentBox()->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;
  country_.CountryBox()->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;

  PlacedLabel(this, UiText(texts::City), 12, top, CaptionWidth);
  city_ = new QLineEdit(settings.City, this);
  city_->setObjectName("cityEdit");
  city_->setValidator(new NameFilter(online::CityLimit, city_));
  city_->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep;

  PlacedLabel(this, UiText(texts::Sex), 12, top, CaptionWidth);
  sex_ = new QComboBox(this);
  sex_->setObjectName("sexBox");
  sex_->addItems({UiText(texts::Male), UiText(texts::Female)});
  sex_->setCurrentIndex(settings.Sex == 'W' ? 1 : 0);
  sex_->setGeometry(FieldLeft, top, FieldWidth, 24);
  top += RowStep + 10;

  ok_ = PlacedButton(this, UiText(texts::Ok), (ClientWidth - 100) / 2, top, 100, "okButton");
  setFixedSize(ClientWidth, top + 42);

  country_.Show(settings.CountryCode);
  connect(nick_, &QLineEdit::textChanged, this, &PassportDialog::CheckNames);
  connect(city_, &QLineEdit::textChanged, this, &PassportDialog::CheckNames);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  CheckNames();
}

void PassportDialog::CheckNames() {
  ok_->setEnabled(online::IsValidName(nick_->text().toStdString(), online::NickLimit) &&
                  online::IsValidName(city_->text().toStdString(), online::CityLimit));
}

void PassportDialog::done(int result) {
  // Closing is refused while a name fails; the focus goes to the first one that does.
  if (Check(nick_, online::NickLimit) == online::NameCheck::Invalid) {
    nick_->setFocus();
    return;
  }
  if (Check(city_, online::CityLimit) == online::NameCheck::Invalid) {
    city_->setFocus();
    return;
  }
  // Every way out keeps what was chosen, as the names are valid by now.
  TakeOver();
  QDialog::done(result);
}

void PassportDialog::TakeOver() {
  settings_.Nickname = nick_->text();
  settings_.City = city_->text();
  settings_.Sex = sex_->currentIndex() == 1 ? 'W' : 'M';
  settings_.CountryCode = country_.Code();
}

}  // namespace vantor
