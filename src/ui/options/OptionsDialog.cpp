/*
 * Builds the options dialog's frame (header, red strip, language flag, animation, the nine pages
 * with their button selector, and OK) and holds the refreshes that reach across pages. Each page
 * registers caption setters with Texted. ApplyTexts runs them all, shrinks captions that are too
 * long, and refreshes the selector, the speed caption and the download tooltips; it runs after
 * construction and after each language change. ApplyDesign colours the window and restyles the
 * skinned buttons, and ShowPacks enables the download buttons of missing packs. The last page
 * shown survives between dialogs in a function-local static.
 */
#include "OptionsDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

#include "CursorSet.h"
#include "DialogHeader.h"
#include "LanguageTables.h"
#include "OptionsHost.h"
#include "PackDownload.h"
#include "PageSelector.h"
#include "ProgramPictures.h"
#include "ResourcePack.h"
#include "Settings.h"
#include "SkinButton.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr QSize ClientSize(500, 400);
constexpr QRect HeaderPlace(5, 5, 490, 48);
constexpr QRect FlagPlace(390, 120, 100, 68);
constexpr QRect AnimationPlace(395, 200, 90, 120);
constexpr QRect PagesPlace(10, 120, 360, 270);
// Two rows of page buttons between the header's strip and the pages.
constexpr QRect SelectorPlace(10, 64, 480, 52);
// Five columns turn the nine pages into (9 + 4) / 5 = 2 rows of buttons.
constexpr int SelectorColumns = 5;
constexpr QRect OkPlace(390, 355, 90, 30);
// The frame the options animation stands on when animations are off.
constexpr int StillFrame = 35;
// Page text starts at 12 pixels, and FitText only goes down from there, to 9 at the least.
constexpr int PageFontPixels = 12;
constexpr int SmallestFontPixels = 9;

// A check box, radio button or group title whose text is too long for its
// place in this language gets a smaller font, down to a readable least.
void FitText(QWidget* control, const QString& text, int room) {
  // Each fit starts again from 12 pixels, so after a language change a control can grow back as
  // well as shrink.
  QFont font = control->font();
  font.setPixelSize(PageFontPixels);
  // The font shrinks one pixel at a time. Text that still overflows at 9 pixels is left at 9.
  while (font.pixelSize() > SmallestFontPixels &&
         QFontMetrics(font).horizontalAdvance(text) > room) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  control->setFont(font);
}

void FitTexts(QWidget* page) {
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button)) {
      // The room is the control's width less 24 pixels for check boxes and radio buttons, or less
      // 14 pixels for group titles.
      FitText(button, button->text(), button->width() - 24);
    }
  }
  for (QGroupBox* group : page->findChildren<QGroupBox*>())
    FitText(group, group->title(), group->width() - 14);
}

// The page the dialog showed when it was last closed.
int& LastPage() {
  // The index is static so it outlives each dialog: the destructor stores it and the next
  // constructor reopens on it.
  static int page = 0;
  return page;
}

}  // namespace

OptionsDialog::OptionsDialog(OptionsHost& host, QWidget* parent) : QDialog(parent), host_(host) {
  setObjectName("FormOptions");
  setFixedSize(ClientSize);
  setAutoFillBackground(true);

  header_ = new DialogHeader(this, "Options", "GFormOpt");
  header_->setGeometry(HeaderPlace);
  strip_ = new QWidget(this);
  strip_->setAutoFillBackground(true);
  QPalette red = strip_->palette();
  red.setColor(QPalette::Window, QColor(200, 0, 0));
  strip_->setPalette(red);

  flag_ = new QLabel(this);
  flag_->setObjectName("ImageFlag");
  flag_->setGeometry(FlagPlace);
  flag_->setScaledContents(true);
  animation_ = new QLabel(this);
  animation_->setObjectName("OptionsAnimation");
  animation_->setGeometry(AnimationPlace);
  animation_->setScaledContents(true);
  animationMovie_ = new QMovie(pictures::ProgramPicturePath("GOpt"), QByteArray(), this);
  // Kept frames let the still picture jump straight to its frame.
  animationMovie_->setCacheMode(QMovie::CacheAll);
  animation_->setMovie(animationMovie_);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("Pages");
  pages_->setGeometry(PagesPlace);
  // Small enough for the longest of the ten languages on a page of 360 x 270.
  QFont pageFont = pages_->font();
  pageFont.setPixelSize(PageFontPixels);
  pages_->setFont(pageFont);
  // This array's order is the order of the tabs and of the selector's buttons. The create calls
  // also fill the member pointers that ApplyTexts and ApplyDesign use later.
  const std::pair<QWidget*, const TextEntry*> pages[] = {
      {CreateGeneralPage(), &texts::General},     {CreateCardsPage(), &texts::Cards},
      {CreateDecksPage(), &texts::Decks},         {CreateGamePage(), &texts::Game},
      {CreateFontsPage(), &texts::Fonts},         {CreateBackgroundPage(), &texts::BG},
      {CreateSaveGamesPage(), &texts::SaveGames}, {CreatePacksPage(), &texts::DLL},
      {CreateDesignPage(), &texts::Design}};
  for (const auto& [page, title] : pages) {
    // Tabs start without captions. Each lambda captures its tab index so that ApplyTexts can set
    // that caption in the current language.
    const int index = pages_->addTab(page, QString());
    Texted([this, index, title] { pages_->setTabText(index, UiText(*title)); });
  }
  // The page is set before the selector exists, so the selector checks the matching button in its
  // constructor.
  pages_->setCurrentIndex(LastPage());
  // The selector is built after every tab is added because it makes one button per tab when
  // constructed.
  selector_ = new PageSelector(pages_, SelectorColumns, this);
  selector_->setGeometry(SelectorPlace);
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // The save-game controls depend on the window size, which may have changed since the page was
    // built, so they are refreshed each time the page is shown.
    if (pages_->widget(page)->objectName() == "PageSaveGames") ShowSaveGames();
  });

  ok_ = new SkinButton(this);
  ok_->setObjectName("ButtonOk");
  ok_->setGeometry(OkPlace);
  Texted(ok_, texts::Ok);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  // This is the first fill of every registered text. ApplyDesign then styles all SkinButtons,
  // including the download buttons from CreatePacksPage.
  ApplyTexts();
  ApplyDesign();
  ShowFlag();
  ShowAnimation();
  ShowPacks();
}

