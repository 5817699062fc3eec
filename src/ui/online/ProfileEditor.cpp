#include "ProfileEditor.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpressionValidator>

#include "AccountPages.h"
#include "AccountRequests.h"
#include "AccountSession.h"
#include "DialogHeader.h"
#include "NoticeBox.h"
#include "OnlineDialogLook.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 560;
constexpr int PhotoSide = 160;
constexpr int FieldLeft = PhotoSide + 140;
constexpr int RowStep = 28;
constexpr qint64 PhotoLimit = 200 * 1024;

// The service keeps a profile field to 100 characters without "~", "$" and
// "*", which separate its replies.
QValidator* ProfileFieldFilter(QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression("[^~$*]{0,100}"), parent);
}

// The file's bytes when it is a JPEG picture the service will take.
std::optional<QByteArray> PhotoBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > PhotoLimit) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (QImage::fromData(bytes, "JPEG").isNull()) return std::nullopt;
  return bytes;
}

}  // namespace

ProfileEditor::ProfileEditor(online::AccountSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
  setObjectName("ProfileEditor");
  // What is typed here replaces the whole profile, so it starts from the
  // service's copy whenever there is one.
  if (const auto stored = online::ReadProfile(session.User.Nick)) session_.Info = *stored;
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::EditProfile), "Account");
  int top = header->geometry().bottom() + 12;
  photo_ = new QLabel(this);
  photo_->setObjectName("photo");
  photo_->setGeometry(12, top, PhotoSide, PhotoSide);
  photo_->setFrameShape(QFrame::Box);
  photo_->setAlignment(Qt::AlignCenter);
  choosePhoto_ = PlacedButton(this, UiText(texts::ChooseAPhoto), 12, top + PhotoSide + 8, PhotoSide,
                              "choosePhotoButton");
  for (int i = 0; i < online::ProfileFieldCount; ++i) {
    PlacedLabel(this, ProfileCaption(i), PhotoSide + 24, top, 110);
    fields_[i] = new QLineEdit(QString::fromStdString(session.Info[i]), this);
    fields_[i]->setObjectName(QString("profileField%1").arg(i));
    fields_[i]->setValidator(ProfileFieldFilter(fields_[i]));
    fields_[i]->setGeometry(FieldLeft, top, ClientWidth - FieldLeft - 12, 24);
    top += RowStep;
  }
  ok_ = PlacedButton(this, UiText(texts::Ok), ClientWidth - 230, top + 10, 100, "okButton");
  auto* close =
      PlacedButton(this, UiText(texts::Close), ClientWidth - 120, top + 10, 100, "closeButton");
  setFixedSize(ClientWidth, top + 52);

  AskPhotoFile = [this] {
    return QFileDialog::getOpenFileName(this, UiText(texts::ChooseAPhoto), QString(),
                                        "JPEG (*.jpg *.jpeg *.JPG *.JPEG)");
  };
  connect(ok_, &QPushButton::clicked, this, &ProfileEditor::Save);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(choosePhoto_, &QPushButton::clicked, this, &ProfileEditor::ChoosePhoto);
  if (const auto photo = online::FetchPhoto(session.User.Nick))
    ShowPhoto(QByteArray::fromStdString(*photo));
}

void ProfileEditor::ShowPhoto(const QByteArray& jpeg) {
  QPixmap picture;
  if (!picture.loadFromData(jpeg, "JPEG")) return;
  photo_->setPixmap(
      picture.scaled(PhotoSide - 2, PhotoSide - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool ProfileEditor::HasPhoto() const { return !photo_->pixmap().isNull(); }

void ProfileEditor::Save() {
  online::Profile profile;
  for (int i = 0; i < online::ProfileFieldCount; ++i) profile[i] = fields_[i]->text().toStdString();
  if (!online::SaveProfile(session_.User.Nick, session_.User.Password, profile)) {
    ShowNotice(UiText(texts::UnableToSaveTheProfile), {}, {}, this);
    return;
  }
  session_.Info = profile;
  accept();
}

void ProfileEditor::ChoosePhoto() {
  const QString path = AskPhotoFile();
  if (path.isEmpty()) return;
  const auto bytes = PhotoBytes(path);
  if (!bytes) {
    ShowNotice(UiText(texts::ThePhotoMustBeAJpegOfAtMost200Kb), path, {}, this);
    return;
  }
  if (!online::UploadPhoto(session_.User.Nick, session_.User.Password, bytes->toStdString())) {
    ShowNotice(UiText(texts::UnableToUploadThePhoto), {}, {}, this);
    return;
  }
  ShowPhoto(*bytes);
}

}  // namespace vantor
