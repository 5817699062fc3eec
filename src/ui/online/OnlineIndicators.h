#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace vantor {

// The menu screen's corner for the online club: the account picture with
// the star of the account's state, and the news and chat pictures whose
// sirens turn red, with "Qel News!" and "Qel Chat!", while something is new.
class OnlineIndicators : public QWidget {
  Q_OBJECT

 public:
  explicit OnlineIndicators(QWidget* parent);

  void ShowAccount(const QString& starName);
  void ShowUnread(bool news, bool chat);
  void ApplyLanguage();
  QString StarName() const { return starName_; }
  bool NewsLit() const { return newsLit_; }
  bool ChatLit() const { return chatLit_; }

 signals:
  void AccountClicked();
  void NewsClicked();
  void ChatClicked();

 private:
  QToolButton* account_;
  QLabel* star_;
  QToolButton* news_;
  QLabel* newsSiren_;
  QLabel* newsCaption_;
  QToolButton* chat_;
  QLabel* chatSiren_;
  QLabel* chatCaption_;
  QString starName_;
  bool newsLit_ = false;
  bool chatLit_ = false;
};

}  // namespace vantor
