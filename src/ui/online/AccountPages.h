#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "AccountWire.h"

class QLabel;
class QTableWidget;

namespace vantor {

namespace online {
struct AccountSession;
}

class SkinButton;

// "Top 10 best rated players": the account rating top ten, read again by
// "Refresh"; "No Connect" while the service does not give it.
class RatingPage : public QWidget {
  Q_OBJECT

 public:
  explicit RatingPage(QWidget* parent);
  void Refresh();
  std::vector<QString> Rows() const;
  bool Connected() const;

 private:
  QTableWidget* rows_;
  QLabel* noConnect_;
};

// The account's record of this game as labelled lines; "No Connect" in place
// of the values while the last read of the record failed.
class ResultsPage : public QWidget {
  Q_OBJECT

 public:
  ResultsPage(QWidget* parent, online::AccountSession& session);
  // Shows what the session holds.
  void Show();
  QString Value(int line) const;

 private:
  online::AccountSession& session_;
  std::vector<QLabel*> values_;
};

// A player's public profile and photo, read again by "Refresh": the own
// one, or the club president's.
class ProfilePage : public QWidget {
  Q_OBJECT

 public:
  ProfilePage(QWidget* parent, bool own);
  // Reads the profile and the photo of `nick` (nobody: an empty page).
  void Load(const std::string& nick);
  // Shows a profile already read.
  void Show(const online::Profile& profile);
  bool HasPhoto() const;
  QString Field(int field) const;
  SkinButton* EditButton() const { return edit_; }
  SkinButton* RefreshButton() const { return refresh_; }

 private:
  std::string nick_;
  QLabel* photo_;
  std::array<QLabel*, online::ProfileFieldCount> fields_{};
  SkinButton* refresh_;
  SkinButton* edit_ = nullptr;
};

// The captions of the fourteen profile fields, in their order.
QString ProfileCaption(int field);

}  // namespace vantor
