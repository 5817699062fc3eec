#include "SuitShapes.h"

#include <QPainter>
#include <QTransform>

namespace vantor::art {
namespace {

QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(50, 96);
  p.cubicTo(30, 74, 0, 56, 0, 30);
  p.cubicTo(0, 12, 13, 3, 27, 3);
  p.cubicTo(39, 3, 47, 11, 50, 22);
  p.cubicTo(53, 11, 61, 3, 73, 3);
  p.cubicTo(87, 3, 100, 12, 100, 30);
  p.cubicTo(100, 56, 70, 74, 50, 96);
  p.closeSubpath();
  return p;
}

QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.quadTo(66, 28, 88, 50);
  p.quadTo(66, 72, 50, 100);
  p.quadTo(34, 72, 12, 50);
  p.quadTo(34, 28, 50, 0);
  p.closeSubpath();
  return p;
}

QPainterPath Stem() {
  QPainterPath p;
  p.moveTo(46, 62);
  p.cubicTo(46, 80, 40, 92, 28, 99);
  p.lineTo(72, 99);
  p.cubicTo(60, 92, 54, 80, 54, 62);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  QPainterPath p;
  p.moveTo(50, 1);
  p.cubicTo(38, 22, 0, 40, 0, 62);
  p.cubicTo(0, 77, 11, 86, 25, 86);
  p.cubicTo(36, 86, 44, 80, 48, 72);
  p.lineTo(52, 72);
  p.cubicTo(56, 80, 64, 86, 75, 86);
  p.cubicTo(89, 86, 100, 77, 100, 62);
  p.cubicTo(100, 40, 62, 22, 50, 1);
  p.closeSubpath();
  return p.united(Stem());
}

QPainterPath Club() {
  QPainterPath p;
  p.addEllipse(QPointF(50, 25), 22, 22);
  p.addEllipse(QPointF(24, 58), 22, 22);
  p.addEllipse(QPointF(76, 58), 22, 22);
  p.addEllipse(QPointF(50, 52), 12, 12);
  p.setFillRule(Qt::WindingFill);
  return p.simplified().united(Stem());
}

// The rounded cut: full lobes, a cushion for the diamond, a short stem.
QPainterPath RoundHeart() {
  QPainterPath p;
  p.moveTo(50, 92);
  p.cubicTo(20, 70, 2, 52, 2, 32);
  p.cubicTo(2, 6, 40, 4, 50, 24);
  p.cubicTo(60, 4, 98, 6, 98, 32);
  p.cubicTo(98, 52, 80, 70, 50, 92);
  p.closeSubpath();
  return p;
}

QPainterPath Cushion() {
  QPainterPath p;
  p.moveTo(50, 2);
  p.quadTo(84, 16, 92, 50);
  p.quadTo(84, 84, 50, 98);
  p.quadTo(16, 84, 8, 50);
  p.quadTo(16, 16, 50, 2);
  p.closeSubpath();
  return p;
}

QPainterPath ShortStem() {
  QPainterPath p;
  p.moveTo(44, 66);
  p.quadTo(44, 88, 30, 98);
  p.lineTo(70, 98);
  p.quadTo(56, 88, 56, 66);
  p.closeSubpath();
  return p;
}

QPainterPath Turned(const QPainterPath& path, double shiftY = 0) {
  return QTransform().translate(50, 50 + shiftY).rotate(180).translate(-50, -50).map(path);
}

QPainterPath Rounded(int suit) {
  if (suit == 1) return RoundHeart();
  if (suit == 2) return Cushion();
  QPainterPath top;
  if (suit == 3) {
    top.addEllipse(QPointF(50, 26), 24, 24);
    top.addEllipse(QPointF(25, 58), 24, 24);
    top.addEllipse(QPointF(75, 58), 24, 24);
    top.addEllipse(QPointF(50, 52), 14, 14);
    top.setFillRule(Qt::WindingFill);
    top = top.simplified();
  } else {
    top = QTransform().translate(0, -8).map(Turned(RoundHeart()));
  }
  return top.united(ShortStem());
}

// The geometric cut: squares, circles and triangles.
QPainterPath SquareHeart() {
  QPainterPath p;
  p.moveTo(50, 95);
  p.lineTo(14, 59);
  p.lineTo(50, 23);
  p.lineTo(86, 59);
  p.closeSubpath();
  QPainterPath lobes;
  lobes.addEllipse(QPointF(32, 41), 25.5, 25.5);
  lobes.addEllipse(QPointF(68, 41), 25.5, 25.5);
  return p.united(lobes);
}

QPainterPath Triangle(QPointF a, QPointF b, QPointF c) {
  QPainterPath p;
  p.moveTo(a);
  p.lineTo(b);
  p.lineTo(c);
  p.closeSubpath();
  return p;
}

QPainterPath Geometric(int suit) {
  if (suit == 1) return QTransform().translate(0, -6).map(SquareHeart());
  if (suit == 2) {
    QPainterPath p;
    p.moveTo(50, 0);
    p.lineTo(86, 50);
    p.lineTo(50, 100);
    p.lineTo(14, 50);
    p.closeSubpath();
    return p;
  }
  const QPainterPath stem = Triangle(QPointF(50, 58), QPointF(30, 100), QPointF(70, 100));
  if (suit == 3) {
    QPainterPath leaves;
    leaves.addEllipse(QPointF(50, 24), 21, 21);
    leaves.addEllipse(QPointF(27, 60), 21, 21);
    leaves.addEllipse(QPointF(73, 60), 21, 21);
    leaves.setFillRule(Qt::WindingFill);
    return leaves.simplified().united(stem);
  }
  return QTransform().translate(0, -10).map(Turned(SquareHeart())).united(stem);
}

