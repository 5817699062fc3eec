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
// rounded focus outline, in the classic or the new ("Orva") look.
class TQelCardsButton : public QPushButton {
  Q_OBJECT

 public:
  enum class GlyphLayout { Left, Right, Top };
  using DrawHandler = std::function<void(TQelCardsButton&, QPainter&, const QRect&, bool down)>;

  explicit TQelCardsButton(QWidget* parent = nullptr);
  TQelCardsButton(const QString& text, QWidget* parent);

  TColorSB ColorSB() const { return colorSB_; }
  void SetColorSB(TColorSB scheme);
  QColor ColorMouse() const { return colorMouse_; }
  void SetColorMouse(const QColor& colour);
  bool LightFont() const { return lightFont_; }
  void SetLightFont(bool on);
  bool GrayDis() const { return grayDis_; }
  void SetGrayDis(bool on);
  THeightSB HeightSB() const { return heightSB_; }
  void SetHeightSB(THeightSB height);
  int KLightSB() const { return kLightSB_; }
  void SetKLightSB(int percent);
  bool Kontur() const { return kontur_; }
  void SetKontur(bool on);
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on);
  bool Orva() const { return orva_; }
  void SetOrva(bool on);
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& colour);
  void SetGlyph(const QPixmap& glyph, GlyphLayout layout = GlyphLayout::Left);
  // -1 centres the text; any other value puts it left after the glyph.
  void SetMargin(int margin);
  void SetOnDrawButton(DrawHandler handler) { onDrawButton_ = std::move(handler); }

  bool MouseInside() const { return mouseInside_; }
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
  void DrawCaption(QPainter& painter, int h) const;
  void DrawFocus(QPainter& painter, int h) const;
  QImage Piece(const char* part) const;
  QColor TextColour() const;
  int GlyphLeft(int h) const;

  TColorSB colorSB_ = TColorSB::DRed;
  QColor colorMouse_{Qt::yellow};
  bool lightFont_ = true;
  bool grayDis_ = false;
  THeightSB heightSB_ = THeightSB::D30;
  int kLightSB_ = 0;
  bool kontur_ = true;
  bool smooth_ = true;
  bool orva_ = false;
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
