#include "OnlineDialogLook.h"

#include <QDialog>
#include <QLabel>

#include "AuxiliaryDesign.h"
#include "DialogHeader.h"
#include "SkinButton.h"

namespace vantor {
namespace {

constexpr int RowHeight = 22;
constexpr int ButtonHeight = 30;

}  // namespace

DialogHeader* DressOnlineDialog(QDialog& dialog, int width, const QString& title,
                                const QString& pictureName) {
  dialog.setWindowTitle(title);
  const AuxiliaryDesign design = CurrentAuxiliaryDesign();
  dialog.setAutoFillBackground(true);
  QPalette colours = dialog.palette();
  colours.setColor(QPalette::Window, DialogBackground(design));
  colours.setColor(QPalette::WindowText, DialogTextColour(design));
  dialog.setPalette(colours);
  auto* header = new DialogHeader(&dialog, pictureName, "GForm" + pictureName);
  header->setGeometry(5, 5, width - 10, HeaderHeight(design));
  header->SetTitle(title);
  header->ApplyDesign(design);
  return header;
}

QLabel* PlacedLabel(QWidget* parent, const QString& text, int x, int y, int width,
                    const char* name) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(name);
  label->setGeometry(x, y, width, RowHeight);
  return label;
}

SkinButton* PlacedButton(QWidget* parent, const QString& text, int x, int y, int width,
                         const char* name) {
  auto* button = new SkinButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, y, width, ButtonHeight);
  return button;
}

}  // namespace vantor
