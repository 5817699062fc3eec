#include "WorldListsWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "AccountRequests.h"
#include "AccountSession.h"
#include "CountryChoice.h"
#include "DialogHeader.h"
#include "OnlineDialogLook.h"
#include "ProgramFolder.h"
#include "RecordFile.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WorldListRequests.h"

namespace vantor {
namespace {

constexpr int ClientWidth = 620;
constexpr int RowCount = 15;  // a world list shows ten, a club file fifteen lines
constexpr int OwnShown = 5;
constexpr int NoList = 0;
constexpr int RatedAccountsTable = 1;

struct TableSource {
  const TextEntry* Title;
  int List;  // the world list shown, NoList for the others
};

// Tables 1 to 7 of the styled look.
const TableSource Tables[WorldListsWindow::TableCount] = {
    {&texts::AccountRatingAllGames, NoList},
    {&texts::AccountScoreGamesInCycle, online::AccountList},
    {&texts::WindowsScoreGamesInCycle, online::ThisPlatformList},
    {&texts::AndroidScoreGamesInCycle, online::MobileList},
    {&texts::WindowsOnlineTournament, NoList},
    {&texts::WindowsLocalGamesWithPC, NoList},
    {&texts::WindowsNetGames, NoList}};

// The classic look's three lists: this platform, the mobile version, account cycles.
constexpr int ClassicTables[] = {3, 4, 2};

}  // namespace

WorldListsWindow::WorldListsWindow(const Settings& settings, bool styled, int table,
                                   QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName("WorldListsWindow");
  const DialogHeader* header =
      DressOnlineDialog(*this, ClientWidth, UiText(texts::WorldTopTen), "ServerRead");
  const int choicesTop = header->geometry().bottom() + 8;
  if (styled) {
    const int width = (ClientWidth - 24) / TableCount;
    for (int t = 1; t <= TableCount; ++t)
      AddChoice(t, QString::number(t), 12 + (t - 1) * width, choicesTop, width - 4);
  } else {
    const int width = (ClientWidth - 24) / 3;
    for (int i = 0; i < 3; ++i) {
      const int table = ClassicTables[i];
      AddChoice(table, UiText(*Tables[table - 1].Title), 12 + i * width, choicesTop, width - 6);
    }
  }
  const int tableTop = choicesTop + 40;
  title_ = PlacedLabel(this, {}, 12, tableTop, ClientWidth - 24, "listTitle");
  title_->setAlignment(Qt::AlignCenter);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);

  rows_ = new QTableWidget(RowCount, 5, this);
  rows_->setObjectName("listRows");
  rows_->setGeometry(12, tableTop + 26, ClientWidth - 24, 24 + RowCount * 22);
  rows_->setHorizontalHeaderLabels({UiText(texts::Place), UiText(texts::Score), UiText(texts::Nick),
                                    UiText(texts::Country), UiText(texts::City)});
  rows_->verticalHeader()->hide();
  rows_->verticalHeader()->setDefaultSectionSize(22);
  rows_->horizontalHeader()->setStretchLastSection(true);
  rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  rows_->setSelectionMode(QAbstractItemView::NoSelection);
  rows_->setColumnWidth(0, 40);
  rows_->setColumnWidth(1, 70);
  rows_->setColumnWidth(2, 140);
  rows_->setColumnWidth(3, 170);

  noConnect_ = PlacedLabel(this, UiText(texts::NoConnect), 12, tableTop + 126, ClientWidth - 24,
                           "noConnect");
  noConnect_->setAlignment(Qt::AlignCenter);
  QFont large = noConnect_->font();
  large.setPointSize(large.pointSize() * 2);
  large.setBold(true);
  noConnect_->setFont(large);
  noConnect_->setMinimumHeight(40);
  noConnect_->resize(noConnect_->width(), 40);

  int top = rows_->geometry().bottom() + 8;
  size_ = PlacedLabel(this, {}, 12, top, ClientWidth - 24, "listSize");
  top += 24;
  for (int i = 0; i < OwnShown; ++i) {
    own_.push_back(PlacedLabel(this, {}, 24, top, ClientWidth - 48));
    top += 20;
  }
  auto* close = PlacedButton(this, UiText(texts::Close), (ClientWidth - 110) / 2, top + 8, 110,
                             "closeButton");
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(ClientWidth, top + 50);
  ShowTable(table);
}

void WorldListsWindow::AddChoice(int table, const QString& caption, int x, int y, int width) {
  auto* button =
      PlacedButton(this, caption, x, y, width, qPrintable(QString("table%1Button").arg(table)));
  button->setToolTip(UiText(*Tables[table - 1].Title));
  QFont small = button->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  button->setFont(small);
  connect(button, &QPushButton::clicked, this, [this, table] { ShowTable(table); });
}

