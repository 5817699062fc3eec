#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace vantor {

// The game's name and version, the release date in the player's language, our credits, the
// licences of the free parts we use, and a way to the help.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

  QLabel* Title() const { return title_; }
  QLabel* Release() const { return release_; }
  QTextBrowser* Credits() const { return credits_; }
  QPushButton* HelpButton() const { return helpButton_; }

 private:
  QLabel* title_;
  QLabel* release_;
  QTextBrowser* credits_;
  QPushButton* helpButton_;
};

}  // namespace vantor
