#pragma once

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "AuxiliaryDesign.h"

namespace vantor {

// The header across the top of a dialog, in the chosen design:
// concise — the dialog's drawn header picture ("Options" + language suffix);
// aristocratic — the frame "GCap300" with the title in capitals, yellow;
// ribbons — the ribbon "GLenta280x090" with the dialog's own ribbon
// ("GFormOpt" + suffix); purple — the turning icon "GIcon48Opt" and the title.
// The pictures come from the graphics pack; without it the title is written
// on a plain band instead.
class DialogHeader : public QWidget {
 public:
  // pictureName: the header picture's base ("Options"); ribbonName: the
  // ribbon's base ("GFormOpt").
  DialogHeader(QWidget* dialog, QString pictureName, QString ribbonName);

  void SetTitle(const QString& title);
  // Loads the design's pictures and takes its height; the width stays.
  void ApplyDesign(AuxiliaryDesign design);
  AuxiliaryDesign Design() const { return design_; }
  bool HasPicture() const { return !picture_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Stands in for the pack's pictures when the pack is missing.
  void PaintPlainBand(QPainter& painter);
  void PaintTitle(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                  const QColor& colour);

  QString pictureName_;
  QString ribbonName_;
  QString title_;
  AuxiliaryDesign design_ = AuxiliaryDesign::Aristocratic;
  QImage picture_;  // the design's main picture
  QImage ribbon_;   // the dialog's own ribbon (ribbons design)
  QImage icons_;    // ten frames of 48 x 48 side by side (purple design)
  int frame_ = 0;
  QTimer turn_;
};

}  // namespace vantor
