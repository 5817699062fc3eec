#include "TopTenWindow.h"

#include <QPainter>

#include "ClubFile.h"
#include "FixedColumns.h"
#include "RecordFile.h"
#include "RecordPictures.h"
#include "SkinButton.h"
#include "TextDrawing.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowFont.h"

namespace vantor {
namespace {

constexpr int WindowWidth = 420;
constexpr int WindowHeight = 420;
constexpr int ListLeft = 40;
constexpr int ListRight = WindowWidth - 40;
constexpr int NameLeft = ListLeft + 36;
constexpr int HeadTop = 96;
constexpr int FirstRowTop = 124;
constexpr int RowHeight = 23;
const QColor Red(255, 0, 0);
const QColor Navy(0, 0, 128);

}  // namespace

std::vector<TopTenRow> TopTenRows(const ClubLines& lines) {
  std::vector<TopTenRow> rows;
  for (int place = 1; place <= ClubPlaceCount; ++place) {
    const std::string& line = lines[FirstClubLine + place - 2];
    rows.push_back({QString::number(place) + ".",
                    FromRecordBytes(Columns(line, 1, NameWidth)).trimmed(),
                    FromRecordBytes(Columns(line, NameWidth + 1, ClubLineLength)).trimmed(),
                    place <= 3 ? Red : Navy});
  }
  return rows;
}

TopTenWindow::TopTenWindow(const ClubFile& club, bool lanMode, QWidget* parent)
    : QDialog(parent), lanMode_(lanMode) {
  setObjectName("TopTenWindow");
  setWindowTitle(UiText(texts::TopTen));
  setFixedSize(WindowWidth, WindowHeight);
  title_ = UiText(lanMode ? texts::WindowsNetGames : texts::WindowsLocalGamesWithPC);
  if (const auto lines = club.Read()) rows_ = TopTenRows(*lines);

  okButton_ = new SkinButton(UiText(texts::Ok), this);
  okButton_->setObjectName("OkButton");
  okButton_->setFont(WindowFont(16, true));
  okButton_->SetFontColor(Qt::white);
  okButton_->setGeometry((WindowWidth - 120) / 2, WindowHeight - 46, 120, 32);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TopTenWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(rect(), QColor(244, 236, 216));
  painter.drawImage(14, 8, TopTenEmblem());
  painter.drawImage(WindowWidth - 94, 8, ClubEmblem(lanMode_));

  painter.setPen(QColor(128, 0, 0));
  QFont titleFont = WindowFont(17, true);
  const int titleRoom = WindowWidth - 2 * 96;
  const int natural = QFontMetrics(titleFont).horizontalAdvance(title_);
  if (natural > titleRoom) titleFont.setStretch(std::max(60, 100 * titleRoom / natural));
  painter.setFont(titleFont);
  painter.drawText(QRect(96, 20, titleRoom, 56), Qt::AlignCenter | Qt::TextWordWrap, title_);

  painter.setFont(WindowFont(16, true));
  painter.setPen(Qt::black);
  DrawLeft(painter, UiText(texts::TopTen), NameLeft, HeadTop);
  DrawRight(painter, UiText(texts::Score), ListRight, HeadTop);
  painter.drawLine(ListLeft, FirstRowTop - 4, ListRight, FirstRowTop - 4);

  painter.setFont(WindowFont(16, false));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const TopTenRow& row = rows_[i];
    const int top = FirstRowTop + static_cast<int>(i) * RowHeight;
    painter.setPen(row.Colour);
    DrawLeft(painter, row.Place, ListLeft, top);
    DrawLeft(painter, row.Name, NameLeft, top);
    DrawRight(painter, row.Score, ListRight, top);
  }
}

}  // namespace vantor
