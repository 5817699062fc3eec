#pragma once

#include <QWidget>
#include <vector>

class QPushButton;
class QTabWidget;

namespace vantor {

// The page captions of a tab widget in rows of buttons across the dialog, in
// place of its single row of tabs: nine captions in the longer languages do
// not fit one row at a readable size.
class PageSelector : public QWidget {
  Q_OBJECT

 public:
  PageSelector(QTabWidget* pages, int columns, QWidget* parent);

  // Takes the pages' captions again, each fitted to its button.
  void ShowCaptions();
  QPushButton* PageButton(int page) const { return buttons_[page]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceButtons();

  QTabWidget* pages_;
  int columns_;
  std::vector<QPushButton*> buttons_;
};

}  // namespace vantor