void WorldListsWindow::ShowTable(int table) {
  table_ = table;
  title_->setText(UiText(*Tables[table - 1].Title));
  rows_->clearContents();
  size_->clear();
  for (QLabel* line : own_) line->clear();
  noConnect_->hide();
  rows_->show();
  rows_->clearSpans();
  const bool club = table == LocalClubTable || table == NetClubTable;
  rows_->horizontalHeader()->setVisible(!club);
  rows_->horizontalHeaderItem(1)->setText(
      UiText(table == RatedAccountsTable ? texts::Rating : texts::Score));
  if (Tables[table - 1].List != NoList) {
    ShowWorldList(Tables[table - 1].List);
  } else if (club) {
    ShowClubFile(table == LocalClubTable ? ComputerClubFileName : LanClubFileName);
  } else if (table == RatedAccountsTable) {
    ShowRatedAccounts();
  } else {
    ShowNoConnect();  // the tournament is not there yet
  }
}

void WorldListsWindow::ShowNoConnect() {
  rows_->hide();
  noConnect_->show();
}

void WorldListsWindow::ShowWorldList(int list) {
  const auto records = online::FetchWorldList(list);
  if (!records) {
    ShowNoConnect();
    return;
  }
  for (int row = 0; row < int(records->size()); ++row) {
    const online::WorldRecord& r = (*records)[row];
    const QString cells[] = {QString::number(r.Place), QString::number(r.Score),
                             QString::fromStdString(r.Nick), CountryName(r.Country),
                             QString::fromStdString(r.City)};
    for (int column = 0; column < 5; ++column)
      rows_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
  if (const auto size = online::FetchWorldListSize(list))
    size_->setText(UiText(texts::NumberOfGames) + ": " + QString::number(*size));
  // The account's cycles are its own; the other lists are the passport's.
  const online::AccountSession& account = online::CurrentAccount();
  if (list == online::AccountList && !account.LoggedIn()) return;
  const bool byAccount = list == online::AccountList;
  const auto own = online::FetchOwnResults(
      list, byAccount ? account.User.Nick : settings_.Nickname.toStdString(),
      byAccount ? account.User.City : settings_.City.toStdString());
  if (!own) return;
  for (int i = 0; i < OwnShown && i < int(own->size()); ++i) {
    const online::WorldRecord& r = (*own)[i];
    own_[i]->setText(
        QString("%1. %2 %3").arg(r.Place).arg(QString::fromStdString(r.Nick)).arg(r.Score));
  }
}

// The account rating top ten: place, rating, nick, country and city.
void WorldListsWindow::ShowRatedAccounts() {
  const auto players = online::FetchTopRated();
  if (!players) {
    ShowNoConnect();
    return;
  }
  for (int row = 0; row < int(players->size()); ++row) {
    const online::RatedPlayer& p = (*players)[row];
    const QString cells[] = {QString::number(row + 1), QString::number(p.Rating, 'f', 2),
                             QString::fromStdString(p.Nick), CountryName(p.Country),
                             QString::fromStdString(p.City)};
    for (int column = 0; column < 5; ++column)
      rows_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

// The profiles and the elite club as the file holds them.
void WorldListsWindow::ShowClubFile(const QString& name) {
  const auto lines = ReadRecordLines(ProgramFile(name));
  if (!lines) return;
  for (int row = 0; row < RowCount && row < int(lines->size()); ++row) {
    rows_->setSpan(row, 0, 1, 5);
    auto* item = new QTableWidgetItem(FromRecordBytes((*lines)[row]));
    item->setFont(QFont("Courier New"));
    rows_->setItem(row, 0, item);
  }
}

QString WorldListsWindow::Title() const { return title_->text(); }

std::vector<QString> WorldListsWindow::Rows() const {
  std::vector<QString> rows;
  for (int row = 0; row < RowCount; ++row) {
    QStringList cells;
    for (int column = 0; column < 5; ++column)
      if (const QTableWidgetItem* item = rows_->item(row, column)) cells << item->text();
    if (!cells.isEmpty()) rows.push_back(cells.join(' '));
  }
  return rows;
}

QString WorldListsWindow::ListSize() const { return size_->text(); }

std::vector<QString> WorldListsWindow::OwnResults() const {
  std::vector<QString> lines;
  for (const QLabel* line : own_)
    if (!line->text().isEmpty()) lines.push_back(line->text());
  return lines;
}

bool WorldListsWindow::Connected() const { return noConnect_->isHidden(); }

}  // namespace vantor
