#include "StartScreen.h"

#include <QPainter>

#include "LanguageTables.h"
#include "PictureBox.h"
#include "ProgramPictures.h"

namespace vantor {
namespace {

constexpr const char* Version = "V 5.7f";
constexpr int TitleTop = 150;
constexpr int TicksPerLetter = 8;

// Letters whose drawn width the title corrects.
int SpacingCorrection(QChar letter) {
  static const QString narrower5 = QString::fromUtf8("WMЖЮ");
  static const QString wider6 = QString::fromUtf8("IÍ-");
  if (narrower5.contains(letter)) return -5;
  if (letter == 'Q') return -4;
  if (wider6.contains(letter)) return 6;
  return 0;
}

int TitleWidth(const QString& title, const QFontMetrics& metrics) {
  int width = 0;
  for (const QChar letter : title)
    width += metrics.horizontalAdvance(letter) + SpacingCorrection(letter);
  return width;
}

// The start picture, laid out in base coordinates and drawn at the client
// size: frames, the title up to `letters` letters, the logos and the version.
QImage StartPicture(QSize client, const QString& title, int letters, int glow) {
  QImage picture(client, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::black);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.scale(static_cast<double>(client.width()) / BaseWidth,
                static_cast<double>(client.height()) / BaseHeight);
  painter.setPen(QPen(QColor(200, 160, 40), 3));
  painter.drawRect(12, 12, BaseWidth - 25, BaseHeight - 25);
  painter.setPen(QPen(QColor(140, 20, 20), 2));
  painter.drawRect(22, 22, BaseWidth - 45, BaseHeight - 45);

  QFont titleFont("Arial");
  titleFont.setPixelSize(44);
  titleFont.setBold(true);
  painter.setFont(titleFont);
  const QFontMetrics metrics(titleFont);
  int x = (BaseWidth - TitleWidth(title, metrics)) / 2;
  for (int i = 0; i < letters && i < title.size(); ++i) {
    const QChar letter = title[i];
    const bool lit = i == glow;
    painter.setPen(lit ? QColor(255, 240, 160) : QColor(230, 180, 40));
    painter.drawText(x, TitleTop + metrics.ascent(), QString(letter));
    x += metrics.horizontalAdvance(letter) + SpacingCorrection(letter);
  }

  const QImage logo = pictures::ProgramPicture("Logo");
  if (!logo.isNull()) {
    painter.drawImage(250, 270, logo);
    painter.drawImage(445, 270, logo);
  }
  QFont versionFont("Comic Sans MS");
  versionFont.setPixelSize(24);
  painter.setFont(versionFont);
  painter.setPen(QColor(200, 200, 200));
  const QString version = QString::fromUtf8(Version);
  painter.drawText(230 + (300 - painter.fontMetrics().horizontalAdvance(version)) / 2,
                   315 + painter.fontMetrics().ascent(), version);
  return picture;
}

}  // namespace

StartScreen::StartScreen(QWidget* parent, const WindowLook& look)
    : QWidget(parent), picture_(new PictureBox(this, look.BackgroundImage())) {
  setObjectName("StartScreen");
  picture_->setObjectName("StartPicture");
  connect(picture_, &PictureBox::MouseUp, this, [this](QMouseEvent*) { emit Left(); });
}

void StartScreen::Tick() {
  ++frame_;
  Draw();
}

void StartScreen::Redraw() {
  shownKey_ = -1;
  Draw();
}

void StartScreen::Draw() {
  // The letters come one by one; then a light runs along the title.
  const QString title = QString::fromUtf8(CapitalTitleText(CurrentLanguage()));
  const int length = static_cast<int>(title.size());
  const int letters = std::min(length, frame_ / TicksPerLetter + 1);
  const int glow = letters < length ? -1 : (frame_ / TicksPerLetter) % (length + 4);
  const int key = letters * 100 + glow;
  if (key == shownKey_ && picture_->isVisible()) return;
  shownKey_ = key;
  picture_->Place(rect());
  picture_->show();
  QPainter painter(&picture_->Canvas());
  painter.drawImage(0, 0, StartPicture(size(), title, letters, glow));
  picture_->update();
}

}  // namespace vantor
