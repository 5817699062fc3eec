#include "CountryChoice.h"

#include <QComboBox>

#include "Countries.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

const TextEntry* const Continents[] = {&texts::Europe,       &texts::Asia,    &texts::NorthAmerica,
                                       &texts::SouthAmerica, &texts::Oceania, &texts::Africa};

}  // namespace

CountryChoice::CountryChoice(QWidget* parent, const char* continentName, const char* countryName)
    : continent_(new QComboBox(parent)), country_(new QComboBox(parent)) {
  continent_->setObjectName(continentName);
  country_->setObjectName(countryName);
  for (const TextEntry* continent : Continents) continent_->addItem(UiText(*continent));
  QObject::connect(continent_, &QComboBox::activated, country_, [this](int index) {
    FillCountries(index + 1);
    country_->setCurrentIndex(0);
  });
}

void CountryChoice::FillCountries(int continent) {
  country_->clear();
  for (const TextEntry* country : CountryList(continent)) country_->addItem(UiText(*country));
}

void CountryChoice::Show(const QString& code) {
  const int continent = std::clamp(code.left(1).toInt(), 1, ContinentCount);
  continent_->setCurrentIndex(continent - 1);
  FillCountries(continent);
  country_->setCurrentIndex(code.mid(2).toInt());
}

QString CountryChoice::Code() const {
  return QString("%1-%2")
      .arg(continent_->currentIndex() + 1)
      .arg(std::max(country_->currentIndex(), 0), 3, 10, QChar('0'));
}

void CountryChoice::SetEnabled(bool enabled) {
  continent_->setEnabled(enabled);
  country_->setEnabled(enabled);
}

QString CountryName(const std::string& code) {
  const QString text = QString::fromStdString(code);
  const auto list = CountryList(text.left(1).toInt());
  const int index = text.mid(2).toInt();
  return index >= 0 && index < int(list.size()) ? UiText(*list[index]) : text;
}

}  // namespace vantor
