#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>

namespace vantor::radio {

// The volume display's picture: "RRADIO_VOLUME" and the tens, rounded up
// ("00" for 0, "01" for 1 to 10, ..., "10" for 91 to 100).
QString VolumePictureName(int volume);

// The menu's radio picture: its state over the radio set.
QString IndicatorStatePicture(bool available, bool on);
inline constexpr QSize IndicatorSize(220, 125);
// Shown only in windows this large (uniform factor 1.6 and up).
inline constexpr double IndicatorLeastFactor = 1.6;
// Centred between the menu animation's right edge and "New Player"'s left
// edge, and between the last game-mode button and the window's bottom.
QPoint IndicatorPosition(int animationRight, int newPlayerLeft, int lastModeBottom,
                         int clientHeight);

// The music player's three 61 x 61 buttons at the lower left, shown from
// factor 1.5 on and never on the start screen.
inline constexpr double MusicButtonsLeastFactor = 1.5;
std::array<QRect, 3> MusicButtonPlaces(int clientHeight);

}  // namespace vantor::radio
