#pragma once

namespace vantor {

// 1 left, 2 top (the person's partner), 3 right, 4 bottom (the person).
// Bidding and play go 1 -> 2 -> 3 -> 4 -> 1.
using SeatIndex = int;
inline constexpr int SeatCount = 4;

constexpr SeatIndex NextSeat(SeatIndex seat) { return seat % SeatCount + 1; }
constexpr SeatIndex Partner(SeatIndex seat) { return (seat + 1) % SeatCount + 1; }

// Partnership 1 is seats 1 and 3, partnership 2 is seats 2 and 4 (the person's own).
constexpr int PartnershipOf(SeatIndex seat) { return seat % 2 == 1 ? 1 : 2; }

}  // namespace vantor
