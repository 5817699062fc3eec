#include "HiddenHandsToggle.h"

#include <string_view>

namespace vantor {
namespace {

constexpr std::string_view AccessNumber = "40517";

}  // namespace

bool HiddenHandsToggle::Digit(char digit, const TableSeating& seating) {
  if (!AgainstComputer(seating) || digit < '0' || digit > '9') {
    typed_.clear();
    return false;
  }
  typed_ += digit;
  if (typed_ != AccessNumber) return false;
  typed_.clear();
  shown_ = !shown_;
  return true;
}

}  // namespace vantor
