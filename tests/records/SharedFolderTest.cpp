// Two copies of the game in one folder, as when both ends of a LAN game run on
// one computer: each change of a record file must see the other copy's.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "ClubBuilder.h"
#include "History.h"
#include "PlayerRecords.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using testing_support::FileBytes;
using testing_support::Profile;
using testing_support::RecordFolder;
using testing_support::SealedClub;

// Runs `work` in a second process and in this one at the same time; true
// when the second process succeeded.
bool InTwoProcesses(const std::function<bool(int copy)>& work) {
  const pid_t other = fork();
  if (other == 0) _exit(work(2) ? 0 : 1);
  const bool mine = work(1);
  int status = 0;
  waitpid(other, &status, 0);
  return mine && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SharedFolderTest : public testing::Test {
 protected:
  SharedFolderTest() {
    folder.Write(ComputerClubFileName,
                 FileBytes(SealedClub(
                     {Profile("Alice", 30.0), Profile("Boris", 20.0), Profile("Carol", 10.0)})));
  }
  static ClubFile Club() {
    ClubFile club(ProgramFile(ComputerClubFileName));
    club.VerifyClubFile();
    return club;
  }

  RecordFolder folder;
};

TEST_F(SharedFolderTest, EachCopyRemovesItsOwnPlayerWhereverTheOtherMovedHim) {
  ClubFile copyA = Club();
  ClubFile copyB = Club();
  const PlayerProfile boris{2, "Boris", "pw"};          // logged in at A from slot 2
  const PlayerProfile alice{1, "Alice", "pw"};          // logged in at B from slot 1
  EXPECT_TRUE(AbandonProfile(copyB, alice).isEmpty());  // Boris and Carol move up
  EXPECT_TRUE(AbandonProfile(copyA, boris).isEmpty());
  EXPECT_EQ(copyA.Profile(1)->Name, "Carol");
  EXPECT_EQ(copyA.Profile(2), std::nullopt);
}

TEST_F(SharedFolderTest, ANewPlayersSecondGameFindsTheProfileHisFirstGameMade) {
  ClubFile club = Club();
  const PlayerProfile zed{NewPlayerSlot, "Zed", "pw"};
  EXPECT_TRUE(club.ReplaceProfile(Profile("Zed", 1.0, 1), false).Message.isEmpty());
  EXPECT_EQ(LoadPlayerProfile(club, zed).Games, 1);
  EXPECT_TRUE(club.ReplaceProfile(Profile("Zed", 2.0, 2), false).Message.isEmpty());
  int zeds = 0;
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    const std::optional<ClubProfile> profile = club.Profile(slot);
    zeds += profile && profile->Name == "Zed";
  }
  EXPECT_EQ(zeds, 1);
}

TEST_F(SharedFolderTest, ProfilesStoredByTwoCopiesAtOnceKeepEveryGame) {
  constexpr int Games = 30;
  ASSERT_TRUE(InTwoProcesses([](int copy) {
    ClubFile club = Club();
    const QString name = copy == 1 ? "Alice" : "Boris";
    for (int game = 1; game <= Games; ++game) {
      if (!club.ReplaceProfile(Profile(name, 30.0 - copy, game), false).Message.isEmpty()) {
        return false;
      }
    }
    return true;
  }));
  const ClubFile club = Club();
  for (const char* name : {"Alice", "Boris"}) {
    ASSERT_TRUE(club.Profile(QString(name))) << name;
    EXPECT_EQ(club.Profile(QString(name))->Games, Games) << name;
  }
  EXPECT_EQ(club.Profile(QString("Carol"))->Games, 1);
}

TEST_F(SharedFolderTest, HistoriesSavedByTwoCopiesAtOnceKeepEveryGame) {
  constexpr int Games = 150;
  ASSERT_TRUE(InTwoProcesses([](int copy) {
    const HisStr entry{copy == 1 ? "Alice" : "Boris", 1, 10, 0.5, HistoryKind::Local};
    for (int game = 0; game < Games; ++game) {
      if (!SaveHistory(ProgramFolder(), {entry}).isEmpty()) return false;
    }
    return true;
  }));
  const std::vector<HistoryFileItem> files = ListHistoryFiles(ProgramFolder());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].Records, 2 * Games);
  EXPECT_EQ(QDir(QDir(ProgramFolder()).filePath(HistoryFolderName)).entryList(QDir::Files),
            QStringList{"Vantor_I0001.hst"});  // no damaged file put aside, no lock left
}

}  // namespace
}  // namespace vantor
