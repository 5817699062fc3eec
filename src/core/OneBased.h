#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace vantor {

// A fixed array indexed from 1, so that seats, hand slots and trick positions
// read in code exactly as players count them ("seat 1", "slot 13").
template <typename T, std::size_t N>
class OneBased {
 public:
  constexpr T& operator[](int i) {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= 1 && static_cast<std::size_t>(i) <= N);
    return items_[static_cast<std::size_t>(i - 1)];
  }
  constexpr void fill(const T& value) { items_.fill(value); }
  static constexpr int size() { return static_cast<int>(N); }
  constexpr auto begin() { return items_.begin(); }
  constexpr auto end() { return items_.end(); }
  constexpr auto begin() const { return items_.begin(); }
  constexpr auto end() const { return items_.end(); }
  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

 private:
  std::array<T, N> items_{};
};

}  // namespace vantor
