#pragma once

#include <QFont>
#include <QString>

namespace vantor::testing_support {

// How a text comes out in a font as the player sees it: how many fonts its
// glyphs are taken from (a font that lacks a letter borrows it from another,
// at another size and baseline) and how wide it is.
struct DrawnText {
  int Fonts = 0;
  double Width = 0;
};

DrawnText LayOut(const QString& text, const QFont& font);

}  // namespace vantor::testing_support
