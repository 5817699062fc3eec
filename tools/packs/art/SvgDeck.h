#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vantor::art {

// One face of an SVG deck whose cards are named "1_club" .. "king_spade".
// A small picture is cut from inside the card's own edge and fills the whole
// rectangle (the game frames it); a big one keeps the card's own corners.
QImage DrawSvgFace(const QString& file, int suit, int rank, QSize size, bool small);

}  // namespace vantor::art
