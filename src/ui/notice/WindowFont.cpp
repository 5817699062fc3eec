#include "WindowFont.h"

namespace vantor {

QFont WindowFont(int pixels, bool bold) {
  QFont font("Comic Sans MS");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace vantor
