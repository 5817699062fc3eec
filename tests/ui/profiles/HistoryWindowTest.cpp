#include <gtest/gtest.h>

#include <QFile>
#include <QListWidget>
#include <QTableWidget>

#include "ClubBuilder.h"
#include "History.h"
#include "HistoryWindow.h"
#include "QtPrinters.h"
#include "RecordFile.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::RecordFolder;

class HistoryWindowTest : public testing::Test {
 protected:
  // History file `number` with one game of each kind given, as the game writes them.
  void WriteHistoryFile(int number, const std::vector<HistoryKind>& kinds) {
    std::vector<std::string> lines;
    ByteSums totals;
    auto add = [&](const std::string& line) {
      const ByteSums sums = HistoryLineSums(line);
      totals.All += sums.All;
      totals.Even += sums.Even;
      totals.Third += sums.Third;
      lines.push_back(line);
    };
    int result = 10;
    for (const HistoryKind kind : kinds) {
      add(HistoryRecord({"Player" + QString::number(number), 1, result++, 1.5, kind}, "12:05",
                        "01.02.2026"));
    }
    add(TrailerLine());
    lines.push_back(TotalsLine(totals));
    const QString path = HistoryFilePath(folder.Folder(), number);
    folder.Write(QString("History/") + QFileInfo(path).fileName(), {});
    ASSERT_TRUE(WriteRecordFile(path, lines));
  }

  static QStringList Items(const HistoryWindow& form) {
    QStringList items;
    for (int row = 0; row < form.FileList()->count(); ++row)
      items << form.FileList()->item(row)->text();
    return items;
  }

  RecordFolder folder;
};

TEST_F(HistoryWindowTest, ListsTheIntactFilesAndRemembersTheChosenOne) {
  for (int number = 1; number <= 3; ++number) WriteHistoryFile(number, {HistoryKind::Local});
  {
    HistoryWindow form(folder.Folder());
    EXPECT_EQ(form.windowTitle(), UiText(texts::HistoryOfGames));
    const QStringList items = Items(form);
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0].startsWith(UiText(texts::File) + "I0001 "));
    EXPECT_TRUE(items[2].startsWith(UiText(texts::File) + "I0003 "));
    // First opening of the run (or the file chosen before is gone): the last file.
    EXPECT_EQ(form.FileList()->currentRow(), 2);
    EXPECT_EQ(form.GameGrid()->item(0, 2)->text(), "Player3");
    form.FileList()->setCurrentRow(0);
    EXPECT_EQ(form.GameGrid()->item(0, 2)->text(), "Player1");
  }
  {
    HistoryWindow form(folder.Folder());
    EXPECT_EQ(form.FileList()->currentRow(), 0);
  }
  QFile::remove(HistoryFilePath(folder.Folder(), 1));
  WriteHistoryFile(1, {HistoryKind::Lan});
  QFile::remove(HistoryFilePath(folder.Folder(), 3));
  HistoryWindow form(folder.Folder());
  EXPECT_EQ(form.FileList()->count(), 2);
  EXPECT_EQ(form.FileList()->currentRow(), 0);
}

TEST_F(HistoryWindowTest, AMissingOrDamagedFileHidesItselfAndEveryFileAfterIt) {
  for (int number = 1; number <= 3; ++number) WriteHistoryFile(number, {HistoryKind::Local});
  QFile::remove(HistoryFilePath(folder.Folder(), 2));
  EXPECT_EQ(Items(HistoryWindow(folder.Folder())).size(), 1);

  const QString first =
      QString("History/") + QFileInfo(HistoryFilePath(folder.Folder(), 1)).fileName();
  QByteArray bytes = folder.Read(first);
  bytes[20] = bytes[20] == 'Q' ? 'R' : 'Q';  // the player's name, sums left alone
  folder.Write(first, bytes);
  const HistoryWindow form(folder.Folder());
  EXPECT_EQ(Items(form), QStringList{UiText(texts::NoHistoryFiles)});
  EXPECT_FALSE(form.FileList()->isEnabled());
  EXPECT_EQ(form.GameGrid()->rowCount(), 0);
}

TEST_F(HistoryWindowTest, GridShowsEveryGameColouredByItsKind) {
  WriteHistoryFile(
      1, {HistoryKind::Local, HistoryKind::Lan, HistoryKind::Account, HistoryKind::Tournament});
  const HistoryWindow form(folder.Folder());
  const QTableWidget* grid = form.GameGrid();
  ASSERT_EQ(grid->rowCount(), 4);
  ASSERT_EQ(grid->columnCount(), 7);
  const int widths[] = {45, 65, 210, 45, 55, 55, 80};
  for (int column = 0; column < 7; ++column) EXPECT_EQ(grid->columnWidth(column), widths[column]);
  EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), UiText(texts::Type));
  const QStringList first = {"12:05", "01.02.2026", "Player1", "1", "10", "1,50", "Local"};
  for (int column = 0; column < 7; ++column)
    EXPECT_EQ(grid->item(0, column)->text(), first[column]);

  const QColor windowText = form.palette().color(QPalette::WindowText);
  const std::pair<QString, QColor> kinds[] = {{"Local", windowText},
                                              {"Net", QColor(0, 128, 0)},
                                              {"Account", QColor(255, 0, 0)},
                                              {"Tourney", QColor(0, 0, 255)}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(grid->item(row, 6)->text(), kinds[row].first);
    for (int column = 0; column < 7; ++column) {
      EXPECT_EQ(grid->item(row, column)->foreground().color(), kinds[row].second)
          << row << "," << column;
    }
  }
  EXPECT_EQ(grid->selectionMode(), QAbstractItemView::SingleSelection);
  EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
}

TEST_F(HistoryWindowTest, ASingleGameIsNotHighlighted) {
  WriteHistoryFile(1, {HistoryKind::Local});
  const HistoryWindow form(folder.Folder());
  EXPECT_EQ(form.GameGrid()->selectionMode(), QAbstractItemView::NoSelection);
  EXPECT_TRUE(form.GameGrid()->selectionModel()->selectedRows().isEmpty());
}

}  // namespace
}  // namespace vantor
