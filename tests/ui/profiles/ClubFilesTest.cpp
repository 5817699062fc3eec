#include <gtest/gtest.h>

#include <QFile>

#include "ClubBuilder.h"
#include "ClubFiles.h"
#include "NoticeWatch.h"
#include "ProgramFolder.h"
#include "Settings.h"
#include "TextCatalogue.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::ClubFolder;
using testing_support::FileBytes;
using testing_support::NoticeWatch;
using testing_support::SealedClub;

class ClubFilesTest : public testing::Test {
 protected:
  ClubFilesTest() { Reset(); }
  ~ClubFilesTest() override { Reset(); }
  static void Reset() {
    CurrentSettings() = {};
    SetLanguage(0);
  }

  ClubFolder folder;
  NoticeWatch watch;
};

TEST_F(ClubFilesTest, InstalledFilesLetTheProgramStartSilently) {
  EXPECT_TRUE(VerifyClubFiles());
  EXPECT_TRUE(watch.Notices.isEmpty());
  EXPECT_TRUE(ClubFileFor(false).Writable());
  EXPECT_EQ(CurrentLanguage(), LangIndex::English);
}

enum class Damage { Missing, EditedByHand };

struct BrokenClub {
  const char* name;
  const char* file;
  Damage damage;
};

class BrokenClubTest : public ClubFilesTest, public testing::WithParamInterface<BrokenClub> {};

TEST_P(BrokenClubTest, StopsTheProgramWithTheMessageAndCreatesNothing) {
  const BrokenClub& broken = GetParam();
  const QString path = folder.Path(broken.file);
  if (broken.damage == Damage::Missing) {
    QFile::remove(path);
  } else {
    QByteArray bytes = folder.Read(broken.file);
    bytes[3] = bytes[3] == 'x' ? 'y' : 'x';  // a name in the first profile line
    folder.Write(broken.file, bytes);
  }
  const QByteArray before = folder.Read(broken.file);

  EXPECT_FALSE(VerifyClubFiles());

  const QString text =
      UiText(broken.damage == Damage::Missing ? texts::CantFindTheFile : texts::TheIncorrectFile);
  EXPECT_EQ(watch.Notices, QStringList{text + " \"" + path + "\"!"});
  EXPECT_EQ(QFile::exists(path), broken.damage != Damage::Missing);
  EXPECT_EQ(folder.Read(broken.file), before);
}

INSTANTIATE_TEST_SUITE_P(
    BothFiles, BrokenClubTest,
    testing::Values(BrokenClub{"ComputerClubMissing", ComputerClubFileName, Damage::Missing},
                    BrokenClub{"ComputerClubEdited", ComputerClubFileName, Damage::EditedByHand},
                    BrokenClub{"LanClubMissing", LanClubFileName, Damage::Missing},
                    BrokenClub{"LanClubEdited", LanClubFileName, Damage::EditedByHand}),
    [](const testing::TestParamInfo<BrokenClub>& info) { return info.param.name; });

TEST_F(ClubFilesTest, ComputerClubMayAskForARussianStart) {
  ClubLines lines = SealedClub({});
  lines[16][0] = '1';  // the control line is outside the sums
  folder.Write(ComputerClubFileName, FileBytes(lines));
  CurrentSettings().LangIndex = 2;
  SetLanguage(2);

  EXPECT_TRUE(VerifyClubFiles());
  EXPECT_EQ(CurrentLanguage(), LangIndex::Russian);
  EXPECT_EQ(CurrentSettings().LangIndex, 1);
  EXPECT_TRUE(watch.Notices.isEmpty());
}

TEST_F(ClubFilesTest, LanClubCannotChangeTheLanguage) {
  ClubLines lines = SealedClub({});
  lines[16][0] = '1';
  folder.Write(LanClubFileName, FileBytes(lines));
  EXPECT_TRUE(VerifyClubFiles());
  EXPECT_EQ(CurrentLanguage(), LangIndex::English);
}

TEST_F(ClubFilesTest, ReadOnlyFileIsReportedUsedAndNeverRewritten) {
  const QString path = folder.Path(ComputerClubFileName);
  testing_support::SetWritable(path, false);
  const QByteArray before = folder.Read(ComputerClubFileName);

  EXPECT_TRUE(VerifyClubFiles());
  ASSERT_EQ(watch.Notices.size(), 1);
  EXPECT_TRUE(watch.Notices[0].startsWith(UiText(texts::TheFile) + path + "\" "));
  EXPECT_TRUE(
      watch.Notices[0].endsWith("\n" + UiText(texts::HasIncorrectAttributes).section('\n', 1)));

  ClubFile& club = ClubFileFor(false);
  EXPECT_FALSE(club.Writable());
  const ClubStore store = club.ReplaceProfile({"Zed", 1.0, 1, 40, "     "}, false);
  EXPECT_TRUE(store.Message.isEmpty());
  EXPECT_EQ(folder.Read(ComputerClubFileName), before);
}

}  // namespace
}  // namespace vantor
