#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "ClubBuilder.h"
#include "ClubFile.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using testing_support::FileBytes;
using testing_support::FileSizeLimit;
using testing_support::Profile;
using testing_support::RecordFolder;
using testing_support::SealedClub;
using testing_support::SetWritable;

class ClubFileTest : public testing::Test {
 protected:
  void Install(const ClubLines& lines) { folder.Write(ComputerClubFileName, FileBytes(lines)); }
  QByteArray Bytes() const { return folder.Read(ComputerClubFileName); }
  QString Quoted() const { return '"' + club.Path() + '"'; }

  RecordFolder folder;
  ClubFile club{ProgramFile(ComputerClubFileName)};
  ClubLines standard = SealedClub({Profile("Anna", 3.0, 10, 50), Profile("Bob", 1.0, 5, -20)});
};

TEST_F(ClubFileTest, AMissingFileStopsTheProgram) {
  const ClubCheck check = club.VerifyClubFile();
  EXPECT_FALSE(check.Usable);
  EXPECT_EQ(check.Message, "Can`t find the file " + Quoted() + "!");
}

TEST_F(ClubFileTest, AnIntactFileIsUsedAndWritable) {
  Install(standard);
  const ClubCheck check = club.VerifyClubFile();
  EXPECT_TRUE(check.Usable);
  EXPECT_TRUE(check.Writable);
  EXPECT_TRUE(check.Message.isEmpty());
  EXPECT_FALSE(check.StartInRussian);
  EXPECT_TRUE(check.SendsStartCount());
  EXPECT_EQ(club.Profile(1), Profile("Anna", 3.0, 10, 50));
  EXPECT_EQ(club.Profile(3), std::nullopt);
}

TEST_F(ClubFileTest, HandEditedFilesAreRefused) {
  const QByteArray good = FileBytes(standard);
  QByteArray renamed = good;
  renamed[0] = 'E';  // "Anna" -> "Enna"
  QByteArray richer = good;
  richer.replace(" 3,000000", " 9,000000");
  QByteArray lostLine = good;
  lostLine.chop(30);  // without line 17
  QByteArray longerLine = good;
  longerLine.insert(59, ' ');
  for (const QByteArray& bytes : {renamed, richer, lostLine, longerLine, good + "\r\n"}) {
    folder.Write(ComputerClubFileName, bytes);
    const ClubCheck check = club.VerifyClubFile();
    EXPECT_FALSE(check.Usable);
    EXPECT_EQ(check.Message, "The incorrect file " + Quoted() + "!");
  }
}

TEST_F(ClubFileTest, TheLastLineCarriesTheStartLanguageAndTheStartCountMarker) {
  ClubLines lines = standard;
  lines[16].replace(0, 10, "1abcdeiddx");  // columns 2..6 and 10 are free
  Install(lines);
  const ClubCheck check = club.VerifyClubFile();
  EXPECT_TRUE(check.Usable);
  EXPECT_TRUE(check.StartInRussian);
  EXPECT_FALSE(check.SendsStartCount());
}

TEST_F(ClubFileTest, AFileThatCannotBeReplacedIsUsedButNeverRewritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  Install(standard);
  for (const bool folderReadOnly : {false, true}) {
    SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
    SetWritable(folderReadOnly ? folder.Folder() : club.Path(), false);
    const ClubCheck check = club.VerifyClubFile();
    EXPECT_TRUE(check.Usable);
    EXPECT_FALSE(check.Writable);
    EXPECT_EQ(check.Message, "The file \"" + club.Path() +
                                 "\" has incorrect attributes!\n\rThe work of the program will be "
                                 "incorrect!");
    SetWritable(folder.Folder(), true);
    SetWritable(club.Path(), true);
    // The mark lasts for the run, even once the file could be written again.
    EXPECT_TRUE(club.DeleteProfile("Anna").isEmpty());
    EXPECT_EQ(club.ReplaceProfile(Profile("Bob", 9.0, 6), false).Message, "");
    EXPECT_EQ(Bytes(), FileBytes(standard));
    club = ClubFile(club.Path());
  }
}

TEST_F(ClubFileTest, DeletingAProfileRewritesASealedFile) {
  Install(standard);
  ASSERT_TRUE(club.VerifyClubFile().Usable);
  EXPECT_TRUE(club.DeleteProfile("Zed").isEmpty());  // a new player has nothing to delete
  EXPECT_EQ(Bytes(), FileBytes(standard));
  EXPECT_TRUE(club.DeleteProfile("Anna").isEmpty());
  EXPECT_TRUE(club.VerifyClubFile().Usable);
  EXPECT_EQ(club.Profile(1), Profile("Bob", 1.0, 5, -20));
  EXPECT_EQ(club.Profile(2), std::nullopt);
  EXPECT_EQ(folder.Entries(), QStringList{ComputerClubFileName});  // nothing left beside it
}

