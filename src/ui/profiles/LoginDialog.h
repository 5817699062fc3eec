#pragma once

#include <QDialog>
#include <functional>
#include <string_view>
#include <vector>

#include "PlayerRecords.h"
#include "TextCatalogue.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QRadioButton;
class QSpinBox;

namespace vantor {

class SkinButton;

// What the login window's LAN half chose at Ok.
struct LanEntry {
  int Role = 1;     // 1 server, 2 client
  QString Address;  // the server's address, for a client
  quint16 Port = 0;
  QString Name;  // the player's name as the LAN messages carry it
};
// Opens the LAN game of the entry and shows the wait window; true when the
// wait ended with the game about to start.
using LanOpener = std::function<bool(const LanEntry&)>;

// The server address and port of the last LAN game, offered again.
struct LanPlace {
  QString Address;
  int Port = 0;
};

// The login window ("Welcome!"): a known player of the club file (slots
// 1..5) proves his password; a new player (slot 6) chooses a name and types
// his password twice. Ok or Enter checks, Escape and Cancel leave without
// effect. In LAN mode the player also creates a game as server or joins one
// as client; Ok then opens it and the window closes once the game may start.
class LoginDialog : public QDialog {
  Q_OBJECT

 public:
  // `lastTypedName` is what the name field held at the last Ok of this run.
  // Without an opener a LAN login lets the player in as soon as his entry
  // passes the checks.
  LoginDialog(const ClubFile& club, int slot, bool lanMode, const QString& lastTypedName,
              LanOpener openLan = {}, const LanPlace& lastPlace = {}, QWidget* parent = nullptr);

  QLineEdit* NameField() const { return nameField_; }
  QLineEdit* PasswordField() const { return passwordField_; }
  QLineEdit* RepeatField() const { return repeatField_; }  // a new player only
  QLabel* ErrorLine() const { return errorLine_; }
  SkinButton* OkButton() const { return okButton_; }
  SkinButton* CancelButton() const { return cancelButton_; }
  QGroupBox* RoleGroup() const { return roleGroup_; }
  QRadioButton* ServerItem() const { return serverItem_; }
  QRadioButton* ClientItem() const { return clientItem_; }
  QLineEdit* AddressField() const { return addressField_; }  // the server's, for a client
  QLineEdit* PortField() const { return portField_; }
  QSpinBox* GamesBox() const { return gamesBox_; }
  SkinButton* AddressesButton() const { return addressesButton_; }  // lists this computer's
  SkinButton* HelpButton() const { return helpButton_; }            // the page on network games
  QLineEdit* ShownAddress(int n) const { return addressBoxes_.at(n - 1); }  // n = 1..6

  // The player let in, once the window has closed with Ok.
  const PlayerProfile& Player() const { return player_; }
  // The name field's text at the last Ok, offered again to the next new player.
  const QString& LastTypedName() const { return lastTypedName_; }
  // The server address and port to offer at the next LAN login.
  const LanPlace& LastPlace() const { return lastPlace_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateLanControls();
  QLabel* LanLabel(const char* name, const TextEntry& text, const QRect& place);
  void CreateRoleChoice();
  void CreateServerPlace();
  void CreateAddressBoxes();
  void ChooseRole(bool client);
  void KeepIfTyped(QLineEdit* field, QString& accepted, bool (*passes)(std::string_view));
  void OkClick();
  bool OpenLanGame();
  void ListAddresses();
  void ShowAddressBoxes(const QStringList& interfaces, const QString& external);
  void Refuse(const TextEntry& message, QLineEdit* field);

  const ClubFile& club_;
  int slot_;
  PlayerProfile player_;
  QString lastTypedName_;
  QLineEdit* nameField_;
  QLineEdit* passwordField_;
  QLineEdit* repeatField_;
  QLabel* errorLine_;
  SkinButton* okButton_;
  SkinButton* cancelButton_;

  bool lanMode_;
  LanOpener openLan_;
  LanPlace lastPlace_;
  QString acceptedAddress_, acceptedPort_;  // what the typing filters bring back
  QGroupBox* roleGroup_;
  QRadioButton* serverItem_;
  QRadioButton* clientItem_;
  QLineEdit* addressField_;
  QLineEdit* portField_;
  QSpinBox* gamesBox_;
  SkinButton* addressesButton_;
  SkinButton* helpButton_;
  std::vector<QLineEdit*> addressBoxes_;
  QNetworkAccessManager* network_;
};

}  // namespace vantor