// German suits: hearts, bells, acorns, leaves.
QPainterPath Bell() {
  QPainterPath p;
  p.addEllipse(QPointF(50, 50), 40, 40);
  QPainterPath knob;
  knob.addEllipse(QPointF(50, 8), 8, 8);
  QPainterPath slot;
  slot.addRect(QRectF(14, 60, 72, 5));
  return p.united(knob).subtracted(slot);
}

QPainterPath Acorn() {
  QPainterPath nut;
  nut.moveTo(25, 45);
  nut.cubicTo(25, 75, 40, 96, 50, 98);
  nut.cubicTo(60, 96, 75, 75, 75, 45);
  nut.closeSubpath();
  QPainterPath cup;
  cup.addRoundedRect(QRectF(18, 26, 64, 26), 12, 12);
  QPainterPath stalk;
  stalk.addRect(QRectF(46, 4, 8, 24));
  return nut.united(cup).united(stalk);
}

QPainterPath Leaf() {
  QPainterPath p;
  p.moveTo(50, 0);
  p.cubicTo(80, 20, 96, 48, 84, 70);
  p.cubicTo(74, 84, 58, 84, 53, 80);
  p.lineTo(53, 100);
  p.lineTo(47, 100);
  p.lineTo(47, 80);
  p.cubicTo(42, 84, 26, 84, 16, 70);
  p.cubicTo(4, 48, 20, 20, 50, 0);
  p.closeSubpath();
  return p;
}

// Spanish suits: cups, coins, batons, swords.
QPainterPath Cup() {
  QPainterPath p;
  p.moveTo(10, 8);
  p.lineTo(90, 8);
  p.cubicTo(90, 40, 70, 54, 56, 56);
  p.lineTo(56, 80);
  p.cubicTo(70, 84, 80, 90, 82, 98);
  p.lineTo(18, 98);
  p.cubicTo(20, 90, 30, 84, 44, 80);
  p.lineTo(44, 56);
  p.cubicTo(30, 54, 10, 40, 10, 8);
  p.closeSubpath();
  return p;
}

QPainterPath Coin() {
  QPainterPath p;
  p.addEllipse(QPointF(50, 50), 46, 46);
  QPainterPath hole;
  hole.addEllipse(QPointF(50, 50), 16, 16);
  return p.subtracted(hole);
}

QPainterPath Baton() {
  QPainterPath p;
  p.moveTo(40, 98);
  p.lineTo(60, 98);
  p.lineTo(66, 6);
  p.cubicTo(60, 0, 40, 0, 34, 6);
  p.closeSubpath();
  QPainterPath knots;
  knots.addEllipse(QPointF(38, 36), 7, 7);
  knots.addEllipse(QPointF(63, 60), 7, 7);
  return p.united(knots);
}

QPainterPath Sword() {
  QPainterPath blade;
  blade.moveTo(50, 0);
  blade.lineTo(57, 14);
  blade.lineTo(57, 70);
  blade.lineTo(43, 70);
  blade.lineTo(43, 14);
  blade.closeSubpath();
  QPainterPath guard;
  guard.addRoundedRect(QRectF(22, 68, 56, 9), 4, 4);
  QPainterPath grip;
  grip.addRect(QRectF(45, 76, 10, 16));
  QPainterPath pommel;
  pommel.addEllipse(QPointF(50, 94), 7, 6);
  return blade.united(guard).united(grip).united(pommel);
}

}  // namespace

QPainterPath SuitPath(int suit, SuitShapes shapes) {
  switch (shapes) {
    case SuitShapes::German:
      return suit == 1 ? Heart() : suit == 2 ? Bell() : suit == 3 ? Acorn() : Leaf();
    case SuitShapes::Spanish:
      return suit == 1 ? Cup() : suit == 2 ? Coin() : suit == 3 ? Baton() : Sword();
    case SuitShapes::FrenchRounded: return Rounded(suit);
    case SuitShapes::FrenchGeometric: return Geometric(suit);
    case SuitShapes::FrenchSlender:
      return QTransform().translate(50, 0).scale(0.78, 1).translate(-50, 0).map(
          SuitPath(suit, SuitShapes::French));
    case SuitShapes::French: break;
  }
  return suit == 1 ? Heart() : suit == 2 ? Diamond() : suit == 3 ? Club() : Spade();
}

void DrawPip(QPainter& painter, const QRectF& box, int suit, SuitShapes shapes,
             const QColor& colour, bool upsideDown) {
  painter.save();
  painter.translate(box.center());
  if (upsideDown) painter.rotate(180);
  painter.scale(box.width() / 100.0, box.height() / 100.0);
  painter.translate(-50, -50);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPath(SuitPath(suit, shapes));
  if (shapes == SuitShapes::German || shapes == SuitShapes::Spanish) {
    // National symbols carry a dark outline so their shapes read at pip size.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour.darker(220), 3.0));
    painter.drawPath(SuitPath(suit, shapes));
  }
  painter.restore();
}

}  // namespace vantor::art
