#pragma once

#include <QColor>

namespace vantor {

class SkinButton;

// The looks of the dialogs: three grey ones, and the purple one of the
// graphics pack. The numbers of the grey ones are those the settings keep.
enum class AuxiliaryDesign { Concise = 1, Aristocratic = 2, Ribbons = 3, Purple = 4 };

// The design the settings choose.
AuxiliaryDesign CurrentAuxiliaryDesign();

// Height of a dialog's header in each design.
int HeaderHeight(AuxiliaryDesign design);

// The graphics pack's buttons carry a light text on their dark card style.
inline const QColor PackTextColour(255, 220, 120);

QColor DialogBackground(AuxiliaryDesign design);
QColor DialogTextColour(AuxiliaryDesign design);

// A dialog's command button: red with white text, or the pack's card style;
// and the new look when the settings ask for it.
void StyleDialogButton(SkinButton& button, AuxiliaryDesign design);

}  // namespace vantor
