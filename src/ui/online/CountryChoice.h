#pragma once

#include <QString>
#include <string>

class QComboBox;
class QWidget;

namespace vantor {

// A country chosen with two lists, the continent and then its country, as
// the passport and the club account both do; the code is "1-015": the
// continent digit, "-", the country's index in three digits.
class CountryChoice {
 public:
  CountryChoice(QWidget* parent, const char* continentName, const char* countryName);

  QComboBox* ContinentBox() const { return continent_; }
  QComboBox* CountryBox() const { return country_; }
  void Show(const QString& code);
  QString Code() const;
  void SetEnabled(bool enabled);

 private:
  void FillCountries(int continent);

  QComboBox* continent_;
  QComboBox* country_;
};

// The country's name in the current language, or the code when it names none.
QString CountryName(const std::string& code);

}  // namespace vantor
