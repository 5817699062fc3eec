#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "CardCode.h"

class QPainter;

namespace vantor {

// Every picture the window draws is asked for here, so the window does not
// care where the pictures live.

// A named program picture, or a null image when there is none.
QImage ProgramPicture(const QString& name);

// The raw data of a named program resource (animated pictures), empty when there is none.
QByteArray ProgramData(const QString& name);

// The table cloth for a client area of this size.
QImage TableBackground(QSize client, bool smallWindow);

// The card size for the uniform window factor.
QSize CardSizeFor(double s);
// A card face at (x, y); the back of the current deck when faceUp is false.
void DrawCard(QPainter& painter, int x, int y, CardCode card, bool faceUp, QSize cardSize);

}  // namespace vantor
