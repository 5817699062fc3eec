#include "HistoryWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>

#include "SkinButton.h"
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

QColor HistoryWindow::KindColour(HistoryKind kind, const QColor& windowText) {
  switch (kind) {
    case HistoryKind::Local: return windowText;
    case HistoryKind::Lan: return QColor(0, 128, 0);
    case HistoryKind::Account: return QColor(255, 0, 0);
    case HistoryKind::Tournament: return QColor(0, 0, 255);
  }
  return windowText;
}

HistoryWindow::HistoryWindow(const QString& programFolder, QWidget* parent)
    : QDialog(parent), folder_(programFolder), files_(ListHistoryFiles(programFolder)) {
  setObjectName("HistoryWindow");
  setWindowTitle(UiText(texts::HistoryOfGames));
  setFixedSize(WindowWidth, WindowHeight);

  fileList_ = new QListWidget(this);
  fileList_->setObjectName("FileList");
  fileList_->setFont(WindowFont(14, true));
  fileList_->setGeometry(10, 10, 260, 90);

  auto* heading = new QLabel(UiText(texts::HistoryOfGames), this);
  heading->setObjectName("Heading");
  heading->setFont(WindowFont(22, true));
  heading->setStyleSheet("color: #800000;");
  heading->setAlignment(Qt::AlignCenter);
  heading->setWordWrap(true);
  heading->setGeometry(280, 10, WindowWidth - 290, 90);

  gameGrid_ = new QTableWidget(0, std::size(ColumnWidths), this);
  gameGrid_->setObjectName("GameGrid");
  gameGrid_->setGeometry(10, 110, WindowWidth - 20, WindowHeight - 170);
  gameGrid_->setFont(WindowFont(11, false));
  gameGrid_->horizontalHeader()->setFont(WindowFont(11, true));
  gameGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gameGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  gameGrid_->verticalHeader()->hide();
  gameGrid_->verticalHeader()->setDefaultSectionSize(20);
  gameGrid_->setHorizontalHeaderLabels(
      {UiText(texts::Time), UiText(texts::Date), UiText(texts::Player), UiText(texts::Games),
       UiText(texts::Result), UiText(texts::Rating), UiText(texts::Type)});
  for (int column = 0; column < static_cast<int>(std::size(ColumnWidths)); ++column) {
    gameGrid_->setColumnWidth(column, ColumnWidths[column]);
  }

  okButton_ = new SkinButton(UiText(texts::Ok), this);
  okButton_->setObjectName("OkButton");
  okButton_->setFont(WindowFont(16, true));
  okButton_->SetFontColor(Qt::white);
  okButton_->setGeometry((WindowWidth - 120) / 2, WindowHeight - 48, 120, 32);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

  if (files_.empty()) {
    fileList_->addItem(UiText(texts::NoHistoryFiles));
    fileList_->setEnabled(false);
    return;
  }
  int row = static_cast<int>(files_.size()) - 1;
  for (int i = 0; i < static_cast<int>(files_.size()); ++i) {
    fileList_->addItem(FileItem(files_[i]));
    if (files_[i].Number == chosenFile) row = i;
  }
  connect(fileList_, &QListWidget::currentRowChanged, this, &HistoryWindow::ShowFile);
  fileList_->setCurrentRow(row);
}

void HistoryWindow::ShowFile(int row) {
  if (row < 0 || row >= static_cast<int>(files_.size())) return;
  chosenFile = files_[row].Number;
  const std::vector<HistoryRow> records = ReadHistoryFile(folder_, chosenFile);
  const QColor windowText = palette().color(QPalette::WindowText);
  gameGrid_->clearContents();
  gameGrid_->setRowCount(static_cast<int>(records.size()));
  for (int r = 0; r < static_cast<int>(records.size()); ++r) {
    const HistoryRow& record = records[r];
    const QString cells[] = {record.Time,   record.Date,   record.Player,        record.Games,
                             record.Result, record.Rating, KindWord(record.Kind)};
    for (int column = 0; column < static_cast<int>(std::size(cells)); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setForeground(KindColour(record.Kind, windowText));
      if (column >= 3 && column <= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      gameGrid_->setItem(r, column, item);
    }
  }
  // A single game is not singled out.
  const bool highlight = records.size() > 1;
  gameGrid_->setSelectionMode(highlight ? QAbstractItemView::SingleSelection
                                        : QAbstractItemView::NoSelection);
  if (highlight) gameGrid_->selectRow(0);
}

}  // namespace vantor
