/*
 * Builds a fixed-size window showing the player's name in the title, a heading, seven captioned
 * figures (game count, cycle round, scores, ratings) and one Ok button that accepts. Every size
 * passes through the factor s. The value labels are kept in row order so that Value can read them
 * back after construction.
 */
#include "GameInfoDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"
#include "WindowScale.h"

namespace vantor {

GameInfoDialog::GameInfoDialog(QWidget* parent, const QString& playerName, const GameInfo& count,
                               double s)
    : QDialog(parent) {
  // Every size below passes through this: with s = 1.5 the 20-pixel margin becomes 30 and font
  // size 16 becomes 24, and WindowScale::Round settles fractional results.
  auto scaled = [s](int n) { return WindowScale::Round(n * s); };
  setObjectName("GameInfoDialog");
  setWindowTitle(UiText(texts::Player) + ":  " + playerName);
  setStyleSheet("QDialog { background: #f4ecd8; } QLabel { color: #502020; }");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(scaled(20), scaled(14), scaled(20), scaled(14));
  column->setSpacing(scaled(10));
  auto* heading = new QLabel(UiText(texts::InformationAboutGame), this);
  heading->setObjectName("Heading");
  heading->setFont(WindowFont(scaled(22), true));
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet("color: #800000;");
  column->addWidget(heading);

  // Captions and values in display order; row index i becomes grid row i, the object names
  // Caption(i+1) and Value(i+1), and slot i of values_.
  const std::array<std::pair<const TextEntry*, std::string>, 7> rows = {{
      {&texts::GeneralNumberOfGame, count.GamesPlayed},
      {&texts::NumberOfRoundInACurrentCycle, count.CycleRound},
      {&texts::TheInitialScore, count.ScoreBefore},
      {&texts::TheCurrentScore, count.ScoreNow},
      {&texts::TheGeneralScore, count.ScoreTotal},
      {&texts::TheInitialRating, count.RatingBefore},
      {&texts::TheCurrentRating, count.RatingNow},
  }};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(scaled(24));
  grid->setVerticalSpacing(scaled(4));
  for (int i = 0; i < 7; ++i) {
    auto* label = new QLabel(UiText(*rows[i].first), this);
    label->setObjectName(QString("Caption%1").arg(i + 1));
    label->setFont(WindowFont(scaled(16), false));
    // Values arrive as text and are trimmed, so surrounding whitespace does not show in the
    // right-aligned column.
    auto* value = new QLabel(QString::fromStdString(rows[i].second).trimmed(), this);
    value->setObjectName(QString("Value%1").arg(i + 1));
    value->setFont(WindowFont(scaled(16), true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, i, 0);
    grid->addWidget(value, i, 1);
    values_[i] = value;
  }
  column->addLayout(grid);

  auto* ok = new SkinButton(UiText(texts::Ok), this);
  ok->setObjectName("OkButton");
  ok->setFixedSize(scaled(100), scaled(30));
  ok->setFont(WindowFont(scaled(16), true));
  ok->SetFontColor(Qt::white);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  // The size is fixed to the hint only after every widget is laid out, so the window cannot be
  // resized.
  setFixedSize(sizeHint());
}

// Rows count from 1, so Value(1) reads values_[0], the game count.
QString GameInfoDialog::Value(int row) const { return values_[row - 1]->text(); }

}  // namespace vantor
