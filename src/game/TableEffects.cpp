#include "TableEffects.h"

#include <chrono>

namespace vantor {

std::uint32_t TableEffects::ShuffleSeed() {
  return static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace vantor
