#include "TFormCount.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "TQelCardsButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"
#include "WindowScale.h"

namespace vantor {

TFormCount::TFormCount(QWidget* parent, const QString& playerName, const TCount& count, double s)
    : QDialog(parent) {
  auto scaled = [s](int n) { return WindowScale::Round(n * s); };
  setObjectName("TFormCount");
  setWindowTitle(UiText(texts::Player) + ":  " + playerName);
  setStyleSheet("QDialog { background: #f4ecd8; } QLabel { color: #502020; }");

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(scaled(20), scaled(14), scaled(20), scaled(14));
  column->setSpacing(scaled(10));
  auto* heading = new QLabel(UiText(texts::InformationAboutGame), this);
  heading->setObjectName("Label1");
  heading->setFont(WindowFont(scaled(22), true));
  heading->setAlignment(Qt::AlignCenter);
  heading->setStyleSheet("color: #800000;");
  column->addWidget(heading);

  const std::array<std::pair<const TextEntry*, std::string>, 7> rows = {{
      {&texts::GeneralNumberOfGame, count.Count_KonAll},
      {&texts::NumberOfRoundInACurrentCycle, count.Count_KonCur},
      {&texts::TheInitialScore, count.Count_ScoBeg},
      {&texts::TheCurrentScore, count.Count_ScoCur},
      {&texts::TheGeneralScore, count.Count_ScoAll},
      {&texts::TheInitialRating, count.Count_ReiBeg},
      {&texts::TheCurrentRating, count.Count_ReiCur},
  }};
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(scaled(24));
  grid->setVerticalSpacing(scaled(4));
  for (int i = 0; i < 7; ++i) {
    auto* label = new QLabel(UiText(*rows[i].first), this);
    label->setObjectName(QString("Label%1a").arg(i + 1));
    label->setFont(WindowFont(scaled(16), false));
    auto* value = new QLabel(QString::fromStdString(rows[i].second).trimmed(), this);
    value->setObjectName(QString("Label%1b").arg(i + 1));
    value->setFont(WindowFont(scaled(16), true));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(label, i, 0);
    grid->addWidget(value, i, 1);
    values_[i] = value;
  }
  column->addLayout(grid);

  auto* ok = new TQelCardsButton(UiText(texts::Ok), this);
  ok->setObjectName("Button1");
  ok->setFixedSize(scaled(100), scaled(30));
  ok->setFont(WindowFont(scaled(16), true));
  ok->SetFontColor(Qt::white);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignHCenter);
  setFixedSize(sizeHint());
}

QString TFormCount::Value(int row) const { return values_[row - 1]->text(); }

}  // namespace vantor
