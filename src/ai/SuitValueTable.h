#pragma once

#include "TableState.h"

namespace vantor {

// Expected tricks of one suit of a hand: as trumps, and as a side suit.
struct SuitValue {
  double TrumpValue = 0;
  double SideValue = 0;
};

// Which of ace, king, queen and jack a suit holds, one bit each.
namespace Honour {
inline constexpr int Ace = 8;
inline constexpr int King = 4;
inline constexpr int Queen = 2;
inline constexpr int Jack = 1;
}  // namespace Honour

inline constexpr int HonourSets = 16;
inline constexpr int MaxLowCount = 9;  // the two to the ten

// The table's entry for an honour set and the number of cards two to ten.
SuitValue SuitValueOf(int honourSet, int lowCount);

// Values the suit of the hand from slots 1..13.
SuitValue EvaluateSuit(const HandRow& hand, unsigned char suitChar);

}  // namespace vantor
