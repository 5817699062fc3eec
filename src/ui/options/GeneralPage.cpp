/*
 * Builds the general page and the game page: language, window size, multiplayer, game speed,
 * passport and the multimedia switches, then the show-cards option and the computer level choice.
 * Each control writes straight into CurrentSettings() and then calls the host method or local
 * refresh that shows the change. Language and window size go through ChooseLanguage and
 * ChooseWindowSize, which also redo the dialog's own texts, design and position. Captions are
 * registered with Texted so that ApplyTexts can set them again after a language switch.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include "ComputerLevelChoice.h"
#include "CursorSet.h"
#include "DialogHeader.h"
#include "FontFallbacks.h"
#include "LanguageTables.h"
#include "NoticeBox.h"
#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "PassportDialog.h"
#include "ProgramFolder.h"
#include "ProgramPictures.h"
#include "RecordMessages.h"
#include "Settings.h"
#include "SkinButton.h"
#include "Sound.h"
#include "SpeedDialog.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowScale.h"

namespace vantor {
namespace {

constexpr QSize SmallFlag(16, 11);

// Maps a window size index to its caption. Any index other than 1 to 4 falls back to the large
// window caption, so 0 gives LargeWindow.
const TextEntry* SizeName(int sizeIndex) {
  switch (sizeIndex) {
    case 1: return &texts::SmallWindow;
    case 2: return &texts::FullScreen;
    case 3: return &texts::AverageWindow1;
    case 4: return &texts::AverageWindow2;
    default: return &texts::LargeWindow;
  }
}

// The tooltip gives the width and height that ClientSizeOf returns for the index, joined as "width
// x height". Full screen gets an empty tooltip.
QString SizeHint(int sizeIndex) {
  if (sizeIndex == FullScreen) return {};
  const QSize client = ClientSizeOf(sizeIndex, QSize());
  return QString("%1 x %2").arg(client.width()).arg(client.height());
}

// Uses the screen the dialog is on, else the primary screen, else the base size when no screen is
// known. The result is passed to SizesOffered.
QSize ScreenSize(const QWidget* widget) {
  const QScreen* screen =
      widget->screen() != nullptr ? widget->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->size() : QSize(BaseWidth, BaseHeight);
}

}  // namespace

QWidget* OptionsDialog::CreateGeneralPage() {
  auto* page = new QWidget;
  page->setObjectName("PageGeneral");
  Settings& settings = CurrentSettings();

  languageBox_ = new QComboBox(page);
  languageBox_->setObjectName("ComboBoxLanguage");
  languageBox_->setGeometry(8, 12, 160, 24);
  languageBox_->setIconSize(SmallFlag);
  // There is one item per language in LangIndex order, so a combo row equals the language index
  // used by setCurrentIndex and ChooseLanguage.
  for (int language = 0; language < LanguageCount; ++language) {
    const LangIndex index = static_cast<LangIndex>(language);
    const QImage flag =
        pictures::ProgramPicture(QString::fromStdString(LocalisedPictureName("FlagO", index)));
    // The flag is scaled to 16 x 11 whatever its aspect ratio, to match the icon size set above.
    languageBox_->addItem(QIcon(QPixmap::fromImage(flag.scaled(SmallFlag, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation))),
                          QString::fromUtf8(LanguageName(index)));
  }
  languageBox_->setCurrentIndex(static_cast<int>(CurrentLanguage()));
  connect(languageBox_, &QComboBox::activated, this, &OptionsDialog::ChooseLanguage);

  windowSizeBox_ = new QComboBox(page);
  windowSizeBox_->setObjectName("ComboBoxWindowSize");
  windowSizeBox_->setGeometry(8, 46, 160, 24);
  for (const int size : SizesOffered(ScreenSize(this))) {
    // The size index is stored as item data because the offered sizes depend on the screen, so a
    // row need not equal its size index.
    windowSizeBox_->addItem(QString(), size);
    windowSizeBox_->setItemData(windowSizeBox_->count() - 1, SizeHint(size), Qt::ToolTipRole);
    // If the stored size is not among those offered, the combo box keeps its first row current.
    if (size == settings.WindowSize) windowSizeBox_->setCurrentIndex(windowSizeBox_->count() - 1);
  }
  Texted([this] {
    for (int item = 0; item < windowSizeBox_->count(); ++item) {
      windowSizeBox_->setItemText(item, UiText(*SizeName(windowSizeBox_->itemData(item).toInt())));
    }
  });
  connect(windowSizeBox_, &QComboBox::activated, this, &OptionsDialog::ChooseWindowSize);

  auto* multiplayer = new QCheckBox(page);
  multiplayer->setObjectName("CheckBoxMultiplayer");
  multiplayer->setGeometry(8, 84, 160, 22);
  multiplayer->setChecked(settings.LanMode);
  Texted(multiplayer, texts::Multiplayer);
  connect(multiplayer, &QCheckBox::clicked, this, [this](bool on) {
    CurrentSettings().LanMode = on;
    host_.ApplyMenuScreen();
  });

  speed_ = new SkinButton(page);
  speed_->setObjectName("ButtonSpeed");
  speed_->setGeometry(8, 120, 160, 30);
  connect(speed_, &QPushButton::clicked, this, &OptionsDialog::OpenSpeed);

  auto* passport = new SkinButton(page);
  passport->setObjectName("ButtonPassport");
  passport->setGeometry(8, 160, 160, 30);
  Texted(passport, texts::Passport);
  connect(passport, &QPushButton::clicked, this,
          [this] { PassportDialog(CurrentSettings(), this).exec(); });

  auto* multimedia = new QGroupBox(page);
  multimedia->setObjectName("GroupMultimedia");
  multimedia->setGeometry(178, 6, 170, 200);
  Texted(multimedia, texts::Multimedia);
  // Describes one multimedia check box: its object name, its caption, the bool Settings member it
  // toggles and the action that shows the change.
  struct Switch {
    const char* Name;
    const TextEntry& Text;
    bool Settings::*Option;
    std::function<void(bool)> Apply;
  };
  const Switch switches[] = {
      {"CheckBoxSound", texts::Sound, &Settings::Sound, [](bool on) { SetSoundOn(on); }},
      {"CheckBoxMusic", texts::Music, &Settings::Music,
       [](bool on) {
         SetMusicOn(on);
         PlayMelody(on);
       }},
      {"CheckBoxGif", texts::GifAnimation, &Settings::GifAnimation,
       [this](bool) {
         host_.ApplyMenuScreen();
         ShowAnimation();
       }},
      {"CheckBoxFly", texts::FlyCards, &Settings::FlyingCards, [](bool) {}},
      {"CheckBoxCursor", texts::RedMouseCursor, &Settings::OwnCursors,
       [](bool) { ApplyCursorsEverywhere(); }},
      {"CheckBoxNewButtons", texts::NewButtons, &Settings::NewButtons,
       [this](bool) {
         host_.ApplyMenuScreen();
         ApplyDesign();
       }},
  };
  // Boxes are stacked 28 pixels apart, starting 24 pixels down inside the group box, so the sixth
  // box sits at 24 + 5 × 28 = 164.
  int top = 24;
  for (const Switch& option : switches) {
    auto* box = new QCheckBox(multimedia);
    box->setObjectName(option.Name);
    box->setGeometry(8, top, 160, 24);
    box->setChecked(settings.*option.Option);
    Texted(box, option.Text);
    // The member pointer and the action are captured by value because switches is a local array
    // that no longer exists when a box is clicked.
    connect(box, &QCheckBox::clicked, this,
            [member = option.Option, apply = option.Apply](bool on) {
              CurrentSettings().*member = on;
              apply(on);
            });
    top += 28;
  }
  return page;
}

// The settings and the program language change first, so every later step reads the new language.
// The host relabels the main window, and ApplyTexts refills and refits the dialog's captions. Then
// the design and the flag are shown again.
void OptionsDialog::ChooseLanguage(int index) {
  CurrentSettings().LangIndex = index;
  SetLanguage(index);
  InstallFontSubstitutes(CurrentLanguage());
  host_.ApplyLanguage();
  ApplyTexts();
  ApplyDesign();
  ShowFlag();
}

void OptionsDialog::ChooseWindowSize(int index) {
  Settings& settings = CurrentSettings();
  // index is the combo row; the size itself comes from that row's item data.
  settings.WindowSize = windowSizeBox_->itemData(index).toInt();
  // Games are recorded only in the small window.
  if (settings.WindowSize != SmallWindow) settings.GifRecording = false;
  host_.ApplyWindowSize();
  // After the host resizes the main window, a visible dialog is centred again on its parent's new
  // geometry.
  if (isVisible() && parentWidget() != nullptr) {
    move(parentWidget()->geometry().center() - QPoint(width() / 2, height() / 2));
  }
}

void OptionsDialog::ShowSpeedValue() {
  // Called from ApplyTexts as well as after the speed dialog, so the caption follows both the
  // language and the speed.
  speed_->setText(UiText(texts::Speed) + " = " + QString::number(CurrentSettings().GameSpeed));
}

void OptionsDialog::OpenSpeed() {
  SpeedDialog speed(this);
  // The dialog is modal; the caption is read back from the settings once exec returns.
  speed.exec();
  ShowSpeedValue();
}

QWidget* OptionsDialog::CreateGamePage() {
  auto* page = new QWidget;
  page->setObjectName("PageGame");
  auto* minor = new QGroupBox(page);
  minor->setGeometry(10, 10, 330, 70);
  Texted(minor, texts::Minor);
  auto* showCards = new QCheckBox(minor);
  showCards->setObjectName("CheckBoxShowCards");
  showCards->setGeometry(12, 30, 310, 24);
  showCards->setChecked(CurrentSettings().ShowCardsAtEnd);
  Texted(showCards, texts::ShowCardsAtEndOfGame);
  connect(showCards, &QCheckBox::clicked, this, [this](bool on) {
    CurrentSettings().ShowCardsAtEnd = on;
    host_.ApplyGameOptions();
  });
  // Adds the computer level group below the minor group, at y 90.
  CreateLevelChoice(page);
  return page;
}

// The level of the computer seats for the games started from now on; in a
// LAN game the server's choice plays the computer seats.
void OptionsDialog::CreateLevelChoice(QWidget* page) {
  auto* box = new QGroupBox(page);
  box->setObjectName("GroupBoxComputerLevel");
  box->setGeometry(10, 90, 330, 84);
  Texted(box, texts::ComputerPlayers);
  // Button ids are the PlayerLevel values, so the idClicked handler can cast the id straight back.
  auto* levels = new QButtonGroup(box);
  const std::pair<PlayerLevel, const TextEntry*> choices[] = {
      {PlayerLevel::Classic, &texts::Classic}, {PlayerLevel::Expert, &texts::Expert}};
  int top = 26;
  for (const auto& [level, text] : choices) {
    auto* choice = new QRadioButton(box);
    choice->setObjectName(level == PlayerLevel::Expert ? "RadioButtonExpert"
                                                       : "RadioButtonClassic");
    choice->setGeometry(12, top, 310, 24);
    choice->setChecked(ConfiguredComputerLevel() == level);
    Texted(choice, *text);
    levels->addButton(choice, static_cast<int>(level));
    top += 26;
  }
  connect(levels, &QButtonGroup::idClicked, this, [this, levels](int id) {
    // When StoreComputerLevel returns true the handler ends here. Otherwise a notice names the
    // configuration file, and the check goes back to the level that is still configured.
    if (StoreComputerLevel(static_cast<PlayerLevel>(id))) return;
    ShowNotice(SaveOptionsMessage(), ProgramFile(ConfigFileName), {}, this);
    levels->button(static_cast<int>(ConfiguredComputerLevel()))->setChecked(true);
  });
}

}  // namespace vantor
