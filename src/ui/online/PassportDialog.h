#pragma once

#include <QDialog>

#include "CountryChoice.h"

class QComboBox;
class QLineEdit;

namespace vantor {

struct Settings;
class SkinButton;

// "My Passport": the nick, city, sex and country under which results go to
// the world lists. "Ok" is enabled only while both the nick and the city pass
// the name check, and the window cannot be closed until they do; closing
// takes everything over into the settings.
class PassportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit PassportDialog(Settings& settings, QWidget* parent = nullptr);

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* CityEdit() const { return city_; }
  QComboBox* SexBox() const { return sex_; }
  QComboBox* ContinentBox() const { return country_.ContinentBox(); }
  QComboBox* CountryBox() const { return country_.CountryBox(); }
  SkinButton* OkButton() const { return ok_; }

  void done(int result) override;

 private:
  void CheckNames();
  void TakeOver();

  Settings& settings_;
  QLineEdit* nick_ = nullptr;
  QLineEdit* city_ = nullptr;
  QComboBox* sex_ = nullptr;
  CountryChoice country_;
  SkinButton* ok_ = nullptr;
};

}  // namespace vantor
