#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

namespace vantor {

class DialogHeader;
class SkinButton;

// The online windows' common dress: the palette of the chosen dialog design
// and a header with the title across the top. Gives the header; the window's
// content starts below it.
DialogHeader* DressOnlineDialog(QDialog& dialog, int width, const QString& title,
                                const QString& pictureName);
// A label for a caption or a value at (x, y).
QLabel* PlacedLabel(QWidget* parent, const QString& text, int x, int y, int width,
                    const char* name = nullptr);
SkinButton* PlacedButton(QWidget* parent, const QString& text, int x, int y, int width,
                         const char* name);

}  // namespace vantor