TEST_F(ClubFileTest, AProfileComesBackInItsPlaceByRating) {
  Install(standard);
  ASSERT_TRUE(club.VerifyClubFile().Usable);
  const ClubStore store = club.ReplaceProfile(Profile("Bob", 4.0, 20, 950), true);
  EXPECT_TRUE(store.Message.isEmpty());
  EXPECT_EQ(store.Place, 2);  // below the best member's 1000
  EXPECT_EQ(club.Profile(1), Profile("Bob", 4.0, 20, 0));
  EXPECT_EQ(club.Profile(2), Profile("Anna", 3.0, 10, 50));
  EXPECT_TRUE(club.VerifyClubFile().Usable);
}

TEST_F(ClubFileTest, AFileAlteredWhileTheProgramRunsIsNotSealedAgain) {
  Install(standard);
  ASSERT_TRUE(club.VerifyClubFile().Usable);
  QByteArray edited = FileBytes(standard);
  edited[0] = 'E';
  folder.Write(ComputerClubFileName, edited);
  EXPECT_EQ(club.DeleteProfile("Anna"), "The incorrect file " + Quoted() + "!");
  EXPECT_EQ(Bytes(), edited);
}

TEST_F(ClubFileTest, AFifoInTheFilesPlaceIsRefusedLikeADamagedFileWithoutWaiting) {
  ASSERT_EQ(mkfifo(club.Path().toLocal8Bit().constData(), 0600), 0);
  auto verified = std::async(std::launch::async, [this] { return club.VerifyClubFile(); });
  if (verified.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    // Let the stuck reader go: a writer that comes and leaves gives it an empty file.
    close(open(club.Path().toLocal8Bit().constData(), O_WRONLY));
    ADD_FAILURE() << "reading the club file waited for a writer";
  }
  const ClubCheck check = verified.get();
  EXPECT_FALSE(check.Usable);
  EXPECT_EQ(check.Message, "The incorrect file " + Quoted() + "!");
}

class ClubDiskFailure : public ClubFileTest {
 protected:
  void SetUp() override {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    Install(standard);
    ASSERT_TRUE(club.VerifyClubFile().Writable);
  }
  void ExpectUnchanged() {
    EXPECT_EQ(Bytes(), FileBytes(standard));
    EXPECT_EQ(folder.Entries(), QStringList{ComputerClubFileName});
  }
};

TEST_F(ClubDiskFailure, AFolderTurnedReadOnlyKeepsTheOldFile) {
  SetWritable(folder.Folder(), false);
  EXPECT_EQ(club.DeleteProfile("Anna"), "Error of disk writing!");
  EXPECT_EQ(club.ReplaceProfile(Profile("Anna", 3.5, 11, 60), false).Message,
            "Error of disk writing!");
  SetWritable(folder.Folder(), true);
  ExpectUnchanged();
}

TEST_F(ClubDiskFailure, AFullDiskKeepsTheOldFile) {
  {
    const FileSizeLimit fullAfter(300);
    EXPECT_EQ(club.ReplaceProfile(Profile("Anna", 3.5, 11, 60), false).Message,
              "Error of disk writing!");
  }
  ExpectUnchanged();
}

TEST(ClubFilesTool, PlacesFreshSealedFilesOnlyWhereNoneExist) {
  RecordFolder folder;
  const QString command = QString(VANTOR_CLUBFILES_TOOL) + " '" + folder.Folder() + "'";
  ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0);
  for (const char* name : {ComputerClubFileName, LanClubFileName}) {
    SCOPED_TRACE(name);
    ClubFile club(ProgramFile(name));
    const ClubCheck check = club.VerifyClubFile();
    EXPECT_TRUE(check.Usable && check.Writable && check.SendsStartCount());
    EXPECT_FALSE(check.StartInRussian);
    const ClubLines lines = *club.Read();
    for (int slot = 0; slot < ProfileSlotCount; ++slot) EXPECT_EQ(lines[slot], EmptyProfileLine);
    for (int place = 2; place <= ClubPlaceCount; ++place) {
      EXPECT_GE(ReadClubLine(lines[place + 3]).Score, ReadClubLine(lines[place + 4]).Score);
    }
  }
  // A player's file stays as it is.
  folder.Write(ComputerClubFileName, "records");
  ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0);
  EXPECT_EQ(folder.Read(ComputerClubFileName), "records");
}

}  // namespace
}  // namespace vantor
