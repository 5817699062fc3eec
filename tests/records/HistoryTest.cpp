#include <gtest/gtest.h>
#include <unistd.h>

#include "History.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using testing_support::FileSizeLimit;
using testing_support::RecordFolder;
using testing_support::SetWritable;

const HisStr Anna{"Anna", 1, 120, 1.234, HistoryKind::Local};

TEST(HistoryRecord, HasFixedColumnsAndThreeLineSums) {
  const std::string name = "Anna" + std::string(47, ' ');
  EXPECT_EQ(HistoryRecord(Anna, "09:05", "12.03.2024"),
            "09:05"
            "12.03.2024" +
                name +
                "  1"
                "       120"
                "      1,23"
                "L#########"
                "03901"
                "01915"
                "01331");
  EXPECT_EQ(TrailerLine(), "$\xB9}" + std::string(96, '#') +
                               "03706"
                               "01865"
                               "01245");
}

TEST(HistoryRecord, RatingsHaveTwoDecimalsRightAligned) {
  struct Case {
    double rating;
    std::string columns;
  };
  for (const Case& c :
       {Case{0.0, "      0,00"}, Case{-0.05, "     -0,05"}, Case{1.234, "      1,23"},
        Case{0.07, "      0,07"}, Case{0.5, "      0,50"}, Case{12.5, "     12,50"},
        Case{-99.99, "    -99,99"}, Case{-0.001, "      0,00"}}) {
    SCOPED_TRACE(c.rating);
    HisStr entry = Anna;
    entry.HRei = c.rating;
    EXPECT_EQ(Columns(HistoryRecord(entry, "", ""), 80, 89), c.columns);
  }
}

TEST(HistoryRecord, LongTextsAreCutToTheirColumns) {
  HisStr entry = Anna;
  entry.HName = QString(60, 'x');
  const std::string line = HistoryRecord(entry, "9:05", "Wednesday, 12 March");
  EXPECT_EQ(line.size(), HistoryRecordLength);
  EXPECT_EQ(Columns(line, 1, 5), " 9:05");
  EXPECT_EQ(Columns(line, 6, 15), "Wednesday,");
  EXPECT_EQ(Columns(line, 16, 66), std::string(51, 'x'));
}

TEST(HistoryRecord, EachKindHasItsLetterAndWord) {
  struct Case {
    HistoryKind kind;
    char letter;
    QString word;
  };
  for (const Case& c :
       {Case{HistoryKind::Local, 'L', "Local"}, Case{HistoryKind::Account, 'A', "Account"},
        Case{HistoryKind::Tournament, 'T', "Tourney"}, Case{HistoryKind::Lan, 'N', "Net"}}) {
    HisStr entry = Anna;
    entry.Ac = c.kind;
    EXPECT_EQ(Columns(HistoryRecord(entry, "", ""), 90, 99), c.letter + std::string(9, '#'));
    EXPECT_EQ(KindOfLetter(c.letter), c.kind);
    EXPECT_EQ(KindWord(c.kind), c.word);
  }
}

TEST(HistoryRecord, ALanGameNamesItsPlayersLastFirst) {
  const std::vector<QString> names = {"Ann ", "Bob ", "Cy  ", "Dee "};
  EXPECT_EQ(LanHistoryName(names, 2), "Bob/Ann");
  EXPECT_EQ(LanHistoryName(names, 4), "Dee/Cy/Bob/Ann");
}

class HistoryTest : public testing::Test {
 protected:
  QString FileName(int number) const {
    return QString("History/Vantor_I%1.hst").arg(number, 4, 10, QChar('0'));
  }
  // A file of `records` games, written as the game writes it.
  void Prepare(int number, int records) {
    std::vector<std::string> lines(static_cast<std::size_t>(records),
                                   HistoryRecord(Anna, "10:00", "01.01.2024"));
    lines.push_back(TrailerLine());
    ByteSums totals;
    for (const std::string& line : lines) {
      const ByteSums sums = HistoryLineSums(line);
      totals.All += sums.All, totals.Even += sums.Even, totals.Third += sums.Third;
    }
    lines.push_back(TotalsLine(totals));
    QByteArray bytes;
    for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
    folder.Write(FileName(number), bytes);
  }
  HistoryFileCheck Check(int number) const {
    return CheckHistoryFile(HistoryFilePath(ProgramFolder(), number));
  }
  QString Save(const HisStr& entry = Anna) const {
    return SaveHistory(ProgramFolder(), {entry}, QDateTime(QDate(2024, 3, 12), QTime(9, 5)));
  }
  std::vector<int> Listed() const {
    std::vector<int> numbers;
    for (const HistoryFileItem& item : ListHistoryFiles(ProgramFolder()))
      numbers.push_back(item.Number);
    return numbers;
  }

  RecordFolder folder;
};

TEST_F(HistoryTest, TheFirstGameMakesTheFolderAndTheFirstFile) {
  EXPECT_TRUE(Listed().empty());
  ASSERT_EQ(Save(), "");
  const QList<QByteArray> lines = folder.Read(FileName(1)).split('\n');
  ASSERT_EQ(lines.size(), 4);  // record, trailer, totals, nothing after the last CR LF
  EXPECT_EQ(lines[0].size(), HistoryRecordLength + 1);
  EXPECT_EQ(lines[1], QByteArray::fromStdString(TrailerLine()) + "\r");
  // Each total adds up that sum of the record and the trailer.
  for (int sum = 0; sum < 3; ++sum) {
    const auto lineSum = [&](const QByteArray& line) { return line.mid(99 + 5 * sum, 5).toInt(); };
    EXPECT_EQ(lines[2].mid(10 * sum, 10).toInt(), lineSum(lines[0]) + lineSum(lines[1]));
  }
  EXPECT_EQ(lines[2].size(), TotalsLineLength + 1);
  EXPECT_TRUE(lines[3].isEmpty());
  EXPECT_EQ(Check(1).Records, 1);
  EXPECT_EQ(Check(1).Date, QDate::currentDate().toString("dd.MM.yyyy"));
}