OptionsDialog::~OptionsDialog() { LastPage() = pages_->currentIndex(); }

void OptionsDialog::showEvent(QShowEvent* event) {
  // Centred on the main window.
  if (parentWidget() != nullptr) {
    move(parentWidget()->geometry().center() - QPoint(width() / 2, height() / 2));
  }
  // Refreshed on every show, for the same reason as on a page change.
  ShowSaveGames();
  QDialog::showEvent(event);
}

void OptionsDialog::Texted(std::function<void()> setText) { texts_.push_back(std::move(setText)); }

void OptionsDialog::Texted(QAbstractButton* control, const TextEntry& text) {
  // The TextEntry is captured by reference, so the entry has to live as long as the dialog.
  Texted([control, &text] { control->setText(UiText(text)); });
}

void OptionsDialog::Texted(QGroupBox* control, const TextEntry& text) {
  Texted([control, &text] { control->setTitle(UiText(text)); });
}

void OptionsDialog::Texted(QLabel* control, const TextEntry& text) {
  Texted([control, &text] { control->setText(UiText(text)); });
}

void OptionsDialog::ApplyTexts() {
  setWindowTitle(UiText(texts::Options));
  header_->SetTitle(UiText(texts::Options));
  for (const auto& setText : texts_) setText();
  // Fitting comes after the texts are set because it measures the new captions.
  FitTexts(pages_);
  selector_->ShowCaptions();
  ShowSpeedValue();
  for (const auto& [button, pack] : downloadButtons_) {
    button->setToolTip(UiText(texts::Download) + " " + pictures::DownloadPackFile(pack));
  }
}

void OptionsDialog::ApplyDesign() {
  const AuxiliaryDesign design = CurrentAuxiliaryDesign();
  header_->ApplyDesign(design);
  // The strip sits 2 pixels under the header, whose height can depend on the design, so it is
  // placed again here.
  strip_->setGeometry(HeaderPlace.x(), HeaderPlace.y() + header_->height() + 2, HeaderPlace.width(),
                      4);
  // Only the window takes the design's colour: the pages keep the system's
  // look, so their controls stay readable in every design.
  QPalette colours = palette();
  colours.setColor(QPalette::Window, DialogBackground(design));
  setPalette(colours);
  pages_->setPalette(QApplication::palette());
  for (SkinButton* button : findChildren<SkinButton*>()) StyleDialogButton(*button, design);
  // Runs after the buttons are styled, so the download buttons' enabled state and light level are
  // set last.
  ShowPacks();
}

void OptionsDialog::ShowFlag() {
  flag_->setPixmap(QPixmap::fromImage(pictures::ProgramPicture(
      QString::fromStdString(LocalisedPictureName("FlagO", CurrentLanguage())))));
}

void OptionsDialog::ShowAnimation() {
  // Nothing is done when the animation file could not be read.
  if (!animationMovie_->isValid()) return;
  if (CurrentSettings().GifAnimation) {
    if (animationMovie_->state() == QMovie::NotRunning) animationMovie_->start();
    animationMovie_->setPaused(false);
  } else {
    // A movie that has never run is started before it is paused, so it can stand on the still
    // frame.
    if (animationMovie_->state() == QMovie::NotRunning) animationMovie_->start();
    animationMovie_->setPaused(true);
    animationMovie_->jumpToFrame(StillFrame);
  }
}

SkinButton* OptionsDialog::DownloadButton(QWidget* page, int pack, const QString& caption) {
  auto* button = new SkinButton(caption, page);
  button->setObjectName("Download" + pictures::DownloadPackFile(pack));
  button->SetGreyWhenDisabled(true);
  StyleDialogButton(*button, CurrentAuxiliaryDesign());
  connect(button, &QPushButton::clicked, this, [this, pack] { Download(pack); });
  // Records the button with its pack so that ApplyTexts can set its tooltip and ShowPacks its
  // state.
  downloadButtons_.emplace_back(button, pack);
  return button;
}

void OptionsDialog::Download(int pack) {
  bool stored = false;
  {
    // The wait cursor is scoped to the download alone, so it is gone before the sound plays.
    WaitCursor wait;
    stored = pictures::DownloadPack(pack);
  }
  host_.PlaySound(stored ? "WToMenK" : "WWrongs", false);
  // Only a stored pack makes the radio check again.
  if (stored) host_.CheckRadio();
  ShowPacks();
}

void OptionsDialog::ShowPacks() {
  // A pack can be fetched only while it is missing.
  for (const auto& [button, pack] : downloadButtons_) {
    const bool missing = !pictures::PackAvailable(pictures::DownloadPackFile(pack));
    button->setEnabled(missing);
    // A pack that is present leaves its button disabled at 50 light percent; a missing pack's
    // button is enabled at 0.
    button->SetLightPercent(missing ? 0 : 50);
  }
  // ShowDesigns runs after every pack refresh.
  ShowDesigns();
}

}  // namespace vantor
