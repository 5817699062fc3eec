#include "SkinButton.h"

#include <QEnterEvent>
#include <QHash>
#include <QPainter>

#include "TextDrawing.h"
#include "WindowScale.h"

namespace vantor {
namespace {

ButtonPictureSource& PictureSource() {
  static ButtonPictureSource source;
  return source;
}

// Recoloured pieces by name, scheme, lightening and look; shared by all buttons.
QHash<QString, QImage>& PieceCache() {
  static QHash<QString, QImage> cache;
  return cache;
}

int Round(double x) { return WindowScale::Round(x); }

bool IsClassHeight(int h) { return h == 30 || h == 45 || h == 60; }

QImage Recoloured(const QImage& picture, ButtonScheme scheme, int light, bool newLook) {
  if (picture.isNull() || (scheme == ButtonScheme::DRed && light == 0)) return picture;
  QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = Recolour(line[x], scheme, light, newLook);
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Inset and corner of the classic focus outline by height.
struct FocusInset {
  int Horizontal;
  int Vertical;
  int Corner;
};

FocusInset FocusInsetFor(int h) {
  switch (h) {
    case 30: return {7, 4, 7};
    case 45: return {9, 5, 9};
    case 60: return {11, 6, 11};
    default: break;
  }
  const int b = h <= 20 ? 3 : h <= 30 ? 4 : h <= 60 ? 5 : 6;
  return {Round(0.8 * EndPieceWidth(h)), b, 2 * b};
}

int DotDiameter(int h) {
  if (h <= 20) return 3;
  if (h > 60) return 7;
  switch (ClassHeight(h)) {
    case 30: return 4;
    case 45: return 5;
    default: return 6;
  }
}

int DotInset(int h) {
  switch (h) {
    case 30: return 10;
    case 45: return 13;
    case 60: return 15;
    default: return EndPieceWidth(h);
  }
}

}  // namespace

void SetButtonPictureSource(ButtonPictureSource source) {
  PictureSource() = std::move(source);
  PieceCache().clear();
}

SkinButton::SkinButton(QWidget* parent) : QPushButton(parent) {
  resize(100, 30);
  setAttribute(Qt::WA_Hover);
}

SkinButton::SkinButton(const QString& text, QWidget* parent) : SkinButton(parent) { setText(text); }

void SkinButton::SetScheme(ButtonScheme scheme) {
  scheme_ = scheme;
  update();
}
void SkinButton::SetColorMouse(const QColor& colour) {
  colorMouse_ = colour;
  update();
}
void SkinButton::SetLightFont(bool on) {
  lightFont_ = on;
  update();
}
void SkinButton::SetGreyWhenDisabled(bool on) {
  greyWhenDisabled_ = on;
  update();
}
void SkinButton::SetShading(ButtonShading height) {
  shading_ = height;
  resize(width(), HeightOf(height));
  update();
}
void SkinButton::SetLightPercent(int percent) {
  lightPercent_ = std::clamp(percent, 0, 100);
  update();
}
void SkinButton::SetOutline(bool on) {
  outline_ = on;
  update();
}
void SkinButton::SetSmooth(bool on) {
  smooth_ = on;
  update();
}
void SkinButton::SetNewLook(bool on) {
  newLook_ = on;
  update();
}
void SkinButton::SetFontColor(const QColor& colour) {
  fontColor_ = colour;
  update();
}
void SkinButton::SetGlyph(const QPixmap& glyph, GlyphLayout layout) {
  glyph_ = glyph;
  glyphLayout_ = layout;
  update();
}
void SkinButton::SetMargin(int margin) {
  margin_ = margin;
  update();
}

QImage SkinButton::Piece(const char* part) const {
  const int classHeight = ClassHeight(height());
  const QString name =
      QString(newLook_ ? "Q" : "R") + QString::number(classHeight - 1) + "_" + part;
  QHash<QString, QImage>& cache = PieceCache();
  const QString key = name + QString::number(static_cast<int>(scheme_)) + "/" +
                      QString::number(lightPercent_) + (newLook_ ? "o" : "c");
  auto found = cache.find(key);
  if (found != cache.end()) return *found;
  const QImage picture = PictureSource() ? PictureSource()(name) : QImage();
  const QImage piece = Recoloured(picture, scheme_, lightPercent_, newLook_);
  cache.insert(key, piece);
  return piece;
}

void SkinButton::DrawEnds(QPainter& painter, int h) const {
  const int w = EndPieceWidth(h);
  // The pieces are stretched at their own class heights; resampled otherwise.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_ && !IsClassHeight(h));
  const QImage left = Piece("L");
  const QImage right = Piece("R");
  if (!left.isNull()) painter.drawImage(QRect(0, 0, w, h - 1), left);
  if (!right.isNull()) painter.drawImage(QRect(width() - w - 1, 0, w, h - 1), right);
}

void SkinButton::DrawMiddle(QPainter& painter, int h) const {
  const bool rows = !newLook_ && IsClassHeight(h) && scheme_ != ButtonScheme::DCards;
  const QImage middle = rows ? QImage() : Piece("2");
  if (!middle.isNull()) {
    const int w = EndPieceWidth(h);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter.drawImage(QRect(w, 0, width() - 2 * w - 1, h - 1), middle);
    return;
  }
  // The shading rows of the nearest class serve also while a middle piece is missing.
  const std::vector<QRgb>& table = ShadingTable(ClassHeight(h));
  const int base = Piece("L").isNull() ? 0 : EndPieceBaseWidth(h);
  const int right = Piece("R").isNull() ? width() - 1 : width() - base - 1;
  for (int i = 1; i <= h - 1; ++i) {
    const std::size_t row =
        std::min(table.size() - 1, (static_cast<std::size_t>(i - 1) * table.size()) / (h - 1));
    painter.setPen(QColor::fromRgb(Recolour(table[row], scheme_, lightPercent_, newLook_)));
    painter.drawLine(base, i - 1, right, i - 1);
  }
}

int SkinButton::GlyphLeft(int h) const {
  switch (h) {
    case 30: return 15;
    case 45: return 18;
    case 60: return 20;
    default: return Round(1.6 * EndPieceWidth(h));
  }
}

void SkinButton::DrawGlyph(QPainter& painter, int h) const {
  if (glyph_.isNull()) return;
  const int y = (h - glyph_.height() - 1) / 2;
  int x = GlyphLeft(h);
  if (glyphLayout_ == GlyphLayout::Right) x = width() - x - glyph_.width();
  if (glyphLayout_ == GlyphLayout::Top) x = (width() - glyph_.width()) / 2;
  painter.drawPixmap(x, y, glyph_);
}

QColor SkinButton::TextColour(QRgb body) const {
  if (!isEnabled() && greyWhenDisabled_) {
    // Grey that stands out from the body: a lightened one is pale, and light grey would vanish.
    return qGray(body) > 128 ? QColor(40, 40, 40) : QColor(224, 224, 224);
  }
  if (lightFont_ && mouseInside_) return colorMouse_;
  return fontColor_;
}

QRect SkinButton::CaptionArea() const {
  const int h = height();
  QRect area(0, 0, width(), newLook_ ? h : h - 1);
  if (margin_ < 0) return area.adjusted(EndPieceWidth(h), 0, -EndPieceWidth(h), 0);
  const int glyphWidth = glyph_.isNull() ? 0 : glyph_.width();
  const int after = h == 30 ? 25 : h == 45 ? 28 : h == 60 ? 30 : Round(1.6 * EndPieceWidth(h)) + 10;
  area.setLeft(glyphWidth + after);
  area.setRight(width() - EndPieceWidth(h) - 1);
  return area;
}

QFont SkinButton::CaptionFont() const { return FittedFont(font(), text(), CaptionArea().width()); }

void SkinButton::DrawCaption(QPainter& painter) const {
  if (text().isEmpty()) return;
  // The button paints itself into an image: the body is already there under the caption.
  const auto* canvas = dynamic_cast<const QImage*>(painter.device());
  const QRgb body = canvas != nullptr && canvas->rect().contains(rect().center())
                        ? canvas->pixel(rect().center())
                        : qRgb(0, 0, 0);
  painter.setFont(CaptionFont());
  painter.setPen(TextColour(body));
  const int flags =
      Qt::AlignVCenter | Qt::TextSingleLine | (margin_ < 0 ? Qt::AlignHCenter : Qt::AlignLeft);
  painter.drawText(CaptionArea(), flags, text());
}

void SkinButton::DrawFocus(QPainter& painter, int h) const {
  if (!hasFocus() || !outline_) return;
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (newLook_) {
    const int d = DotDiameter(h);
    const int inset = DotInset(h);
    const int y = (h - d) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(FocusDotColour(scheme_));
    painter.drawEllipse(inset, y, d, d);
    painter.drawEllipse(width() - inset - d, y, d, d);
    return;
  }
  const FocusInset outline = FocusInsetFor(h);
  painter.setPen(FocusPenColour(scheme_));
  painter.setBrush(Qt::NoBrush);
  const QRect box(outline.Horizontal, outline.Vertical, width() - 2 * outline.Horizontal - 1,
                  h - 2 * outline.Vertical - 1);
  painter.drawRoundedRect(box, outline.Corner / 2.0, outline.Corner / 2.0);
}

void SkinButton::PaintInto(QPainter& painter, bool down) const {
  const int h = height();
  DrawEnds(painter, h);
  DrawMiddle(painter, h);
  DrawGlyph(painter, h);
  DrawCaption(painter);
  if (onDrawButton_) onDrawButton_(const_cast<SkinButton&>(*this), painter, rect(), down);
  DrawFocus(painter, h);
}

QImage SkinButton::Render() const {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintInto(painter, isDown());
  return image;
}

void SkinButton::paintEvent(QPaintEvent*) {
  const bool down = isDown();
  const QImage image = Render();
  QPainter painter(this);
  // A pressed button shows its picture one pixel right and down.
  painter.drawImage(down ? QPoint(1, 1) : QPoint(0, 0), image);
}

void SkinButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  mouseInside_ = true;
  repaint();
  emit OnMouseEnter();
}

void SkinButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  mouseInside_ = false;
  repaint();
  emit OnMouseLeave();
}

void SkinButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

}  // namespace vantor
