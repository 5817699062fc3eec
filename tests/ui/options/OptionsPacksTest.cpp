#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTcpServer>
#include <QTest>

#include "DialogHeader.h"
#include "LocalServer.h"
#include "OptionsFixture.h"
#include "RadioAndMusic.h"
#include "SkinButton.h"

namespace vantor {
namespace {

using testing_support::OptionsFixture;

class OptionsPacks : public OptionsFixture {
 protected:
  QImage Preview(const char* name) { return Find<QLabel>(name)->pixmap().toImage(); }
};

// A deck whose pack is missing: one notice, the built-in deck, and the
// selector back on "Classical-1".
TEST_F(OptionsPacks, DeckWithoutItsPackFallsBackToTheBuiltInOne) {
  Open();
  auto* decks = Find<QComboBox>("ComboBoxDeck");
  Choose(decks, 35);
  ASSERT_EQ(Folder.Notices().size(), 1);
  EXPECT_TRUE(Folder.Notices()[0].endsWith("QelCards06B.dll"));
  EXPECT_EQ(decks->currentIndex(), 0);
  EXPECT_EQ(CurrentSettings().DeckNumber, 0);
  EXPECT_EQ(Form.Cards().Deck(), 0);
}

TEST_F(OptionsPacks, DeckFromItsPackIsShownInThePreview) {
  Folder.Install("QelCards06B.dll");
  Open();
  const QImage classical = Preview("ImageDeck");
  Choose(Find<QComboBox>("ComboBoxDeck"), 35);
  EXPECT_TRUE(Folder.Notices().isEmpty());
  EXPECT_EQ(Form.Cards().Deck(), 35);
  EXPECT_NE(Preview("ImageDeck"), classical);
}

// Sets 8 to 11 are always dealt at random; the others never are, and leaving
// a random set brings "To change decks" back.
TEST_F(OptionsPacks, BackSetsAllowTheirWaysOfChanging) {
  Folder.Install("QelCards06B.dll");
  Open();
  auto* sets = Find<QComboBox>("ComboBoxBackSet");
  auto* byDay = Find<QRadioButton>("RadioBack0");
  auto* alwaysOne = Find<QRadioButton>("RadioBack1");
  auto* random = Find<QRadioButton>("RadioBack2");
  EXPECT_FALSE(random->isEnabled());
  alwaysOne->click();
  EXPECT_TRUE(CurrentSettings().AlwaysOneBack);

  Choose(sets, 9);
  EXPECT_EQ(CurrentSettings().BackSet, 9);
  EXPECT_TRUE(random->isChecked());
  EXPECT_FALSE(byDay->isEnabled());
  EXPECT_FALSE(alwaysOne->isEnabled());

  Choose(sets, 3);
  EXPECT_TRUE(byDay->isChecked());
  EXPECT_FALSE(CurrentSettings().AlwaysOneBack);
  EXPECT_FALSE(random->isEnabled());
}

TEST_F(OptionsPacks, BackSetWithoutItsPackFallsBackToTheBuiltInOne) {
  Open();
  Choose(Find<QComboBox>("ComboBoxBackSet"), 9);
  EXPECT_EQ(Folder.Notices().size(), 1);
  EXPECT_EQ(CurrentSettings().BackSet, 0);
  EXPECT_EQ(Find<QComboBox>("ComboBoxBackSet")->currentIndex(), 0);
  EXPECT_FALSE(Find<QRadioButton>("RadioBack2")->isEnabled());
}

TEST_F(OptionsPacks, BackgroundIsLoadedAtOnceOrFallsBack) {
  Open();
  auto* pattern = Find<QComboBox>("ComboBoxPattern");
  auto* colour = Find<QComboBox>("ComboBoxColour");
  Choose(pattern, 4);
  EXPECT_EQ(Folder.Notices().size(), 1);
  EXPECT_EQ(CurrentSettings().BackgroundPattern, 2);
  EXPECT_EQ(pattern->currentIndex(), 1);

  Folder.Install("QelBackG03.dll");
  const QImage before = Form.BackgroundPicture();
  Choose(pattern, 4);
  Choose(colour, 6);
  EXPECT_EQ(CurrentSettings().BackgroundPattern, 5);
  EXPECT_EQ(CurrentSettings().BackgroundColour, 6);
  EXPECT_NE(Form.BackgroundPicture(), before);
  EXPECT_EQ(Folder.Notices().size(), 1);
}

// A purple design without the graphics pack: one notice, and all three
// designs back on their first choice.
TEST_F(OptionsPacks, PurpleWithoutTheGraphicsPackResetsEveryDesign) {
  CurrentSettings().WindowDesign = 3;
  Open();
  Find<QRadioButton>("GroupMenuDesign1")->click();
  ASSERT_EQ(Folder.Notices().size(), 1);
  EXPECT_TRUE(Folder.Notices()[0].endsWith("QelCGraph1.dll"));
  const Settings& settings = CurrentSettings();
  EXPECT_FALSE(settings.PackMenuScreen || settings.PackTableScreen || settings.PackWindows);
  EXPECT_EQ(settings.WindowDesign, 2);
  EXPECT_TRUE(Find<QRadioButton>("GroupMenuDesign0")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>("RadioWindowDesign2")->isChecked());
  // No pack, no salute.
  EXPECT_FALSE(Find<QCheckBox>("CheckBoxSaluteButtons")->isEnabled());
}

TEST_F(OptionsPacks, PurpleDesignsWithTheGraphicsPack) {
  Folder.Install("QelCGraph1.dll");
  Open();
  auto* header = Dialog->findChild<DialogHeader*>();
  ASSERT_NE(header, nullptr);
  Find<QRadioButton>("RadioWindowDesign4")->click();
  EXPECT_TRUE(CurrentSettings().PackWindows);
  EXPECT_EQ(header->Design(), AuxiliaryDesign::Purple);
  EXPECT_EQ(Find<SkinButton>("ButtonOk")->Scheme(), ButtonScheme::DCards);
  Find<QRadioButton>("RadioWindowDesign1")->click();
  EXPECT_FALSE(CurrentSettings().PackWindows);
  EXPECT_EQ(CurrentSettings().WindowDesign, 1);
  EXPECT_EQ(header->Design(), AuxiliaryDesign::Concise);
  EXPECT_TRUE(header->HasPicture());

  // Both screens purple: the background has nothing left to choose.
  Find<QRadioButton>("GroupMenuDesign1")->click();
  Find<QRadioButton>("GroupTableDesign1")->click();
  EXPECT_TRUE(Folder.Notices().isEmpty());
  EXPECT_FALSE(Find<QComboBox>("ComboBoxPattern")->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>("CheckBoxSaluteCards")->isEnabled());
}

// A download button works only while its pack is missing; a download that
// arrives disables it, one that fails only sounds.
TEST_F(OptionsPacks, DownloadButtonsFollowThePacks) {
  Folder.Install("QelCards06A.dll");
  Open();
  EXPECT_FALSE(Find<SkinButton>("DownloadQelCards06A.dll")->isEnabled());
  EXPECT_EQ(Find<SkinButton>("DownloadQelCards06A.dll")->LightPercent(), 50);
  auto* voice = Find<SkinButton>("DownloadQelCVoice3.dll");
  ASSERT_TRUE(voice->isEnabled());
  EXPECT_TRUE(voice->toolTip().endsWith("QelCVoice3.dll"));

  voice->click();  // no download server configured
  EXPECT_EQ(Sounds, std::vector<std::string>{"WWrongs"});
  EXPECT_TRUE(voice->isEnabled());

  // Any whole pack passes the structure check that a download must pass.
  LocalServer server("/downloads/progr/cards/QelCVoice3.dll", BuiltPackBytes("QelCGraph1.dll"));
  QFile config(QDir(Folder.Program()).filePath("vantor.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[Downloads]\nServer=" + server.Address().toString().toUtf8() + "\n");
  config.close();
  voice->click();
  EXPECT_EQ(Sounds.back(), "WToMenK");
  EXPECT_TRUE(QFile::exists(QDir(Folder.Parent()).filePath("QelCVoice3.dll")));
  EXPECT_FALSE(voice->isEnabled());
}

// "From the server" while the server is down: the radio cannot play at once,
// though the shipped list lies on disk, and the menu item says what is
// missing; "From disk" brings it back.
TEST_F(OptionsPacks, StationListSourceDecidesTheRadioAtOnce) {
  Folder.Install("QelRadio02.dll");
  Folder.Install("QelRadio.rad");
  QTcpServer probe;
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
  const QByteArray deadServer = "http://127.0.0.1:" + QByteArray::number(probe.serverPort());
  probe.close();
  QFile config(QDir(Folder.Program()).filePath("vantor.conf"));
  ASSERT_TRUE(config.open(QIODevice::WriteOnly));
  config.write("[Downloads]\nServer=" + deadServer + "\n");
  config.close();
  Form.CheckRadio();
  const radio::Radio& radio = Form.RadioAndPlayer().Radio();
  ASSERT_TRUE(radio.Available());

  Open();
  Find<QRadioButton>("RadioStations0")->click();
  EXPECT_TRUE(CurrentSettings().StationListFromServer);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !radio.Fetching(); }, 20000));
  EXPECT_FALSE(radio.Available());
  Form.LeaveStartScreen();
  AnswerNextNotice();
  Form.TableMenu()->findChild<QAction*>("Radio")->trigger();
  EXPECT_EQ(LastNotice(), "Can`t find QelRadio.rad + QelRadio02.dll");

  Find<QRadioButton>("RadioStations1")->click();
  EXPECT_FALSE(CurrentSettings().StationListFromServer);
  EXPECT_TRUE(radio.Available());
}

}  // namespace
}  // namespace vantor
