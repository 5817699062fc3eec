#include <gtest/gtest.h>

#include <functional>

#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"
#include "SettingsFile.h"

namespace vantor {

// A failed comparison shows the settings as the file would hold them.
void PrintTo(const Settings& settings, std::ostream* out) {
  for (const std::string& line : SettingsLines(settings)) *out << "\n  " << line;
}

namespace {

using testing_support::FileSizeLimit;
using testing_support::RecordFolder;
using testing_support::SetWritable;

// The default settings with line `number` (1-based) of the file replaced.
Settings ReadWithLine(int number, const std::string& line) {
  std::vector<std::string> lines = SettingsLines(Settings{});
  lines[number - 1] = line;
  return SettingsFromLines(lines);
}

TEST(SettingsFile, DefaultsAreWrittenAsThirtyFiveFixedLines) {
  RecordFolder folder;
  const QString path = ProgramFile(SettingsFileName);
  ASSERT_TRUE(WriteSettings(path, Settings{}).isEmpty());
  const QByteArray expected =
      "<# General>\r\n011110141RL110020000\r\n<# Cards>\r\n0\r\n<# Decks>\r\n000\r\n"
      "<# Individual>\r\n1#####\r\n<# Fonts>\r\nComic Sans MS\r\nComic Sans MS\r\nFixedSys\r\n"
      "Courier New\r\n100\r\n100\r\n100\r\n100\r\n<# IP & Port>\r\n127.0.0.1\r\n25666\r\n"
      "<# Background>\r\n020\r\n<# Name Of Player>\r\n\r\n<# World Top Ten>\r\n#\r\nIncognito\r\n"
      "1-001\r\nMoscow\r\nM\r\n#\r\n<# Save Games as GIF>\r\n\xEB\r\n1\r\n1000\r\n";
  EXPECT_EQ(folder.Read(SettingsFileName), expected);
  EXPECT_EQ(ReadSettings(path), Settings{});
}

// One change from the defaults each, so that a value lost on the way shows by name.
const std::vector<std::pair<std::string, std::function<void(Settings&)>>> Changes = {
    {"German", [](Settings& s) { s.LangIndex = 2; }},
    {"language code 20", [](Settings& s) { s.LangIndex = 20; }},
    {"silence", [](Settings& s) { s.Sound = s.Music = false; }},
    {"sound only", [](Settings& s) { s.Music = false; }},
    {"music only", [](Settings& s) { s.Sound = false; }},
    {"no GIF animation", [](Settings& s) { s.GifAnimation = false; }},
    {"still cards", [](Settings& s) { s.FlyingCards = false; }},
    {"ranking by rating", [](Settings& s) { s.ClubRanking = 2; }},
    {"LAN mode", [](Settings& s) { s.LanMode = true; }},
    {"system cursors", [](Settings& s) { s.OwnCursors = false; }},
    {"speed 6", [](Settings& s) { s.GameSpeed = 6; }},
    {"window size 5", [](Settings& s) { s.WindowSize = 5; }},
    {"start not counted", [](Settings& s) { s.FirstStartCounted = false; }},
    {"no vote", [](Settings& s) { s.VoteGiven = false; }},
    {"stations from the server", [](Settings& s) { s.StationListFromServer = true; }},
    {"logo colour 7", [](Settings& s) { s.LogoColour = 7; }},
    {"new buttons", [](Settings& s) { s.NewButtons = true; }},
    {"pack windows", [](Settings& s) { s.PackWindows = true; }},
    {"window design 3", [](Settings& s) { s.WindowDesign = 3; }},
    {"pack menu screen", [](Settings& s) { s.PackMenuScreen = true; }},
    {"pack table screen", [](Settings& s) { s.PackTableScreen = true; }},
    {"salute on buttons", [](Settings& s) { s.SaluteButtons = true; }},
    {"salute on cards", [](Settings& s) { s.SaluteCards = true; }},
    {"deck 47", [](Settings& s) { s.DeckNumber = 47; }},
    {"back set 12, always one", [](Settings& s) { s.BackSet = 12, s.AlwaysOneBack = true; }},
    {"cards hidden at the end", [](Settings& s) { s.ShowCardsAtEnd = false; }},
    {"fonts",
     [](Settings& s) {
       s.FontNames = {"DejaVu Sans", "Noto Serif", "Mono", "Courier"};
     }},
    {"scales",
     [](Settings& s) {
       s.FontScales = {50, 75, 125, 150};
     }},
    {"server", [](Settings& s) { s.ServerAddress = "192.168.0.7", s.ServerPort = 1024; }},
    {"background 10, colour 3",
     [](Settings& s) { s.BackgroundPattern = 10, s.BackgroundColour = 3; }},
    {"Cyrillic player name", [](Settings& s) { s.PlayerName = "Иван Петров"; }},
    {"passport",
     [](Settings& s) {
       s.Nickname = "Ace", s.CountryCode = "6-054", s.City = "Brno", s.Sex = 'W';
     }},
    {"endpoints",
     [](Settings& s) { s.WorldListEndpoint = "w.example/a", s.StatisticsEndpoint = "s/b"; }},
    {"GIF recording",
     [](Settings& s) { s.GifRecording = true, s.GifCaptureArea = 2, s.GifFrameDelay = 10; }},
};

TEST(SettingsFile, EveryValueSurvivesWritingAndReading) {
  RecordFolder folder;
  const QString path = ProgramFile(SettingsFileName);
  Settings everything;
  for (const auto& [name, change] : Changes) {
    SCOPED_TRACE(name);
    Settings changed;
    change(changed);
    ASSERT_FALSE(changed == Settings{});
    ASSERT_TRUE(WriteSettings(path, changed).isEmpty());
    EXPECT_EQ(ReadSettings(path), changed);
    change(everything);
  }
  ASSERT_TRUE(WriteSettings(path, everything).isEmpty());
  EXPECT_EQ(ReadSettings(path), everything);
}

TEST(SettingsFile, PackedValuesAreWrittenAsTheGameKnowsThem) {
  Settings s;
  s.Sound = false;
  s.LangIndex = 12;
  EXPECT_EQ(SettingsLines(s)[1].substr(0, 2), "c3");  // 'a' is code 10; music only is "3"
  s.BackgroundPattern = 10;
  s.BackgroundColour = 3;
  EXPECT_EQ(SettingsLines(s)[21], "103");
  s.BackgroundPattern = 2;
  s.BackgroundColour = 0;
  EXPECT_EQ(SettingsLines(s)[21], "020");
  s.FirstStartCounted = s.VoteGiven = false;
  EXPECT_EQ(SettingsLines(s)[1].substr(9, 2), "##");
  s.PlayerName = "Иван";
  EXPECT_EQ(SettingsLines(s)[23], "\xC8\xE2\xE0\xED");  // code page 1251
}

TEST(SettingsFile, AShortOrMissingFileGivesEveryDefault) {
  RecordFolder folder;
  const QString path = ProgramFile(SettingsFileName);
  EXPECT_EQ(ReadSettings(path), Settings{});

  Settings german;
  german.LangIndex = 2;
  std::vector<std::string> lines = SettingsLines(german);
  lines.pop_back();
  EXPECT_EQ(SettingsFromLines(lines), Settings{});  // 34 lines
  lines.push_back("1000");
  EXPECT_EQ(SettingsFromLines(lines), german);
}

TEST(SettingsFile, GeneralFlagsAreReadAsFarAsTheLineReaches) {
  Settings german;
  german.LangIndex = 2;
  EXPECT_EQ(ReadWithLine(2, "2"), german);

  // Unknown characters keep the defaults where a position has a set of values...
  Settings unknown = ReadWithLine(2, "?x?????????9?9?9????");
  // ...while the online flags, the station source and the look are plain yes/no tests.
  Settings expected;
  expected.FirstStartCounted = expected.VoteGiven = expected.StationListFromServer = false;
  EXPECT_EQ(unknown, expected);

  const Settings all = ReadWithLine(2, "k00020065##181111011");
  EXPECT_EQ(all.LangIndex, 20);
  EXPECT_FALSE(all.Sound || all.Music || all.GifAnimation || all.FlyingCards || all.OwnCursors);
  EXPECT_EQ(all.ClubRanking, 2);
  EXPECT_FALSE(all.LanMode);
  EXPECT_EQ(all.GameSpeed, 6);
  EXPECT_EQ(all.WindowSize, 5);
  EXPECT_FALSE(all.FirstStartCounted || all.VoteGiven || all.StationListFromServer);
  EXPECT_EQ(all.LogoColour, 1);  // there is no colour 8
  EXPECT_TRUE(all.NewButtons && all.PackWindows && all.PackMenuScreen);
  EXPECT_EQ(all.WindowDesign, 1);
  EXPECT_FALSE(all.PackTableScreen);
  EXPECT_TRUE(all.SaluteButtons && all.SaluteCards);
}

TEST(SettingsFile, AShortBackSetLineEndsTheReading) {
  std::vector<std::string> lines = SettingsLines(Settings{});
  lines[1] = "2";      // German
  lines[3] = "9";      // deck 9
  lines[5] = "05";     // too short
  lines[23] = "Olga";  // never reached
  Settings expected;
  expected.LangIndex = 2;
  expected.DeckNumber = 9;
  EXPECT_EQ(SettingsFromLines(lines), expected);
}

TEST(SettingsFile, AMissingValueEndsTheReadingThere) {
  struct Case {
    int line;
    std::string text;
  };
  for (const Case& c : {Case{11, "A"}, Case{15, ""}, Case{18, ""}, Case{21, ""}, Case{23, ""},
                        Case{26, ""}, Case{30, ""}}) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = SettingsLines(Settings{});
    lines[9] = "Decor";  // before every cut
    lines[c.line - 1] = c.text;
    lines[33] = "2";  // capture area: after every cut
    const Settings s = SettingsFromLines(lines);
    EXPECT_EQ(s.FontNames[0].toStdString(), "Decor");
    EXPECT_EQ(s.GifCaptureArea, 1);
  }
  std::vector<std::string> lines = SettingsLines(Settings{});
  lines[28] = "Omsk";
  lines[29] = "";
  lines[30] = "stats";
  const Settings s = SettingsFromLines(lines);
  EXPECT_EQ(s.City.toStdString(), "Omsk");  // read before the empty line
  EXPECT_EQ(s.StatisticsEndpoint.toStdString(), UnsetEndpoint);
}

TEST(SettingsFile, ThePassportIsCheckedAsItIsRead) {
  struct Case {
    std::string country;
    std::string expected;
  };
  for (const Case& c : {Case{"7-001", "1-001"}, Case{"1-049", "1-001"}, Case{"1-048", "1-048"},
                        Case{"6-054", "6-054"}, Case{"4-015", "1-001"}, Case{"2-51", "1-001"},
                        Case{"2- 51", "1-001"}, Case{"3+035", "1-001"}}) {
    SCOPED_TRACE(c.country);
    EXPECT_EQ(ReadWithLine(28, c.country).CountryCode.toStdString(), c.expected);
  }
  EXPECT_EQ(ReadWithLine(27, "TwelveLetterNick").Nickname, "TwelveLetter");
  EXPECT_EQ(ReadWithLine(29, "Sankt-Peterburg-Nord").City, "Sankt-Peterburg");
  EXPECT_EQ(ReadWithLine(30, "Woman").Sex, 'W');
  EXPECT_EQ(ReadWithLine(30, "X").Sex, 'M');
}

TEST(SettingsFile, NumbersThatMakeNoSenseKeepTheirDefaults) {
  const Settings defaults;
  EXPECT_EQ(ReadWithLine(4, "48").DeckNumber, defaults.DeckNumber);
  EXPECT_EQ(ReadWithLine(4, "x").DeckNumber, defaults.DeckNumber);
  EXPECT_EQ(ReadWithLine(6, "xx1").BackSet, defaults.BackSet);
  EXPECT_TRUE(ReadWithLine(6, "xx1").AlwaysOneBack);
  EXPECT_EQ(ReadWithLine(14, "abc").FontScales[0], 100);
  EXPECT_EQ(ReadWithLine(20, "70000").ServerPort, 25666);
  EXPECT_EQ(ReadWithLine(22, "117").BackgroundPattern, defaults.BackgroundPattern);
  EXPECT_EQ(ReadWithLine(22, "109").BackgroundColour, defaults.BackgroundColour);
  EXPECT_EQ(ReadWithLine(35, "0").GifFrameDelay, 1000);
  EXPECT_FALSE(ReadWithLine(33, "\xE8\xE8").GifRecording);  // exactly the one byte
  EXPECT_FALSE(ReadWithLine(8, "0").ShowCardsAtEnd);
  EXPECT_TRUE(ReadWithLine(8, "x").ShowCardsAtEnd);
}

TEST(SettingsFile, ALineBreakInsideAValueCannotShiftTheLines) {
  Settings s;
  s.PlayerName = "Anna\r\nBob";
  const std::vector<std::string> lines = SettingsLines(s);
  ASSERT_EQ(lines.size(), SettingsLineCount);
  EXPECT_EQ(lines[23], "Anna  Bob");
}

class UnwritableSettings : public testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    old.PlayerName = "Old";
    ASSERT_TRUE(WriteSettings(path, old).isEmpty());
    changed.PlayerName = "New";
  }
  void ExpectOldFileKept() {
    EXPECT_EQ(ReadSettings(path), old);
    EXPECT_EQ(folder.Entries(), QStringList{SettingsFileName});  // no temporary left over
  }
  RecordFolder folder;
  QString path = ProgramFile(SettingsFileName);
  Settings old;
  Settings changed;
};

TEST_F(UnwritableSettings, AReadOnlyFolderKeepsTheOldFile) {
  SetWritable(folder.Folder(), false);
  EXPECT_EQ(WriteSettings(path, changed).toStdString(), "Can`t save options!");
  SetWritable(folder.Folder(), true);
  ExpectOldFileKept();
}

TEST_F(UnwritableSettings, AReadOnlyFileIsNotReplaced) {
  SetWritable(path, false);
  EXPECT_EQ(WriteSettings(path, changed).toStdString(), "Can`t save options!");
  ExpectOldFileKept();
}

TEST_F(UnwritableSettings, AFullDiskKeepsTheOldFile) {
  {
    const FileSizeLimit fullAfter(100);
    EXPECT_EQ(WriteSettings(path, changed).toStdString(), "Can`t save options!");
  }
  ExpectOldFileKept();
}

}  // namespace
}  // namespace vantor
