#include "AuxiliaryDesign.h"

#include "Settings.h"
#include "SkinButton.h"

namespace vantor {

AuxiliaryDesign CurrentAuxiliaryDesign() {
  const Settings& settings = CurrentSettings();
  if (settings.PackWindows) return AuxiliaryDesign::Purple;
  if (settings.WindowDesign >= 1 && settings.WindowDesign <= 3) {
    return static_cast<AuxiliaryDesign>(settings.WindowDesign);
  }
  return AuxiliaryDesign::Aristocratic;
}

int HeaderHeight(AuxiliaryDesign design) {
  switch (design) {
    case AuxiliaryDesign::Concise: return 48;
    case AuxiliaryDesign::Aristocratic: return 64;
    case AuxiliaryDesign::Ribbons: return 90;
    case AuxiliaryDesign::Purple: break;
  }
  return 75;  // the turning icon at (35, 22) and a margin under it
}

QColor DialogBackground(AuxiliaryDesign design) {
  return design == AuxiliaryDesign::Purple ? QColor(Qt::black) : QColor(212, 208, 200);
}

QColor DialogTextColour(AuxiliaryDesign design) {
  return design == AuxiliaryDesign::Purple ? PackTextColour : QColor(Qt::black);
}

void StyleDialogButton(SkinButton& button, AuxiliaryDesign design) {
  const bool pack = design == AuxiliaryDesign::Purple;
  button.SetScheme(pack ? ButtonScheme::DCards : ButtonScheme::DRed);
  button.SetFontColor(pack ? PackTextColour : QColor(Qt::white));
  button.SetColorMouse(Qt::yellow);
  button.SetNewLook(CurrentSettings().NewButtons);
}

}  // namespace vantor
