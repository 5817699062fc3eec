#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

namespace vantor::art {

// A transparent picture and a painter on it with smooth edges.
QImage Blank(QSize size);
void Smooth(QPainter& painter);

// A rounded plate with a vertical shine, used by bubbles, boards and frames.
void DrawPlate(QPainter& painter, const QRectF& box, const QColor& colour, double radius,
               double border);

// Text centred in box, shrunk until it fits its width.
void DrawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font,
                    const QColor& fill, const QColor& outline = QColor(), double outlineWidth = 0);

}  // namespace vantor::art
