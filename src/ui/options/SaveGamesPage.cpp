/*
 * Builds the save-games page, which turns GIF recording of games on and off and sets its capture
 * area and frame delay. Each handler writes straight into the settings. ShowSaveGames reads them
 * back, clears recording outside the small window and enables the area and delay controls only
 * while recording is on. It runs when the page is built, when the box is clicked, and from the
 * dialog whenever the page or the dialog is shown.
 */
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "OptionsDialog.h"
#include "Settings.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WindowScale.h"

namespace vantor {
namespace {

constexpr int ShortestDelay = 10;
constexpr int LongestDelay = 5000;
// These are the capture group's button ids and also the values stored in GifCaptureArea.
constexpr int MainWindowOnly = 1;
constexpr int WholeScreen = 2;

}  // namespace

QWidget* OptionsDialog::CreateSaveGamesPage() {
  auto* page = new QWidget;
  page->setObjectName("PageSaveGames");
  saveGames_ = new QCheckBox(page);
  saveGames_->setObjectName("CheckBoxSaveGames");
  saveGames_->setGeometry(10, 12, 330, 24);
  Texted(saveGames_, texts::SaveGamesAsGIFs);
  connect(saveGames_, &QCheckBox::clicked, this, [this](bool on) {
    CurrentSettings().GifRecording = on;
    // The refresh enables or disables the area and delay controls to match the new state.
    ShowSaveGames();
  });

  captureArea_ = new QButtonGroup(this);
  const std::pair<int, const TextEntry*> areas[] = {
      {MainWindowOnly, &texts::SaveContentsOfOnlyTheMainWindow},
      {WholeScreen, &texts::SaveScreenContents}};
  int top = 48;
  for (const auto& [id, text] : areas) {
    auto* area = new QRadioButton(page);
    area->setObjectName(QString("RadioCapture%1").arg(id));
    area->setGeometry(28, top, 315, 24);
    Texted(area, *text);
    captureArea_->addButton(area, id);
    top += 28;
  }
  connect(captureArea_, &QButtonGroup::idClicked, this,
          [](int id) { CurrentSettings().GifCaptureArea = id; });

  auto* delayLabel = new QLabel(page);
  delayLabel->setGeometry(28, 116, 220, 24);
  Texted(delayLabel, texts::DelayBetweenFramesMsec);
  frameDelay_ = new QSpinBox(page);
  frameDelay_->setObjectName("SpinFrameDelay");
  frameDelay_->setGeometry(255, 116, 80, 24);
  frameDelay_->setRange(ShortestDelay, LongestDelay);
  connect(frameDelay_, &QSpinBox::valueChanged, this,
          [](int ms) { CurrentSettings().GifFrameDelay = ms; });
  ShowSaveGames();
  return page;
}

void OptionsDialog::ShowSaveGames() {
  Settings& settings = CurrentSettings();
  // Games are recorded only in the small window: in any other the box is cleared.
  const bool small = settings.WindowSize == SmallWindow;
  if (!small) settings.GifRecording = false;
  saveGames_->setEnabled(small);
  // setChecked does not emit clicked, so this does not loop back into the handler.
  saveGames_->setChecked(settings.GifRecording);
  for (QAbstractButton* area : captureArea_->buttons()) area->setEnabled(settings.GifRecording);
  // A stored area that matches no id leaves the radio buttons as they are.
  if (QAbstractButton* area = captureArea_->button(settings.GifCaptureArea)) area->setChecked(true);
  frameDelay_->setEnabled(settings.GifRecording);
  // The blocker keeps the shown value from being written back; setValue clamps a stored delay into
  // 10..5000 for display only.
  const QSignalBlocker quiet(frameDelay_);
  frameDelay_->setValue(settings.GifFrameDelay);
}

}  // namespace vantor
