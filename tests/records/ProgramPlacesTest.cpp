// Where the game keeps its files: run from its build folder, from an installed
// prefix, or under $VANTOR_HOME.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using testing_support::SetWritable;

// A temporary machine: a build folder, an installed prefix and a player's data folder.
class ProgramPlacesTest : public testing::Test {
 protected:
  ProgramPlacesTest() {
    for (const char* folder : {"build/bin", "prefix/bin", "prefix/share/vantor", "data", "home"})
      QDir(root.path()).mkpath(folder);
  }
  ~ProgramPlacesTest() override {
    for (const char* folder : {"build/bin", "prefix/bin", "data"}) SetWritable(Path(folder), true);
  }
  QString Path(const QString& name) const { return QDir::cleanPath(root.filePath(name)); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    file.write(bytes);
  }
  ProgramPlaces Installed() const {
    return ChooseProgramPlaces({}, Path("prefix/bin"), Path("data"));
  }

  QTemporaryDir root;
};

TEST_F(ProgramPlacesTest, TheProgramFolderIsWhereThePlayerMayKeepHisRecords) {
  struct Case {
    const char* what;
    const char* home;
    const char* executable;
    bool executableWritable;
    const char* program;
    const char* installed;
  };
  const Case cases[] = {
      {"a build folder", "", "build/bin", true, "build/bin", ""},
      {"a build folder the player may not write", "", "build/bin", false, "data/vantor/game", ""},
      {"an installed game", "", "prefix/bin", false, "data/vantor/game", "prefix/share/vantor"},
      {"an installed game run by root", "", "prefix/bin", true, "data/vantor/game",
       "prefix/share/vantor"},
      {"VANTOR_HOME beside a build", "home", "build/bin", true, "home", ""},
      {"VANTOR_HOME beside an installed game", "home", "prefix/bin", false, "home",
       "prefix/share/vantor"},
  };
  for (const Case& c : cases) {
    SetWritable(Path(c.executable), c.executableWritable);
    const ProgramPlaces places = ChooseProgramPlaces(*c.home != '\0' ? Path(c.home) : QString(),
                                                     Path(c.executable), Path("data"));
    SetWritable(Path(c.executable), true);
    EXPECT_EQ(places.Program, Path(c.program)) << c.what;
    EXPECT_EQ(places.Installed, *c.installed != '\0' ? Path(c.installed) : QString()) << c.what;
  }
}

TEST_F(ProgramPlacesTest, FilesMeantForTheParentFolderStayInsideThePlayersDataFolder) {
  const QString parent = QDir::cleanPath(Installed().Program + "/..");
  EXPECT_EQ(parent, Path("data/vantor"));
}

TEST_F(ProgramPlacesTest, DataFilesAreFoundInTheProgramFolderItsParentThenTheInstalledData) {
  const ProgramPlaces places = Installed();
  ASSERT_TRUE(QDir().mkpath(places.Program));
  const QString pack = "QelCards06A.dll";
  const QString inProgram = places.Program + "/" + pack;
  const QString inParent = Path("data/vantor/" + pack);
  const QString installed = Path("prefix/share/vantor/" + pack);

  EXPECT_EQ(FindDataFile(places, pack), QString());
  Write("prefix/share/vantor/" + pack, "installed");
  EXPECT_EQ(FindDataFile(places, pack), installed);
  Write("data/vantor/" + pack, "downloaded");
  EXPECT_EQ(FindDataFile(places, pack), inParent);
  Write("data/vantor/game/" + pack, "own");
  EXPECT_EQ(FindDataFile(places, pack), inProgram);
  // A folder in a pack's place is no pack.
  EXPECT_EQ(FindDataFile(places, "game"), QString());
}

TEST_F(ProgramPlacesTest, TheFirstStartOfAnInstalledGameSeedsFreshClubFiles) {
  for (const char* club : {ComputerClubFileName, LanClubFileName})
    Write(QString("prefix/share/vantor/") + club, QByteArray("fresh ") + club);
  SetWritable(Path("prefix/share/vantor/Vantor.clb"), false);
  const ProgramPlaces places = Installed();

  ASSERT_TRUE(PrepareProgramFolder(places));
  for (const char* club : {ComputerClubFileName, LanClubFileName}) {
    const QFileInfo copy(places.Program + "/" + club);
    EXPECT_TRUE(copy.isFile()) << club;
    EXPECT_TRUE(copy.isWritable()) << club;
  }
  EXPECT_EQ(QDir(places.Program).entryList(QDir::Files).size(), 2);
}

TEST_F(ProgramPlacesTest, LaterStartsNeverReplaceThePlayersRecords) {
  Write("prefix/share/vantor/Vantor.clb", "fresh");
  const ProgramPlaces places = Installed();
  ASSERT_TRUE(PrepareProgramFolder(places));
  Write("data/vantor/game/Vantor.clb", "played");
  QFile::remove(places.Program + "/Vantor.net");

  ASSERT_TRUE(PrepareProgramFolder(places));
  QFile kept(places.Program + "/Vantor.clb");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "played");
  // A club file lost later is reported at start-up, not quietly replaced by a fresh one.
  EXPECT_FALSE(QFileInfo::exists(places.Program + "/Vantor.net"));
}

TEST_F(ProgramPlacesTest, AFolderThatCannotBeMadeIsReported) {
  SetWritable(Path("data"), false);
  EXPECT_FALSE(PrepareProgramFolder(Installed()));
}

TEST_F(ProgramPlacesTest, ABuildFolderIsUsedAsItIs) {
  const ProgramPlaces places = ChooseProgramPlaces({}, Path("build/bin"), Path("data"));
  ASSERT_TRUE(PrepareProgramFolder(places));
  EXPECT_TRUE(QDir(places.Program).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(QFileInfo::exists(Path("data/vantor")));
}

}  // namespace
}  // namespace vantor
