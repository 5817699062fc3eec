#pragma once

#include <QColor>
#include <QRgb>
#include <vector>

namespace vantor {

// The button pictures are red; a scheme turns them into another colour.
enum class ButtonScheme { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang, DCards };

// The three height classes of the button pictures.
enum class ButtonShading { D30, D45, D60 };
int HeightOf(ButtonShading height);

// One picture pixel or shading row in the scheme, then lightened by
// `lightPercent` towards white. In the new look only pixels near pure red take
// the card-style change and the lightening.
QRgb Recolour(QRgb pixel, ButtonScheme scheme, int lightPercent, bool newLook);

// The shading of the classic look's middle part, one colour per pixel row
// (height - 1 rows), for the class heights 30, 45 and 60; empty otherwise.
const std::vector<QRgb>& ShadingTable(int height);

// The class whose pictures a button of this height draws: 30 up to 30, 45 up
// to 45, 60 above.
int ClassHeight(int height);
// Width of the end pieces drawn for this height.
int EndPieceWidth(int height);
int EndPieceBaseWidth(int height);

// The focus outline of the classic look and the two dots of the new look.
QColor FocusPenColour(ButtonScheme scheme);
QColor FocusDotColour(ButtonScheme scheme);

}  // namespace vantor
