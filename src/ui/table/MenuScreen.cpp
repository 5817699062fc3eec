/*
 * Builds the menu screen's pictures and buttons, places them by the window's scale and keeps the
 * candles and clocks moving. The constructor creates every control hidden; Enter shows the screen
 * and calls Layout, which loads the background when its design changed, styles and places the
 * buttons, draws the logos, animations, calendar, candles and clocks, and fills the profile
 * buttons. Tick then redraws the flames on each tick and the clocks on every fifth, until Leave
 * hides the screen, clears the clock pictures and pauses the movies. Profile clicks go out as
 * ProfileChosen, and ShowAccountEntry lets the owner put the club account on the fifth profile
 * button.
 */
#include "MenuScreen.h"

#include <QBuffer>
#include <QMessageBox>
#include <QMovie>
#include <QPainter>
#include <QTime>

#include "ClubFiles.h"
#include "ClubListHeader.h"
#include "CursorSet.h"
#include "HistoryWindow.h"
#include "LanguageTables.h"
#include "LogoColours.h"
#include "MenuCalendar.h"
#include "PictureBox.h"
#include "ProgramFolder.h"
#include "ProgramPictures.h"
#include "RadioIndicator.h"
#include "ResourcePack.h"
#include "SkinButton.h"
#include "TableSounds.h"
#include "TextEntries.h"
#include "TopTenWindow.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int AnimationWidth = 160;
constexpr int AnimationHeight = 200;
constexpr int PanelWidth = 100;
constexpr int PanelHeight = 200;
constexpr int ClockWidth = 115;
constexpr int ClockHeight = 64;
// LoadClocks keeps no clock pictures below this scale, and an empty clockPictures_ hides both
// clocks and stops their redraws.
constexpr double ClockScale = 1.6;  // clocks only on large windows

// Three flames per side panel, 20 x 30, each cycling through the six frames
// of the flame strip in its own order.
constexpr QPoint FlameOffsets[3] = {{16, 15}, {41, 1}, {66, 15}};
constexpr int FlameWidth = 20;
constexpr int FlameHeight = 30;
// One row per flame, three on the left panel and then three on the right; each row is a
// permutation of the strip's six frames. Tick reads column frame_ % 6, so at frame_ 8 the second
// flame shows FlameOrders[1][2] = 0, the strip's first frame.
constexpr int FlameOrders[6][6] = {{0, 1, 2, 3, 4, 5}, {2, 4, 0, 5, 1, 3}, {5, 3, 1, 4, 0, 2},
                                   {1, 5, 3, 0, 2, 4}, {3, 0, 4, 2, 5, 1}, {4, 2, 5, 1, 3, 0}};

// clockFace_ (1..7) picks one of these dials; the same name with "M" appended is that dial's
// minute hand.
constexpr const char* ClockFaces[] = {"GAClock", "GGClock", "GLClock", "GNClock",
                                      "GRClock", "GVClock", "GYClock"};

QString LocalisedPicture(std::string_view base) {
  return QString::fromStdString(LocalisedPictureName(base, CurrentLanguage()));
}

// The box is first restored from the background, so a null picture leaves it blank rather than
// showing an old picture. The picture is stretched to the box's whole rect, whatever its own size.
void DrawFitted(PictureBox* box, const QImage& picture) {
  box->RepaintFromBackground();
  if (picture.isNull()) return;
  QPainter painter(&box->Canvas());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(box->rect(), picture);
  box->update();
}

}  // namespace

MenuScreen::MenuScreen(QWidget* parent, Settings& settings, WindowLook& look, RadioAndMusic& radio)
    : QWidget(parent), settings_(settings), look_(look), scale_(look.Scale()) {
  setObjectName("MenuScreen");
  CreateControls();
  // Created after the other controls and given the same background image.
  radioIndicator_ = new RadioIndicator(this, look_.BackgroundImage(), radio);
}