TEST_F(HistoryTest, GamesAreAppendedAndReadBack) {
  ASSERT_EQ(Save(), "");
  ASSERT_EQ(Save({"Bob/Ann", 1, -40, -0.8, HistoryKind::Lan}), "");
  EXPECT_EQ(Check(1).Records, 2);
  const std::vector<HistoryRow> rows = ReadHistoryFile(ProgramFolder(), 1);
  ASSERT_EQ(rows.size(), 2u);
  const HistoryRow& net = rows[1];
  EXPECT_EQ(net.Time, "09:05");
  EXPECT_EQ(net.Date, "12.03.2024");
  EXPECT_EQ(net.Player, "Bob/Ann");
  EXPECT_EQ(net.Games, "1");
  EXPECT_EQ(net.Result, "-40");
  EXPECT_EQ(net.Rating, "-0,80");
  EXPECT_EQ(net.Kind, HistoryKind::Lan);
  EXPECT_EQ(rows[0].Kind, HistoryKind::Local);
}

TEST_F(HistoryTest, TheEightHundredFortiethGameStillGoesIntoItsFile) {
  Prepare(1, 839);
  ASSERT_EQ(Check(1).Records, 839);
  ASSERT_EQ(Save(), "");
  EXPECT_EQ(Check(1).Records, 840);
  EXPECT_FALSE(QFileInfo::exists(folder.Path(FileName(2))));
  ASSERT_EQ(Save(), "");  // the 841st
  EXPECT_EQ(Check(1).Records, 840);
  EXPECT_EQ(Check(2).Records, 1);
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2}));
}

TEST_F(HistoryTest, AnyChangeToARecordFailsTheCheck) {
  Prepare(1, 3);
  const QByteArray good = folder.Read(FileName(1));
  const int secondRecord = static_cast<int>(HistoryRecordLength) + 2;
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> edit;
  };
  const std::vector<Case> cases = {
      {"a result, line sums left alone", [&](QByteArray& b) { b[secondRecord + 75] = '9'; }},
      {"the kind letter", [&](QByteArray& b) { b[secondRecord + 89] = 'T'; }},
      {"a total", [](QByteArray& b) { b[b.size() - 3] = b[b.size() - 3] == '1' ? '2' : '1'; }},
      {"the totals line gone", [](QByteArray& b) { b.chop(32); }},
      {"a short line", [&](QByteArray& b) { b.remove(secondRecord + 100, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QByteArray edited = good;
    c.edit(edited);
    folder.Write(FileName(1), edited);
    EXPECT_FALSE(Check(1).Intact);
  }
}

TEST_F(HistoryTest, AMissingMiddleFileIsFilledAgainFirst) {
  Prepare(1, HistoryFileRecords);
  Prepare(3, 5);
  EXPECT_EQ(Listed(), std::vector<int>{1});
  const QByteArray third = folder.Read(FileName(3));
  ASSERT_EQ(Save(), "");
  EXPECT_EQ(Check(2).Records, 1);
  EXPECT_EQ(folder.Read(FileName(3)), third);
  EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3}));
}

TEST_F(HistoryTest, ADamagedFileIsPutAsideNeverOverwritten) {
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Prepare(1, 4);
    QByteArray damaged = folder.Read(FileName(1));
    damaged[20] = 'Z';
    folder.Write(FileName(1), damaged);
    ASSERT_EQ(Save(), "");
    EXPECT_EQ(Check(1).Records, 1);
    EXPECT_EQ(folder.Read(FileName(1) + ".damaged" + QString::number(round)), damaged);
  }
}

class HistoryDiskFailure : public HistoryTest {
 protected:
  void SetUp() override {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  }
};

TEST_F(HistoryDiskFailure, AReadOnlyFolderKeepsTheHistoryAsItWas) {
  Prepare(1, 2);
  const QByteArray before = folder.Read(FileName(1));
  SetWritable(folder.Path("History"), false);
  EXPECT_EQ(Save(), "Cann`t save history!");
  SetWritable(folder.Path("History"), true);
  EXPECT_EQ(folder.Read(FileName(1)), before);
  EXPECT_EQ(QDir(folder.Path("History")).entryList(QDir::Files), QStringList{"Vantor_I0001.hst"});

  // Nor can the folder itself be made in a read-only program folder.
  RecordFolder other;
  SetWritable(other.Folder(), false);
  EXPECT_EQ(Save(), "Cann`t save history!");
  SetWritable(other.Folder(), true);
}

TEST_F(HistoryDiskFailure, AFullDiskKeepsTheHistoryAsItWas) {
  Prepare(1, 20);
  const QByteArray before = folder.Read(FileName(1));
  {
    const FileSizeLimit fullAfter(1000);
    EXPECT_EQ(Save(), "Cann`t save history!");
  }
  EXPECT_EQ(folder.Read(FileName(1)), before);
  EXPECT_EQ(QDir(folder.Path("History")).entryList(QDir::Files), QStringList{"Vantor_I0001.hst"});
}

}  // namespace
}  // namespace vantor
