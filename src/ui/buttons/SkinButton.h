#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "ButtonColours.h"

namespace vantor {

// The image button of the program: three red picture pieces recoloured into a
// scheme, an optional glyph, a text that lights up under the mouse and a
// rounded focus outline, in the classic or the new look.
class SkinButton : public QPushButton {
  Q_OBJECT

 public:
  enum class GlyphLayout { Left, Right, Top };
  using DrawHandler = std::function<void(SkinButton&, QPainter&, const QRect&, bool down)>;

  explicit SkinButton(QWidget* parent = nullptr);
  SkinButton(const QString& text, QWidget* parent);

  ButtonScheme Scheme() const { return scheme_; }
  void SetScheme(ButtonScheme scheme);
  QColor ColorMouse() const { return colorMouse_; }
  void SetColorMouse(const QColor& colour);
  bool LightFont() const { return lightFont_; }
  void SetLightFont(bool on);
  bool GreyWhenDisabled() const { return greyWhenDisabled_; }
  void SetGreyWhenDisabled(bool on);
  ButtonShading Shading() const { return shading_; }
  void SetShading(ButtonShading height);
  int LightPercent() const { return lightPercent_; }
  void SetLightPercent(int percent);
  bool Outline() const { return outline_; }
  void SetOutline(bool on);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on);
  bool NewLook() const { return newLook_; }
  void SetNewLook(bool on);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& colour);
  void SetGlyph(const QPixmap& glyph, GlyphLayout layout = GlyphLayout::Left);
  // -1 centres the text; any other value puts it left after the glyph.
  void SetMargin(int margin);
  void SetOnDrawButton(DrawHandler handler) { onDrawButton_ = std::move(handler); }

  bool MouseInside() const { return mouseInside_; }
  // Where the caption goes, and the font it is drawn in: one family for all
  // its letters, small enough to fit.
  QRect CaptionArea() const;
  QFont CaptionFont() const;
  // The button as it paints itself, for tests and for windows that copy it.
  QImage Render() const;

 signals:
  void OnMouseEnter();
  void OnMouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PaintInto(QPainter& painter, bool down) const;
  void DrawEnds(QPainter& painter, int h) const;
  void DrawMiddle(QPainter& painter, int h) const;
  void DrawGlyph(QPainter& painter, int h) const;
  void DrawCaption(QPainter& painter) const;
  void DrawFocus(QPainter& painter, int h) const;
  QImage Piece(const char* part) const;
  // The caption's colour on a body of this colour.
  QColor TextColour(QRgb body) const;
  int GlyphLeft(int h) const;

  ButtonScheme scheme_ = ButtonScheme::DRed;
  QColor colorMouse_{Qt::yellow};
  bool lightFont_ = true;
  bool greyWhenDisabled_ = false;
  ButtonShading shading_ = ButtonShading::D30;
  int lightPercent_ = 0;
  bool outline_ = true;
  bool smooth_ = true;
  bool newLook_ = false;
  QColor fontColor_{Qt::black};
  QPixmap glyph_;
  GlyphLayout glyphLayout_ = GlyphLayout::Left;
  int margin_ = -1;
  DrawHandler onDrawButton_;
  bool mouseInside_ = false;
};

// The picture pieces are looked up through this function, so that the
// buttons do not depend on where the program's pictures live.
using ButtonPictureSource = std::function<QImage(const QString& name)>;
void SetButtonPictureSource(ButtonPictureSource source);

}  // namespace vantor