// Every control starts hidden; Layout places and shows them.
void MenuScreen::CreateControls() {
  auto box = [this](const char* name) {
    auto* picture = new PictureBox(this, look_.BackgroundImage());
    picture->setObjectName(name);
    picture->hide();
    return picture;
  };
  auto button = [this](const char* name) {
    auto* menuButton = new SkinButton(this);
    menuButton->setObjectName(name);
    // Tab and the arrows walk the menu; Enter or Space presses.
    menuButton->setFocusPolicy(Qt::StrongFocus);
    menuButton->hide();
    return menuButton;
  };
  titlePicture_ = box("TitlePicture");
  captionLogo_ = box("CaptionLogo");
  clubLabel_ = box("ClubLabel");
  leftCandles_ = box("LeftCandles");
  rightCandles_ = box("RightCandles");
  calendar_ = new calendar::MenuCalendar(this);
  menuAnimations_ = {box("GifMenu1"), box("GifMenu2")};
  clocks_ = {box("ImageClockD"), box("ImageClockA")};
  for (int i = 0; i < 5; ++i)
    profileButtons_[i] = button(QString("ProfileButton%1").arg(i + 1).toLatin1().constData());
  newPlayerButton_ = button("NewPlayerButton");
  clubHeader_ = button("ClubHeader");
  // The header is a button only for its look: it lets clicks through, takes no focus so Tab skips
  // it, and shows the arrow cursor.
  clubHeader_->setAttribute(Qt::WA_TransparentForMouseEvents);
  clubHeader_->setFocusPolicy(Qt::NoFocus);
  clubHeader_->setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Arrow));
  topTenButton_ = button("TopTenButton");
  historyButton_ = button("HistoryButton");
  optionsButton_ = button("OptionsButton");
  modeButton_ = button("ModeButton");
  quitButton_ = button("QuitButton");
  connect(optionsButton_, &QPushButton::clicked, this, &MenuScreen::OptionsClicked);
  // Connects the buttons created above, so it must run after them.
  CreateProfileControls();
  connect(quitButton_, &QPushButton::clicked, this, &MenuScreen::QuitClicked);
  captionLogo_->setProperty(CursorRoleProperty, static_cast<int>(CursorRole::Hand));
  connect(captionLogo_, &PictureBox::MouseUp, this, [this](QMouseEvent*) {
    // Cycles the logo colour: the value at LogoColourCount wraps to 1, any lower value goes up by
    // one. Both logo pictures are recoloured at once.
    settings_.LogoColour = settings_.LogoColour % LogoColourCount + 1;
    DrawCaptionLogo();
    DrawClubLabel();
  });

  // A movie is made only when the program has data for it; otherwise menuMovies_[i] stays without
  // a movie, which Layout and Leave test for null.
  for (int i = 0; i < 2; ++i) {
    const QByteArray data = pictures::ProgramData(i == 0 ? "GifMenu1" : "GifMenu2");
    if (data.isEmpty()) continue;
    // The movie reads its frames from this buffer, which is parented to the screen so it lives as
    // long as the movie.
    auto* buffer = new QBuffer(this);
    buffer->setData(data);
    menuMovies_[i] = new QMovie(buffer, QByteArray(), this);
    PictureBox* target = menuAnimations_[i];
    connect(menuMovies_[i], &QMovie::frameChanged, this,
            [this, i, target] { DrawFitted(target, menuMovies_[i]->currentImage()); });
  }
}

// Left and width are in base units and scaled here; top and height come already in pixels from the
// caller.
void MenuScreen::PlaceMenuButton(QWidget* button, int left, int top, int width, int height) {
  button->setGeometry(WindowScale::Round(left * scale_.Sx), top,
                      WindowScale::Round(width * scale_.Sx), height);
  button->show();
}

void MenuScreen::StyleMenuButtons() {
  const bool pack = settings_.PackMenuScreen;
  // The graphics pack's buttons carry a light text on their dark card style.
  const QColor packText(255, 220, 120);
  auto style = [&](SkinButton* button, ButtonScheme scheme, const QColor& text) {
    button->SetScheme(pack ? ButtonScheme::DCards : scheme);
    button->SetFontColor(pack ? packText : text);
    button->SetColorMouse(Qt::yellow);
    button->SetNewLook(settings_.NewButtons);
    QFont font("Comic Sans MS");
    font.setPixelSize(scale_.ScaleSize(16));
    font.setBold(true);
    button->setFont(font);
  };
  // The style lambda sets Comic Sans, but the profile buttons and the header get Courier New at
  // the end, so that must stay after these calls.
  for (SkinButton* profile : profileButtons_)
    style(profile, ButtonScheme::DNavy, QColor(0, 255, 255));
  style(newPlayerButton_, ButtonScheme::DNavy, QColor(0, 255, 255));
  for (SkinButton* red :
       {topTenButton_, optionsButton_, quitButton_, historyButton_, modeButton_}) {
    style(red, ButtonScheme::DRed, Qt::white);
  }
  style(clubHeader_, ButtonScheme::DBlue, Qt::white);
  // The pack design lightens the header by half and gives it its own text colour.
  clubHeader_->SetLightPercent(pack ? 50 : 0);
  if (pack) clubHeader_->SetFontColor(QColor(128, 50, 50));
  QFont fixed("Courier New");
  fixed.setPixelSize(scale_.ScaleSize(15));
  fixed.setBold(true);
  clubHeader_->setFont(fixed);
  for (SkinButton* profile : profileButtons_) profile->setFont(fixed);
}

