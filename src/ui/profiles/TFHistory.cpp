#include "TFHistory.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "TQelCardsButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 600;
constexpr int WindowHeight = 470;
constexpr int ColumnWidths[] = {45, 65, 210, 45, 55, 55, 80};

// The file chosen in this run, kept from one opening to the next.
int chosenFile = 0;

QString FileItem(const HistoryFileItem& file) {
  return UiText(texts::File) + "I" + QString("%1").arg(file.Number, 4, 10, QChar('0')) + " " +
         file.Date;
}

}  // namespace

QColor TFHistory::KindColour(HistoryKind kind, const QColor& windowText) {
  switch (kind) {
    case HistoryKind::Local: return windowText;
    case HistoryKind::Lan: return QColor(0, 128, 0);
    case HistoryKind::Account: return QColor(255, 0, 0);
    case HistoryKind::Tournament: return QColor(0, 0, 255);
  }
  return windowText;
}

TFHistory::TFHistory(const QString& programFolder, QWidget* parent)
    : QDialog(parent), folder_(programFolder), files_(ListHistoryFiles(programFolder)) {
  setObjectName("TFHistory");
  setWindowTitle(UiText(texts::HistoryOfGames));
  setFixedSize(WindowWidth, WindowHeight);

  listBox1_ = new QListWidget(this);
  listBox1_->setObjectName("ListBox1");
  listBox1_->setFont(WindowFont(14, true));
  listBox1_->setGeometry(10, 10, 260, 90);

  auto* heading = new QLabel(UiText(texts::HistoryOfGames), this);
  heading->setObjectName("Label1");
  heading->setFont(WindowFont(22, true));
  heading->setStyleSheet("color: #800000;");
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  heading->setGeometry(280, 10, WindowWidth - 290, 90);

  stringGrid1_ = new QTableWidget(0, std::size(ColumnWidths), this);
  stringGrid1_->setObjectName("StringGrid1");
  stringGrid1_->setGeometry(10, 110, WindowWidth - 20, WindowHeight - 170);
  stringGrid1_->setFont(WindowFont(11, false));
  stringGrid1_->horizontalHeader()->setFont(WindowFont(11, true));
  stringGrid1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  stringGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  stringGrid1_->verticalHeader()->hide();
  stringGrid1_->verticalHeader()->setDefaultSectionSize(20);
  stringGrid1_->setHorizontalHeaderLabels(
      {UiText(texts::Time), UiText(texts::Date), UiText(texts::Player), UiText(texts::Games),
       UiText(texts::Result), UiText(texts::Rating), UiText(texts::Type)});
  for (int column = 0; column < static_cast<int>(std::size(ColumnWidths)); ++column) {
    stringGrid1_->setColumnWidth(column, ColumnWidths[column]);
  }

  button1_ = new TQelCardsButton(UiText(texts::Ok), this);
  button1_->setObjectName("Button1");
  button1_->setFont(WindowFont(16, true));
  button1_->SetFontColor(Qt::white);
  button1_->setGeometry((WindowWidth - 120) / 2, WindowHeight - 48, 120, 32);
  button1_->setDefault(true);
  connect(button1_, &QPushButton::clicked, this, &QDialog::accept);

  if (files_.empty()) {
    listBox1_->addItem(UiText(texts::NoHistoryFiles));
    listBox1_->setEnabled(false);
    return;
  }
  int row = static_cast<int>(files_.size()) - 1;
  for (int i = 0; i < static_cast<int>(files_.size()); ++i) {
    listBox1_->addItem(FileItem(files_[i]));
    if (files_[i].Number == chosenFile) row = i;
  }
  connect(listBox1_, &QListWidget::currentRowChanged, this, &TFHistory::ShowFile);
  listBox1_->setCurrentRow(row);
}

void TFHistory::ShowFile(int row) {
  if (row < 0 || row >= static_cast<int>(files_.size())) return;
  chosenFile = files_[row].Number;
  const std::vector<HistoryRow> records = ReadHistoryFile(folder_, chosenFile);
  const QColor windowText = palette().color(QPalette::WindowText);
  stringGrid1_->clearContents();
  stringGrid1_->setRowCount(static_cast<int>(records.size()));
  for (int r = 0; r < static_cast<int>(records.size()); ++r) {
    const HistoryRow& record = records[r];
    const QString cells[] = {record.Time,   record.Date,   record.Player,        record.Games,
                             record.Result, record.Rating, KindWord(record.Kind)};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setForeground(KindColour(record.Kind, windowText));
      if (column >= 3 && column <= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      stringGrid1_->setItem(r, column, item);
    }
  }
  // A single game is not singled out.
  const bool highlight = records.size() > 1;
  stringGrid1_->setSelectionMode(highlight ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::NoSelection);
  if (highlight) stringGrid1_->selectRow(0);
}

}  // namespace vantor
