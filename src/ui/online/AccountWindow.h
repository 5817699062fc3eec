#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "CountryChoice.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace vantor {

namespace online {
struct AccountSession;
}

struct Settings;
class ProfilePage;
class RatingPage;
class ResultsPage;
class SkinButton;

// The club account: create it, log in and out, keep the login for the next
// start ("Save", "Delete"), and the pages of the rating top ten, the own
// results, the own profile and the club president's. "Play global rating"
// can be ticked only when the window was opened from the menu screen's
// account entry and an account is logged in.
class AccountWindow : public QDialog {
  Q_OBJECT

 public:
  enum Page { AccountPage, TopRatedPage, OwnResultsPage, OwnProfilePage, PresidentPage };

  AccountWindow(online::AccountSession& session, bool offerRating, QWidget* parent = nullptr);

  QLineEdit* NickEdit() const { return nick_; }
  QLineEdit* PasswordEdit() const { return password_; }
  QLineEdit* CityEdit() const { return city_; }
  QLineEdit* EMailEdit() const { return email_; }
  QComboBox* SexBox() const { return sex_; }
  CountryChoice& Country() { return *country_; }
  SkinButton* CreateButton() const { return create_; }
  SkinButton* LogInButton() const { return logIn_; }
  SkinButton* SaveButton() const { return save_; }
  SkinButton* DeleteButton() const { return delete_; }
  QCheckBox* PlayBox() const { return play_; }
  QTabWidget* Pages() const { return pages_; }
  RatingPage& Rating() const { return *rating_; }
  ResultsPage& Results() const { return *results_; }
  ProfilePage& OwnProfile() const { return *ownProfile_; }
  ProfilePage& President() const { return *president_; }
  // The names of the pictures shown: the nick's lamp and the account's star.
  QString LampName() const { return lampName_; }
  QString StarName() const { return starName_; }

  void CreateAccountClick();
  void LogInClick();
  void SaveClick();
  void DeleteClick();

  // Opens the profile editor; a test may put its own in place.
  std::function<void()> EditProfile;

 private:
  void CreateAccountPage(QWidget* page);
  void CheckFields();
  void ShowState();
  void ShowAccount();
  void LoadPages();
  void ShowPicture(QLabel* label, QString& shown, const QString& name);

  online::AccountSession& session_;
  bool offerRating_;
  std::unique_ptr<CountryChoice> country_;
  QTabWidget* pages_ = nullptr;
  QLineEdit* nick_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* city_ = nullptr;
  QLineEdit* email_ = nullptr;
  QComboBox* sex_ = nullptr;
  QLabel* lamp_ = nullptr;
  QLabel* star_ = nullptr;
  QLabel* registered_ = nullptr;
  QLabel* clubSize_ = nullptr;
  SkinButton* create_ = nullptr;
  SkinButton* logIn_ = nullptr;
  SkinButton* save_ = nullptr;
  SkinButton* delete_ = nullptr;
  QCheckBox* play_ = nullptr;
  RatingPage* rating_ = nullptr;
  ResultsPage* results_ = nullptr;
  ProfilePage* ownProfile_ = nullptr;
  ProfilePage* president_ = nullptr;
  QString lampName_, starName_;
};

// The star of the account's state: red logged out, yellow logged in, green
// playing as the account.
QString AccountStarName(const online::AccountSession& session);

}  // namespace vantor
