#include "RadioWindowLayout.h"

namespace vantor {

RadioWindowLayout RadioLayoutFor(AuxiliaryDesign design) {
  struct Rows {
    int ClientHeight, Top;
  };
  const Rows rows = [design]() -> Rows {
    switch (design) {
      case AuxiliaryDesign::Concise: return {279, 59};
      case AuxiliaryDesign::Aristocratic: return {295, 75};
      case AuxiliaryDesign::Ribbons: return {325, 105};
      case AuxiliaryDesign::Purple: break;
    }
    return {320, 105};
  }();
  const int top = rows.Top;
  return {rows.ClientHeight,
          QRect(5, 5, 330, HeaderHeight(design)),
          QRect(5, top, 145, 90),
          QRect(155, top, 180, 180),
          QRect(5, top + 100, 145, 22),
          QRect(5, top + 125, 145, 22),
          QRect(5, top + 150, 30, 30),
          QRect(39, top + 150, 78, 30),
          QRect(120, top + 150, 30, 30),
          QRect(5, top + 185, 330, 30)};
}

}  // namespace vantor