// frame_ restarts the flame cycle, and the first profile button takes focus so the keyboard can
// walk the menu at once.
void MenuScreen::Enter() {
  frame_ = 0;
  show();
  Layout();
  profileButtons_[0]->setFocus();
}

// h is one button row. With Sy 1 and h 30, the profile buttons stand at 265, 295 … 385, New Player
// at 265 + 150 + 10 = 425 and the club header at 265 − 30 − 10 = 225.
void MenuScreen::Layout() {
  const int h = scale_.ScaleSize(30);
  // The background is reloaded only when the chosen design differs from the loaded one; the parent
  // is repainted because it draws the background behind this screen.
  if (settings_.PackMenuScreen != look_.BackgroundDesign()) {
    look_.LoadBackground(settings_.PackMenuScreen, size());
    parentWidget()->update();
  }
  StyleMenuButtons();

  // Three rows tall, five pixels above the spot PlaceClubPanels gives the hidden club panels.
  const QRect title(WindowScale::Round(230 * scale_.Sx),
                    WindowScale::Round(90 * scale_.Sy) - scale_.ScaleSize(5),
                    WindowScale::Round(300 * scale_.Sx), 3 * h);
  titlePicture_->Place(title);
  DrawFitted(titlePicture_, pictures::ProgramPicture("GTitle"));
  titlePicture_->show();

  const int buttonsTop = WindowScale::Round(265 * scale_.Sy);
  for (int i = 0; i < 5; ++i) PlaceMenuButton(profileButtons_[i], 180, buttonsTop + i * h, 400, h);
  PlaceMenuButton(newPlayerButton_, 280, buttonsTop + 5 * h + scale_.ScaleSize(10), 200, h);
  PlaceMenuButton(clubHeader_, 180, buttonsTop - h - scale_.ScaleSize(10), 400, h);
  PlaceMenuButton(topTenButton_, 40, WindowScale::Round(225 * scale_.Sy), 100, h);
  PlaceMenuButton(historyButton_, 40, WindowScale::Round(255 * scale_.Sy), 100, h);
  PlaceMenuButton(optionsButton_, 620, WindowScale::Round(225 * scale_.Sy), 100, h);
  PlaceMenuButton(modeButton_, 620, WindowScale::Round(255 * scale_.Sy), 100, h);
  PlaceMenuButton(quitButton_, 330, WindowScale::Round(465 * scale_.Sy), 100, h);

  DrawCaptionLogo();
  DrawClubLabel();

  // The animations move down 100 units per unit of scale above 1: with Sy 1.5, 435 + 50 = 485.
  const int animationTop =
      WindowScale::Round(290 * scale_.Sy) + WindowScale::Round((scale_.Sy - 1) * 100);
  // With Sx 1.5 both animations shift right by 40 pixels.
  const int lean = WindowScale::Round((scale_.Sx - 1) * 80);
  const int animationLeft[2] = {WindowScale::Round(7 * scale_.Sx) + lean,
                                WindowScale::Round(592 * scale_.Sx) + lean};
  for (int i = 0; i < 2; ++i) {
    menuAnimations_[i]->Place(
        QRect(animationLeft[i], animationTop, AnimationWidth, AnimationHeight));
    menuAnimations_[i]->show();
    if (menuMovies_[i] == nullptr) continue;
    // A movie is started once, then paused or resumed by the GifAnimation setting each time the
    // layout runs.
    if (menuMovies_[i]->state() == QMovie::NotRunning) menuMovies_[i]->start();
    menuMovies_[i]->setPaused(!settings_.GifAnimation);
    DrawFitted(menuAnimations_[i], menuMovies_[i]->currentImage());
  }
  calendar_->Show(scale_, CurrentLanguage());
  PlaceSidePanels();
  LoadClocks();
  DrawClocks();
  // Runs after StyleMenuButtons, since the club panels copy the header's scheme, colour and font.
  ListProfiles();
  radioIndicator_->Layout(scale_, menuAnimations_[0]->geometry(), newPlayerButton_->geometry(),
                          profileButtons_[4]->geometry(), height());
  // These three go to the back so the buttons and panels that overlap them stay on top.
  for (QWidget* control : std::initializer_list<QWidget*>{titlePicture_, captionLogo_, clubLabel_})
    control->lower();
  update();
}

