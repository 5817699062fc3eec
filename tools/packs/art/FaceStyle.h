#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "SuitShapes.h"

namespace vantor::art {

// Colours of the court figures.
struct CourtPalette {
  QColor RobeA{200, 30, 40};
  QColor RobeB{30, 60, 170};
  QColor Trim{240, 190, 40};
  QColor Hair{120, 70, 30};
  QColor Skin{252, 222, 190};
  QColor Line{20, 20, 20};
  QColor Backdrop{255, 255, 255};
};

// How the court figures are drawn; each way brings its own index font and
// cut of the French pips (see DeckStyles).
enum class CourtDrawing { Classic, Flat, Silhouette, Geometric };

// Everything that tells one deck's faces from another's.
struct FaceStyle {
  QColor Paper{255, 255, 255};
  QColor Edge{70, 70, 70};
  std::array<QColor, 5> SuitColours{QColor(), QColor(210, 20, 30), QColor(210, 20, 30),
                                    QColor(15, 15, 15), QColor(15, 15, 15)};
  SuitShapes Shapes = SuitShapes::French;
  QString IndexFont = QStringLiteral("DejaVu Serif");
  bool IndexItalic = false;
  // Index letters of jack, queen, king, ace.
  std::array<QString, 4> CourtLetters{QStringLiteral("J"), QStringLiteral("Q"), QStringLiteral("K"),
                                      QStringLiteral("A")};
  CourtDrawing Drawing = CourtDrawing::Classic;
  CourtPalette Court;
  int CourtVariant = 0;  // 0..3: crowns, hair and robe cuts of the classic figures
  int Ornament = 0;      // 0 plain, 1 inner frame line, 2 corner flourishes, 3 tinted paper pattern
  QColor OrnamentColour{180, 150, 90};
  double PipScale = 1.0;
  double IndexScale = 1.0;
  bool CourtInFrame = true;  // court figures stand in a framed panel
};

// The classic built-in deck's look.
FaceStyle ClassicalStyle();

}  // namespace vantor::art
