#include "RadioLayout.h"

#include <cmath>

namespace vantor::radio {

QString VolumePictureName(int volume) {
  const int tens = (qBound(0, volume, 100) + 9) / 10;
  return QStringLiteral("RRADIO_VOLUME%1").arg(tens, 2, 10, QChar('0'));
}

QString IndicatorStatePicture(bool available, bool on) {
  return !available ? QStringLiteral("GRadioB")
         : on       ? QStringLiteral("GRadioG")
                    : QStringLiteral("GRadioR");
}

QPoint IndicatorPosition(int animationRight, int newPlayerLeft, int lastModeBottom,
                         int clientHeight) {
  const double left = (animationRight + newPlayerLeft) / 2.0 - IndicatorSize.width() / 2.0;
  const double top = (clientHeight + lastModeBottom) / 2.0 - IndicatorSize.height() / 2.0;
  return {int(std::lround(left)), int(std::lround(top))};
}

std::array<QRect, 3> MusicButtonPlaces(int clientHeight) {
  const int top = clientHeight - 70;
  return {QRect(10, top, 61, 61), QRect(75, top, 61, 61), QRect(140, top, 61, 61)};
}

}  // namespace vantor::radio
