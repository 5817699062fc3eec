#pragma once

#include <string>

#include "Table.h"

namespace vantor {

// Digits typed while the chat button has the focus: a fixed access number
// turns the open display of the hands of seats 1 and 2 on or off. It is a
// tool for looking at the computer players, so it never works at a table
// with other people.
class HiddenHandsToggle {
 public:
  // The chat button gained or lost the focus.
  void FocusChanged() { typed_.clear(); }
  // Returns true when the digit completed the access number and switched the display.
  bool Digit(char digit, const TableSeating& seating);
  bool HandsShown(const TableSeating& seating) const { return shown_ && AgainstComputer(seating); }

 private:
  std::string typed_;
  bool shown_ = false;
};

}  // namespace vantor
