#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "DeckTable.h"
#include "OptionsDialog.h"
#include "OptionsHost.h"
#include "PackDownload.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int BackgroundPack = 3;
constexpr QSize PreviewSize(152, 100);

const TextEntry* const PatternNames[pictures::BackgroundPatternCount] = {
    &texts::Sun,  &texts::Felt,   &texts::Gradient, &texts::Cloth, &texts::Carpet,
    &texts::Tree, &texts::Casino, &texts::Pattern,  &texts::Silk,  &texts::Ornament};
const TextEntry* const ColourNames[pictures::BackgroundColourCount] = {
    &texts::Green,     &texts::Red,      &texts::Orang, &texts::Yellow,
    &texts::LightBlue, &texts::DarkBlue, &texts::Violet};

}  // namespace

QWidget* OptionsDialog::CreateBackgroundPage() {
  auto* page = new QWidget;
  page->setObjectName("PageBackground");
  auto* group = new QGroupBox(page);
  group->setObjectName("GroupBackground");
  group->setGeometry(10, 6, 335, 150);
  Texted(group, texts::Background);

  pattern_ = new QComboBox(group);
  pattern_->setObjectName("ComboBoxPattern");
  pattern_->setGeometry(12, 28, 150, 24);
  for (int pattern = 1; pattern <= pictures::BackgroundPatternCount; ++pattern)
    pattern_->addItem(QString());
  colour_ = new QComboBox(group);
  colour_->setObjectName("ComboBoxColour");
  colour_->setGeometry(12, 64, 150, 24);
  for (int colour = 0; colour < pictures::BackgroundColourCount; ++colour)
    colour_->addItem(QString());
  Texted([this] {
    for (int k = 0; k < pictures::BackgroundPatternCount; ++k)
      pattern_->setItemText(k, UiText(*PatternNames[k]));
    for (int k = 0; k < pictures::BackgroundColourCount; ++k)
      colour_->setItemText(k, UiText(*ColourNames[k]));
  });
  connect(pattern_, &QComboBox::activated, this, &OptionsDialog::ChooseBackground);
  connect(colour_, &QComboBox::activated, this, &OptionsDialog::ChooseBackground);

  backgroundPreview_ = new QLabel(group);
  backgroundPreview_->setObjectName("ImageBackground");
  backgroundPreview_->setGeometry(172, 26, PreviewSize.width(), PreviewSize.height());
  backgroundPreview_->setFrameShape(QFrame::Box);

  DownloadButton(page, BackgroundPack, pictures::DownloadPackFile(BackgroundPack))
      ->setGeometry(10, 170, 170, 30);
  ShowBackground();
  return page;
}

void OptionsDialog::ChooseBackground() {
  Settings& settings = CurrentSettings();
  settings.BackgroundPattern = pattern_->currentIndex() + 1;
  settings.BackgroundColour = std::max(0, colour_->currentIndex());
  host_.ApplyBackground();
  // A missing pack has put back the built-in background.
  ShowBackground();
}

void OptionsDialog::ShowBackground() {
  const Settings& settings = CurrentSettings();
  // Pattern 0 (no picture) has no entry.
  pattern_->setCurrentIndex(settings.BackgroundPattern - 1);
  colour_->setCurrentIndex(settings.BackgroundColour);
  // Both screens in the graphics design leave nothing for the pattern to show.
  const bool chosen = !(settings.PackMenuScreen && settings.PackTableScreen);
  pattern_->setEnabled(chosen);
  colour_->setEnabled(chosen);
  backgroundPreview_->setPixmap(QPixmap::fromImage(host_.BackgroundPicture().scaled(
      PreviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace vantor
