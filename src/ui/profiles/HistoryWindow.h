#pragma once

#include <QColor>
#include <QDialog>
#include <vector>

#include "History.h"

class QListWidget;
class QTableWidget;

namespace vantor {

class SkinButton;

// The history window ("History of games"): the intact history files in a
// list, the games of the chosen file in a grid coloured by their kind.
class HistoryWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HistoryWindow(const QString& programFolder, QWidget* parent = nullptr);

  QListWidget* FileList() const { return fileList_; }
  QTableWidget* GameGrid() const { return gameGrid_; }
  SkinButton* OkButton() const { return okButton_; }

  // The colour of a record's text by its kind.
  static QColor KindColour(HistoryKind kind, const QColor& windowText);

 private:
  void ShowFile(int row);

  QString folder_;
  std::vector<HistoryFileItem> files_;
  QListWidget* fileList_;
  QTableWidget* gameGrid_;
  SkinButton* okButton_;
};

}  // namespace vantor
