#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "AccountWire.h"

class QLabel;
class QLineEdit;

namespace vantor {

namespace online {
struct AccountSession;
}

class SkinButton;

// The account's public profile: the fourteen fields, saved by "Ok", and the
// photo, chosen from a JPEG file and sent at once. A profile the service
// does not take stays in the window, so nothing typed is lost.
class ProfileEditor : public QDialog {
  Q_OBJECT

 public:
  ProfileEditor(online::AccountSession& session, QWidget* parent = nullptr);

  QLineEdit* FieldEdit(int field) const { return fields_[field]; }
  SkinButton* OkButton() const { return ok_; }
  SkinButton* PhotoButton() const { return choosePhoto_; }
  bool HasPhoto() const;

  void Save();
  void ChoosePhoto();

  // Asks for the photo file; a test may answer in its place.
  std::function<QString()> AskPhotoFile;

 private:
  void ShowPhoto(const QByteArray& jpeg);

  online::AccountSession& session_;
  std::array<QLineEdit*, online::ProfileFieldCount> fields_{};
  QLabel* photo_ = nullptr;
  SkinButton* choosePhoto_ = nullptr;
  SkinButton* ok_ = nullptr;
};

}  // namespace vantor
