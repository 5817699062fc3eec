#pragma once

#include <QDialog>
#include <array>

#include "GameEnd.h"

class QLabel;

namespace vantor {

class SkinButton;

// The game information window: the player's game numbers, scores and rating.
class GameInfoDialog : public QDialog {
  Q_OBJECT

 public:
  // s: the window factor, so that the window keeps its size beside the table.
  GameInfoDialog(QWidget* parent, const QString& playerName, const GameInfo& count, double s = 1.0);

  // The value shown in row 1..7, for tests.
  QString Value(int row) const;

 private:
  std::array<QLabel*, 7> values_{};
};

}  // namespace vantor