// Clearing the clock pictures stops Tick's clock redraws; the next Layout loads them again and
// picks a new dial.
void MenuScreen::Leave() {
  hide();
  calendar_->Hide();
  clockPictures_.clear();
  for (QMovie* movie : menuMovies_) {
    if (movie != nullptr) movie->setPaused(true);
  }
}

void MenuScreen::ApplyLanguage() {
  newPlayerButton_->setText(UiText(texts::NewPlayer));
  topTenButton_->setText(UiText(texts::TopTen));
  optionsButton_->setText(UiText(texts::Options));
  quitButton_->setText(UiText(texts::Exit));
  modeButton_->setText(UiText(texts::Mode));
  historyButton_->setText(UiText(texts::History));
  // ListProfiles sets the header's text again from the club file when the layout runs.
  clubHeader_->setText(UiText(Text(ClubListHeader, settings_.ClubRanking)));
  DrawCaptionLogo();
  DrawClubLabel();
  // Its lettering and hints are in the language.
  if (calendar_->Shown()) calendar_->Show(scale_, CurrentLanguage());
}

void MenuScreen::PlaceSidePanels() {
  // With Sy 1 the panels stand at 30; each unit of scale above 1 adds 100 more.
  const int top = WindowScale::Round(30 * scale_.Sy) + WindowScale::Round((scale_.Sy - 1) * 100);
  const int lean = WindowScale::Round((scale_.Sx - 1) * 50);
  // The candles step aside for the calendar.
  const int aside = calendar_->Shown() ? 20 : 0;
  leftCandles_->Place(
      QRect(WindowScale::Round(scale_.Sx * (60 - aside)) + lean, top, PanelWidth, PanelHeight));
  rightCandles_->Place(
      QRect(WindowScale::Round(scale_.Sx * (600 + aside)) + lean, top, PanelWidth, PanelHeight));
  const QImage panel = pictures::ProgramPicture("Candles");
  for (PictureBox* side : {leftCandles_, rightCandles_}) {
    // Without the candle picture the canvas keeps whatever it held.
    if (!panel.isNull()) {
      QPainter painter(&side->Canvas());
      painter.drawImage(0, 0, panel);
    }
    side->show();
    side->lower();
  }
}

void MenuScreen::Tick() {
  ++frame_;
  const QImage strip = pictures::ProgramPicture("Flames");
  if (!strip.isNull()) {
    // The column of FlameOrders for this tick, shared by all six flames.
    const int k = frame_ % 6;
    const QImage panel = pictures::ProgramPicture("Candles");
    int flame = 0;
    for (PictureBox* side : {leftCandles_, rightCandles_}) {
      QPainter painter(&side->Canvas());
      for (const QPoint offset : FlameOffsets) {
        const QRect place(offset, QSize(FlameWidth, FlameHeight));
        // Each flame's 20 x 30 area is restored from the background and the candle picture before
        // the new frame goes on top, so the previous flame does not show through.
        side->RestoreRect(painter, place);
        if (!panel.isNull()) painter.drawImage(place, panel, place);
        const int picture = FlameOrders[flame++][k];
        // Frame n of the strip starts at x = n × 20.
        painter.drawImage(place, strip, QRect(picture * FlameWidth, 0, FlameWidth, FlameHeight));
      }
      side->update();
    }
  }
  // The colon blinks each half second; every fifth tick is close enough.
  if (!clockPictures_.isEmpty() && frame_ % 5 == 0) DrawClocks();
}

