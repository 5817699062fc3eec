#pragma once

#include <QDialog>
#include <array>

#include "GameEnd.h"

class QLabel;

namespace vantor {

class TQelCardsButton;

// The game information window: the player's game numbers, scores and rating.
class TFormCount : public QDialog {
  Q_OBJECT

 public:
  TFormCount(QWidget* parent, const QString& playerName, const TCount& count);

  // The value shown in row 1..7, for tests.
  QString Value(int row) const;

 private:
  std::array<QLabel*, 7> values_{};
};

}  // namespace vantor
