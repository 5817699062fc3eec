/*
 * Builds the fonts page, where each font slot listed in the first combo box gets a font name and a
 * scale in percent. The slot box is the key for everything else. ShowFontSlot reads the chosen
 * slot's entries from the current settings into the name and scale controls. The name and scale
 * handlers write back into that same slot and then ask the host to lay the menu out again. The
 * defaults button copies both arrays from a freshly built Settings and then refreshes the
 * controls.
 */
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QSpinBox>

#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

// The scale spin box's range in percent. QSpinBox clamps a stored scale outside 50..150 when it is
// shown, and because ShowFontSlot blocks signals the clamped value is not written back.
constexpr int SmallestScale = 50;
constexpr int LargestScale = 150;

}  // namespace

QWidget* OptionsDialog::CreateFontsPage() {
  auto* page = new QWidget;
  page->setObjectName("PageFonts");
  fontSlot_ = new QComboBox(page);
  fontSlot_->setObjectName("ComboBoxFontSlot");
  fontSlot_->setGeometry(10, 12, 200, 24);
  // Empty items are added first so the Texted callback can set the captions by index, again on
  // every language change.
  for (int slot = 0; slot < FontCount; ++slot) fontSlot_->addItem(QString());
  Texted([this] {
    fontSlot_->setItemText(0, UiText(texts::LargeFont));
    fontSlot_->setItemText(1, UiText(texts::SmallFont));
    fontSlot_->setItemText(2, UiText(texts::SpecialFont) + " 1");
    fontSlot_->setItemText(3, UiText(texts::SpecialFont) + " 2");
  });
  connect(fontSlot_, &QComboBox::activated, this, &OptionsDialog::ShowFontSlot);

  fontName_ = new QFontComboBox(page);
  fontName_->setObjectName("ComboBoxFontName");
  fontName_->setGeometry(10, 46, 200, 24);
  fontName_->setEditable(false);
  connect(fontName_, &QComboBox::activated, this, [this] {
    // The write is indexed by the slot box's current row, so the name lands in whichever slot is
    // shown.
    CurrentSettings().FontNames[fontSlot_->currentIndex()] = fontName_->currentText();
    host_.ApplyMenuScreen();
  });

  auto* scaleLabel = new QLabel(page);
  scaleLabel->setGeometry(10, 82, 100, 24);
  Texted(scaleLabel, texts::Scale);
  fontScale_ = new QSpinBox(page);
  fontScale_->setObjectName("SpinScale");
  fontScale_->setGeometry(115, 82, 70, 24);
  fontScale_->setRange(SmallestScale, LargestScale);
  connect(fontScale_, &QSpinBox::valueChanged, this, [this](int percent) {
    CurrentSettings().FontScales[fontSlot_->currentIndex()] = percent;
    host_.ApplyMenuScreen();
  });

  auto* defaults = new SkinButton(page);
  defaults->setObjectName("ButtonFontDefault");
  defaults->setGeometry(220, 44, 120, 30);
  Texted(defaults, texts::Default);
  connect(defaults, &QPushButton::clicked, this, [this] {
    // A default-constructed Settings supplies the default names and scales. Only those two arrays
    // are copied; every other setting is left as it is.
    const Settings fresh;
    CurrentSettings().FontNames = fresh.FontNames;
    CurrentSettings().FontScales = fresh.FontScales;
    host_.ApplyMenuScreen();
    ShowFontSlot();
  });

  auto* warning = new QLabel(page);
  warning->setGeometry(10, 125, 335, 80);
  warning->setWordWrap(true);
  warning->setStyleSheet("color: red;");
  Texted(warning, texts::AttentionTheseInstallationsShouldBeChangedOnlyInCaseOfIncorrectMapOfFonts);

  // Slot 0 is shown first. ShowFontSlot reads both fontName_ and fontScale_, so it can run only
  // after both exist.
  fontSlot_->setCurrentIndex(0);
  ShowFontSlot();
  return page;
}

void OptionsDialog::ShowFontSlot() {
  const int slot = fontSlot_->currentIndex();
  const Settings& settings = CurrentSettings();
  // The names the settings keep need not be installed; the selector shows what draws them.
  fontName_->setCurrentFont(QFont(settings.FontNames[slot]));
  // Without the blocker, setValue would emit valueChanged, write the value back to the settings
  // and apply the menu screen again.
  const QSignalBlocker quiet(fontScale_);
  fontScale_->setValue(settings.FontScales[slot]);
}

}  // namespace vantor