// The clock pictures come from the graphics pack, which is closed again at
// once, or from the program's own pictures when the pack is missing.
void MenuScreen::LoadClocks() {
  clockPictures_.clear();
  if (scale_.S < ClockScale) return;
  // The dial is chosen from the current second: at second 23 it is 23 % 7 + 1 = 3, the third dial.
  clockFace_ = QTime::currentTime().second() % 7 + 1;
  const std::unique_ptr<pictures::ResourcePack> pack =
      pictures::ResourcePack::Open("QelCGraph1.dll");
  // Background, colon, dial and hand, then ten digits: fourteen pictures.
  QStringList names{"GClockBG", "GBClockP", ClockFaces[clockFace_ - 1],
                    QString(ClockFaces[clockFace_ - 1]) + "M"};
  for (int digit = 0; digit <= 9; ++digit) names << QString("GBClock%1").arg(digit);
  for (const QString& name : names) {
    const QImage picture = pack ? pack->Picture(name) : QImage();
    // Each picture falls back separately, so a pack that has only some of them still serves those.
    clockPictures_.insert(name, picture.isNull() ? pictures::ProgramPicture(name) : picture);
  }
}

void MenuScreen::DrawClocks() {
  const bool shown = !clockPictures_.isEmpty();
  for (PictureBox* clock : clocks_) clock->setVisible(shown);
  if (!shown) return;
  const QRect panel = leftCandles_->geometry();
  // The panel's bottom is taken from PanelHeight, not from the box's geometry.
  const int panelBottom = panel.top() + PanelHeight;
  const int gap = profileButtons_[0]->y() - panelBottom;
  // Centred in the gap under the panel, but never over the buttons beneath it.
  const int top = std::min(panelBottom + WindowScale::Round(gap / 2.0) - 36,
                           topTenButton_->y() - scale_.ScaleSize(4) - ClockHeight);
  clocks_[0]->Place(QRect(panel.left() - 7, top, ClockWidth, ClockHeight));
  clocks_[1]->Place(QRect(rightCandles_->x() - 7, top, ClockWidth, ClockHeight));

  const QTime now = QTime::currentTime();
  QPainter digital(&clocks_[0]->Canvas());
  const QImage face = clockPictures_.value("GClockBG");
  if (!face.isNull()) digital.drawImage(0, 0, face);
  auto digit = [&](int value, int x) {
    const QImage picture = clockPictures_.value(QString("GBClock%1").arg(value));
    if (!picture.isNull()) digital.drawImage(x, 15, picture);
  };
  // Hours below ten have no leading zero: 9:05 shows only the digits 9, 0 and 5.
  if (now.hour() >= 10) digit(now.hour() / 10, 14);
  digit(now.hour() % 10, 34);
  digit(now.minute() / 10, 61);
  digit(now.minute() % 10, 81);
  // The colon is drawn only when the redraw falls in the second half of a second, so it blinks as
  // the redraws land.
  if (now.msec() >= 500) {
    const QImage colon = clockPictures_.value("GBClockP");
    if (!colon.isNull()) digital.drawImage(55, 24, colon);
  }
  clocks_[0]->update();

  QPainter analog(&clocks_[1]->Canvas());
  const QString faceName = ClockFaces[clockFace_ - 1];
  const QImage dial = clockPictures_.value(faceName);
  if (!dial.isNull()) analog.drawImage(0, 0, dial);
  const QImage hand = clockPictures_.value(faceName + "M");
  if (!hand.isNull()) {
    // The hand is drawn pointing up over the whole face; it turns about the face's centre.
    analog.setRenderHint(QPainter::SmoothPixmapTransform);
    analog.translate(ClockWidth / 2.0, ClockHeight / 2.0);
    // Six degrees per minute: at minute 15 the hand points right, at 30 down.
    analog.rotate(now.minute() * 6.0);
    analog.drawImage(QPointF(-ClockWidth / 2.0, -ClockHeight / 2.0), hand);
  }
  clocks_[1]->update();
}

void MenuScreen::DrawCaptionLogo() {
  captionLogo_->Place(QRect(scale_.ScaleX(180, 400), scale_.ScaleY(12, 70), scale_.ScaleSize(400),
                            scale_.ScaleSize(70)));
  DrawFitted(captionLogo_,
             RecolourLogo(pictures::ProgramPicture(LocalisedPicture("Cap")), settings_.LogoColour));
  captionLogo_->show();
}

