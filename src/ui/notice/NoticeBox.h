#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace vantor {

// The program's message box: up to three lines beside an information picture
// and an Ok button, caption "Attention". A third line that is a web address
// opens in the browser when clicked.
class NoticeBox : public QDialog {
  Q_OBJECT

 public:
  NoticeBox(const QString& line1, const QString& line2, const QString& line3,
            QWidget* parent = nullptr);

  QLabel* Label(int line) const;
  QPushButton* OkButton() const { return okButton_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* labels_[3];
  QPushButton* okButton_;
};

// Shows the box modally and returns when it is closed. Any line may be empty;
// an empty line is hidden.
void ShowNotice(const QString& line1, const QString& line2 = {}, const QString& line3 = {},
                QWidget* parent = nullptr);

// The font of the box's lines and button.
QFont NoticeFont();

}  // namespace vantor
