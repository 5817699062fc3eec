#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vantor {

// The labels of every block and rule that applied to one card decision, in
// order, closed by "  :  ": for people reading how a card was chosen.
class DecisionTrace {
 public:
  void Append(std::string_view label) { text_ += label; }
  std::string Finish() {
    text_ += "  :  ";
    return std::move(text_);
  }

 private:
  std::string text_;
};

}  // namespace vantor