void MenuScreen::DrawClubLabel() {
  clubLabel_->Place(QRect(scale_.ScaleX(205, 350), scale_.ScaleY(183, 40), scale_.ScaleSize(350),
                          scale_.ScaleSize(40)));
  clubLabel_->RepaintFromBackground();
  DrawFitted(clubLabel_, RecolourLogo(pictures::ProgramPicture(
                                          LocalisedPicture(settings_.LanMode ? "Net__" : "Elite")),
                                      settings_.LogoColour));
  clubLabel_->show();
}

// Slots 1..ProfileSlotCount come from the profile buttons and NewPlayerSlot from New Player; the
// owner receives them through ProfileChosen.
void MenuScreen::CreateProfileControls() {
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    connect(profileButtons_[slot - 1], &QPushButton::clicked, this,
            [this, slot] { emit ProfileChosen(slot); });
  }
  connect(newPlayerButton_, &QPushButton::clicked, this,
          [this] { emit ProfileChosen(NewPlayerSlot); });
  for (int place = 1; place <= ClubPanelCount; ++place) {
    auto* panel = new SkinButton(this);
    panel->setObjectName(QString("ClubPanel%1").arg(place));
    panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    panel->hide();
    clubPanels_[place - 1] = panel;
  }
  connect(topTenButton_, &QPushButton::clicked, this, &MenuScreen::TopTenClick);
  connect(historyButton_, &QPushButton::clicked, this, &MenuScreen::HistoryClick);
  connect(modeButton_, &QPushButton::clicked, this, &MenuScreen::ModeClick);
}

// The panels stay hidden on this menu: the title picture stands where they are.
void MenuScreen::PlaceClubPanels() {
  const int h = scale_.ScaleSize(30);
  for (int place = 1; place <= ClubPanelCount; ++place) {
    SkinButton* panel = clubPanels_[place - 1];
    // The same rows the title picture covers, one per panel.
    panel->setGeometry(WindowScale::Round(230 * scale_.Sx),
                       WindowScale::Round(90 * scale_.Sy) + (place - 1) * h,
                       WindowScale::Round(300 * scale_.Sx), h);
    panel->SetScheme(clubHeader_->Scheme());
    panel->SetFontColor(clubHeader_->FontColor());
    panel->SetNewLook(settings_.NewButtons);
    panel->setFont(clubHeader_->font());
  }
}

// The texts come from the club file of the current mode, ordered by the ranking setting; the
// account entry is applied last so it replaces the fifth button's text.
void MenuScreen::ListProfiles() {
  const ProfileMenuTexts menu =
      vantor::ListProfiles(ClubFileFor(settings_.LanMode), settings_.ClubRanking);
  clubHeader_->setText(menu.Header);
  for (int slot = 1; slot <= ProfileSlotCount; ++slot)
    profileButtons_[slot - 1]->setText(menu.Buttons[slot - 1]);
  PlaceClubPanels();
  for (int place = 1; place <= ClubPanelCount; ++place)
    clubPanels_[place - 1]->setText(menu.Panels[place - 1]);
  ApplyAccountEntry();
}

// Stored so that each later listing, after a mode change or a layout, shows the entry again.
void MenuScreen::ShowAccountEntry(const std::optional<AccountEntry>& entry, bool recordRead) {
  accountEntry_ = entry;
  accountRecordRead_ = recordRead;
  ListProfiles();
}

// In the plain design the entry is red while the account's record can be
// read, navy while it cannot.
void MenuScreen::ApplyAccountEntry() {
  // The last profile button doubles as the account entry. In the pack design it keeps its card
  // scheme.
  SkinButton* entry = profileButtons_[ProfileSlotCount - 1];
  if (!settings_.PackMenuScreen)
    entry->SetScheme(accountEntry_ && accountRecordRead_ ? ButtonScheme::DRed
                                                         : ButtonScheme::DNavy);
  // Without an entry the button keeps the text ListProfiles gave it.
  if (accountEntry_) entry->setText(AccountEntryText(*accountEntry_, settings_.ClubRanking));
}

void MenuScreen::TopTenClick() {
  TopTenWindow form(ClubFileFor(settings_.LanMode), settings_.LanMode, this);
  form.exec();
}

void MenuScreen::HistoryClick() {
  HistoryWindow form(ProgramFolder(), this);
  form.exec();
}

void MenuScreen::ModeClick() {
  PlayTableSound("WOpenFo", false);
  // Toggles between rankings 1 and 2; any other value becomes 1.
  settings_.ClubRanking = settings_.ClubRanking == 1 ? 2 : 1;
  ListProfiles();
}

}  // namespace vantor
