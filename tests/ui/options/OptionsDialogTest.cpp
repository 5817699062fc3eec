/*
 * Tests of the options dialog opened over the real main window through OptionsFixture. Each test
 * finds controls by object name, drives them as a user would with click or Choose, and then checks
 * CurrentSettings together with what the dialog, main window or program folder show. A
 * parameterized suite covers the general check boxes, each Switch pairing a box with a getter for
 * its setting and an optional check of the visible effect. The remaining tests cover language,
 * window size and recording, fonts, the remembered page, the computer level file, the passport,
 * and a round trip of every choice through the settings file.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

#include "ComputerLevelChoice.h"
#include "OptionsFixture.h"
#include "PassportDialog.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowScale.h"

namespace vantor {
namespace {

using testing_support::OptionsFixture;

// An empty subclass that gives the plain tests their suite name on top of the shared fixture.
class OptionsDialog : public OptionsFixture {};

// Name is both the check box's object name and the source of the test name. Option reads the
// setting the box controls.
struct Switch {
  const char* Name;
  std::function<bool()> Option;
  // What else shows the change at once; empty when the setting is all.
  std::function<bool(OptionsFixture&)> Shown;
};

class Switches : public OptionsFixture, public ::testing::WithParamInterface<Switch> {};

// Each check box turns its option over at once and the program shows it.
TEST_P(Switches, TakeEffectAtOnce) {
  Open();
  auto* box = Find<QCheckBox>(GetParam().Name);
  ASSERT_TRUE(box->isEnabled());
  const bool before = GetParam().Option();
  EXPECT_EQ(box->isChecked(), before);
  box->click();
  EXPECT_EQ(GetParam().Option(), !before);
  if (GetParam().Shown) {
    EXPECT_TRUE(GetParam().Shown(*this));
  }
}

// The name generator drops the eight characters of "CheckBox", so "CheckBoxSound" runs as "Sound".
INSTANTIATE_TEST_SUITE_P(
    General, Switches,
    ::testing::Values(
        Switch{"CheckBoxSound", [] { return CurrentSettings().Sound; },
               [](OptionsFixture&) { return !SoundOn(); }},
        Switch{"CheckBoxMusic", [] { return CurrentSettings().Music; }, {}},
        Switch{"CheckBoxGif", [] { return CurrentSettings().GifAnimation; },
               [](OptionsFixture& f) {
                 // The options animation stands still on its frame 35.
                 QMovie* movie = f.Dialog->findChild<QLabel*>("OptionsAnimation")->movie();
                 return movie->state() == QMovie::Paused && movie->currentFrameNumber() == 35;
               }},
        Switch{"CheckBoxFly", [] { return CurrentSettings().FlyingCards; }, {}},
        Switch{"CheckBoxCursor", [] { return CurrentSettings().OwnCursors; },
               [](OptionsFixture& f) {
                 // This runs after the click, so it describes the program once the option has been
                 // flipped from its default.
                 return f.Dialog->findChild<SkinButton*>("ButtonOk")->cursor().shape() ==
                        Qt::PointingHandCursor;
               }},
        Switch{"CheckBoxNewButtons", [] { return CurrentSettings().NewButtons; },
               [](OptionsFixture& f) {
                 // Both the dialog's own OK button and the main window's options button must take
                 // the new look.
                 return f.Dialog->findChild<SkinButton*>("ButtonOk")->NewLook() &&
                        f.Form.findChild<SkinButton*>("OptionsButton")->NewLook();
               }},
        Switch{"CheckBoxMultiplayer", [] { return CurrentSettings().LanMode; }, {}},
        Switch{"CheckBoxShowCards", [] { return CurrentSettings().ShowCardsAtEnd; },
               [](OptionsFixture& f) { return !f.Form.Driver().GameTable().ShowCardsAtEnd; }}),
    [](const auto& info) { return std::string(info.param.Name).substr(8); });

// German is language index 2. The dialog's tab, title and check box and the main window's button
// must all be re-read at once. SettingsGuard restores the original language when the test ends.
TEST_F(OptionsDialog, LanguageChangesTheDialogAndTheWindowAtOnce) {
  Open();
  const QString english = UiText(texts::General);
  Choose(Find<QComboBox>("ComboBoxLanguage"), static_cast<int>(LangIndex::German));
  EXPECT_EQ(CurrentLanguage(), LangIndex::German);
  EXPECT_EQ(CurrentSettings().LangIndex, 2);
  EXPECT_NE(UiText(texts::General), english);
  EXPECT_EQ(Dialog->Pages()->tabText(0), UiText(texts::General));
  EXPECT_EQ(Dialog->windowTitle(), UiText(texts::Options));
  EXPECT_EQ(Form.findChild<SkinButton*>("OptionsButton")->text(), UiText(texts::Options));
  EXPECT_EQ(Find<QCheckBox>("CheckBoxSound")->text(), UiText(texts::Sound));
}

// Only the sizes the screen can hold are offered; any but the small window
// switches the recording of games off.
TEST_F(OptionsDialog, WindowSizesAreThoseTheScreenHolds) {
  // Recording is set on before the dialog opens, so the size change below has something to switch
  // off.
  CurrentSettings().GifRecording = true;
  Open();
  auto* sizes = Find<QComboBox>("ComboBoxWindowSize");
  std::vector<int> offered;
  for (int item = 0; item < sizes->count(); ++item)
    offered.push_back(sizes->itemData(item).toInt());
  // The offered sizes must match exactly what SizesOffered computes for this screen. The first
  // item's tooltip gives its pixel size.
  EXPECT_EQ(offered, SizesOffered(Form.screen()->size()));
  EXPECT_EQ(sizes->itemData(0, Qt::ToolTipRole).toString(), "760 x 500");

  Choose(sizes, 1);
  EXPECT_EQ(CurrentSettings().WindowSize, FullScreen);
  EXPECT_FALSE(CurrentSettings().GifRecording);
  EXPECT_EQ(Form.size(), Form.screen()->availableGeometry().size());
}

// The frame delay is enabled only while recording is on, and capture radio 2 stores area 2.
TEST_F(OptionsDialog, SaveGamesOnlyInTheSmallWindow) {
  Open();
  auto* pages = Dialog->Pages();
  auto* save = Find<QCheckBox>("CheckBoxSaveGames");
  auto* delay = Find<QSpinBox>("SpinFrameDelay");
  EXPECT_FALSE(delay->isEnabled());
  save->click();
  EXPECT_TRUE(CurrentSettings().GifRecording);
  EXPECT_TRUE(delay->isEnabled());
  Find<QRadioButton>("RadioCapture2")->click();
  EXPECT_EQ(CurrentSettings().GifCaptureArea, 2);

  // Size 3 chosen elsewhere: the box is cleared and disabled when its page is next shown.
  CurrentSettings().WindowSize = 3;
  pages->setCurrentWidget(Find<QWidget>("PageSaveGames"));
  EXPECT_FALSE(save->isEnabled());
  EXPECT_FALSE(save->isChecked());
  EXPECT_FALSE(CurrentSettings().GifRecording);
  EXPECT_FALSE(delay->isEnabled());
}

// The scale spin box ranges from 50 to 150 and holds one value per font slot. Returning to slot 0
// reloads its untouched 100, and the default button restores both arrays to those of a fresh
// Settings.
TEST_F(OptionsDialog, FontsOfEachSlotAndTheirDefaults) {
  Open();
  auto* slot = Find<QComboBox>("ComboBoxFontSlot");
  auto* name = Find<QFontComboBox>("ComboBoxFontName");
  auto* scale = Find<QSpinBox>("SpinScale");
  EXPECT_EQ(scale->minimum(), 50);
  EXPECT_EQ(scale->maximum(), 150);
  Choose(slot, 2);
  scale->setValue(150);
  Choose(name, name->findText("DejaVu Sans Mono"));
  EXPECT_EQ(CurrentSettings().FontScales[2], 150);
  EXPECT_EQ(CurrentSettings().FontNames[2], "DejaVu Sans Mono");
  EXPECT_EQ(CurrentSettings().FontScales[0], 100);
  Choose(slot, 0);
  EXPECT_EQ(scale->value(), 100);
  Find<SkinButton>("ButtonFontDefault")->click();
  EXPECT_EQ(CurrentSettings().FontNames, Settings{}.FontNames);
  EXPECT_EQ(CurrentSettings().FontScales, Settings{}.FontScales);
}

TEST_F(OptionsDialog, ReopensOnThePageShownLast) {
  Open().Pages()->setCurrentIndex(4);
  // Destroying the dialog must not lose the last page, since the reopened dialog starts on page 4.
  Dialog.reset();
  EXPECT_EQ(Open().Pages()->currentIndex(), 4);
  // The page outlives the dialog, so it is set back to the first page before the test ends.
  Dialog->Pages()->setCurrentIndex(0);
}

// The radio comes in a later version and says so.
TEST_F(OptionsDialog, ControlsOfLaterPartsSaySoWhenUsed) {
  Open();
  // The notice is modal and blocks the click. The zero-time timer armed here fires inside its
  // event loop, reads the notice's line and accepts it.
  AnswerNextNotice();
  Find<QRadioButton>("RadioStations1")->click();
  EXPECT_FALSE(CurrentSettings().StationListFromServer);
  EXPECT_EQ(LastNotice(), UiText(texts::TheInternetRadioComesInALaterVersion));
}

// The level is kept beside the servers' addresses, not in the settings file,
// and a file that cannot be written leaves the level it had, with a message.
TEST_F(OptionsDialog, TheComputerLevelIsKeptInTheConfigurationFile) {
  Open();
  EXPECT_TRUE(Find<QRadioButton>("RadioButtonClassic")->isChecked());
  Find<QRadioButton>("RadioButtonExpert")->click();
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Expert);
  QFile file(Folder.Program() + "/" + ConfigFileName);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The level file holds only the [Game] section with CRLF line ends. Reopening the dialog reads
  // Expert back from it.
  EXPECT_EQ(file.readAll(), "[Game]\r\nComputerLevel=Expert\r\n");
  file.close();
  Open();
  EXPECT_TRUE(Find<QRadioButton>("RadioButtonExpert")->isChecked());

  ASSERT_TRUE(file.remove());
  // A folder with the file's name makes writing the level fail. The radio falls back to Classic
  // and Classic is read back.
  ASSERT_TRUE(QDir(Folder.Program()).mkdir(ConfigFileName));
  Open();
  AnswerNextNotice();
  Find<QRadioButton>("RadioButtonExpert")->click();
  EXPECT_EQ(LastNotice(), UiText(texts::CantSaveOptions));
  EXPECT_TRUE(Find<QRadioButton>("RadioButtonClassic")->isChecked());
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Classic);
}

// "Passport" opens the passport, whose choices reach the settings.
TEST_F(OptionsDialog, PassportButtonOpensThePassport) {
  Open();
  // Clicking the button opens the passport modally and blocks. This timer runs inside that modal
  // loop, fills in the city and presses OK; a failed ASSERT here leaves only the lambda.
  QTimer::singleShot(0, [] {
    auto* passport = qobject_cast<PassportDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(passport, nullptr);
    passport->CityEdit()->setText("Paris");
    passport->OkButton()->click();
  });
  Find<SkinButton>("ButtonPassport")->click();
  EXPECT_EQ(CurrentSettings().City, "Paris");
}

// Whatever the dialog sets, the settings file keeps.
TEST_F(OptionsDialog, EveryChoiceSurvivesTheSettingsFile) {
  // These packs are installed first because, as the pack tests show, a deck, back set or purple
  // design without its pack falls back with a notice.
  for (const char* pack : {"QelCards06B.dll", "QelBackG03.dll", "QelCGraph1.dll"})
    Folder.Install(pack);
  Open();
  // Each click flips a box from its default.
  for (const char* box :
       {"CheckBoxSound", "CheckBoxMusic", "CheckBoxGif", "CheckBoxFly", "CheckBoxCursor",
        "CheckBoxNewButtons", "CheckBoxMultiplayer", "CheckBoxShowCards", "CheckBoxSaveGames",
        "CheckBoxSaluteButtons", "CheckBoxSaluteCards"}) {
    Find<QCheckBox>(box)->click();
  }
  Find<QRadioButton>("RadioCapture2")->click();
  Find<QSpinBox>("SpinFrameDelay")->setValue(5000);
  Choose(Find<QComboBox>("ComboBoxDeck"), 39);
  Choose(Find<QComboBox>("ComboBoxBackSet"), 12);
  Find<QRadioButton>("RadioBack1")->click();
  Choose(Find<QComboBox>("ComboBoxFontSlot"), 3);
  Find<QSpinBox>("SpinScale")->setValue(55);
  // The pattern selector's items are one below the stored value, so item 9 is stored as 10.
  Choose(Find<QComboBox>("ComboBoxPattern"), 9);
  Choose(Find<QComboBox>("ComboBoxColour"), 3);
  Find<QRadioButton>("RadioWindowDesign3")->click();
  Find<QRadioButton>("GroupTableDesign1")->click();
  // The stations radio raises a modal notice that must be answered for the click to return.
  AnswerNextNotice();
  Find<QRadioButton>("RadioStations1")->click();
  Choose(Find<QComboBox>("ComboBoxLanguage"), 9);

  // WriteSettings returns an empty string on success. The settings read back must compare equal to
  // the copy as a whole.
  const Settings chosen = CurrentSettings();
  EXPECT_EQ(chosen.DeckNumber, 39);
  EXPECT_EQ(chosen.BackSet, 12);
  EXPECT_TRUE(chosen.AlwaysOneBack);
  EXPECT_EQ(chosen.BackgroundPattern, 10);
  EXPECT_EQ(chosen.BackgroundColour, 3);
  EXPECT_EQ(chosen.WindowDesign, 3);
  EXPECT_TRUE(chosen.PackTableScreen);
  EXPECT_TRUE(chosen.SaluteButtons);
  EXPECT_EQ(chosen.GifFrameDelay, 5000);
  EXPECT_EQ(chosen.FontScales[3], 55);
  EXPECT_EQ(chosen.LangIndex, 9);
  const QString file = Folder.Program() + "/" + SettingsFileName;
  ASSERT_TRUE(WriteSettings(file, chosen).isEmpty());
  EXPECT_EQ(ReadSettings(file), chosen);
}

}  // namespace
}  // namespace vantor
