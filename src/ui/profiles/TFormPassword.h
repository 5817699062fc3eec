#pragma once

#include <QDialog>
#include <functional>

#include "PlayerRecords.h"
#include "TextCatalogue.h"

class QLabel;
class QLineEdit;

namespace vantor {

class TQelCardsButton;

// What the login window's LAN half chose at Ok.
struct LanEntry {
  int Role = 1;     // 1 server, 2 client
  QString Address;  // the server's address, for a client
  quint16 Port = 0;
  QString Name;     // the player's name as the LAN messages carry it
};
// Opens the LAN game of the entry and shows the wait window; true when the
// wait ended with the game about to start.
using LanOpener = std::function<bool(const LanEntry&)>;

// The login window ("Welcome!"): a known player of the club file (slots
// 1..5) proves his password; a new player (slot 6) chooses a name and types
// his password twice. Ok or Enter checks, Escape and Cancel leave without
// effect.
class TFormPassword : public QDialog {
  Q_OBJECT

 public:
  // `lastTypedName` is what the name field held at the last Ok of this run.
  TFormPassword(const ClubFile& club, int slot, bool lanMode, const QString& lastTypedName,
                QWidget* parent = nullptr);

  QLineEdit* Edit1() const { return edit1_; }  // name
  QLineEdit* Edit2() const { return edit2_; }  // password
  QLineEdit* Edit3() const { return edit3_; }  // the password again (new player)
  QLabel* Label4() const { return label4_; }   // the error line
  TQelCardsButton* Button1() const { return button1_; }
  TQelCardsButton* Button2() const { return button2_; }

  // The player let in, once the window has closed with Ok.
  const PlayerProfile& Player() const { return player_; }
  // The name field's text at the last Ok, offered again to the next new player.
  const QString& LastTypedName() const { return lastTypedName_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Button1Click();
  void Refuse(const TextEntry& message, QLineEdit* field);

  const ClubFile& club_;
  int slot_;
  PlayerProfile player_;
  QString lastTypedName_;
  QLineEdit* edit1_;
  QLineEdit* edit2_;
  QLineEdit* edit3_;
  QLabel* label4_;
  TQelCardsButton* button1_;
  TQelCardsButton* button2_;
};

}  // namespace vantor
