#pragma once

#include <QColor>
#include <QDialog>
#include <vector>

#include "History.h"

class QListWidget;
class QTableWidget;

namespace vantor {

class TQelCardsButton;

// The history window ("History of games"): the intact history files in a
// list, the games of the chosen file in a grid coloured by their kind.
class TFHistory : public QDialog {
  Q_OBJECT

 public:
  explicit TFHistory(const QString& programFolder, QWidget* parent = nullptr);

  QListWidget* ListBox1() const { return listBox1_; }
  QTableWidget* StringGrid1() const { return stringGrid1_; }
  TQelCardsButton* Button1() const { return button1_; }

  // The colour of a record's text by its kind.
  static QColor KindColour(HistoryKind kind, const QColor& windowText);

 private:
  void ShowFile(int row);

  QString folder_;
  std::vector<HistoryFileItem> files_;
  QListWidget* listBox1_;
  QTableWidget* stringGrid1_;
  TQelCardsButton* button1_;
};

}  // namespace vantor
