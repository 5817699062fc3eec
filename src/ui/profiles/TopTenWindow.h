#pragma once

#include <QColor>
#include <QDialog>
#include <vector>

#include "ClubLines.h"

namespace vantor {

class ClubFile;
class SkinButton;

// One place of the elite club as the window lists it.
struct TopTenRow {
  QString Place;  // "1." .. "10."
  QString Name;
  QString Score;
  QColor Colour;  // the first three in red, the others in navy
};
std::vector<TopTenRow> TopTenRows(const ClubLines& lines);

// The elite club window ("Top Ten"): the ten best cycle scores of the club
// file of the mode, under the mode's title.
class TopTenWindow : public QDialog {
  Q_OBJECT

 public:
  TopTenWindow(const ClubFile& club, bool lanMode, QWidget* parent = nullptr);

  const QString& Title() const { return title_; }
  const std::vector<TopTenRow>& Rows() const { return rows_; }
  SkinButton* OkButton() const { return okButton_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  std::vector<TopTenRow> rows_;
  bool lanMode_;
  SkinButton* okButton_;
};

}  // namespace vantor
