#pragma once

#include <string>
#include <string_view>

#include "AccountWire.h"

namespace vantor::online {

inline constexpr int AccountCycleLength = 20;

// The record saved before an account game starts: the game counts as played
// with a provisional result of -400, and the cycle is sent as empty, so that
// a game left unfinished ends the current cycle and keeps its -400.
GameRecord ProvisionalRecord(const GameRecord& read);

struct FinishedRecord {
  GameRecord Record;
  long long CycleScore = 0;  // the cycle's score with this game
  bool CycleCompleted = false;
};

// The record after the game: `provisional` as read back from the service,
// `before` the record as it was before the game began (its cycle), `result`
// the game's result. The real result replaces the provisional -400.
FinishedRecord FinalRecord(const GameRecord& provisional, const GameRecord& before, int result);

// The password in the local user file: a reversible disguise so that it does
// not stand there in plain text, no protection (the file is its owner's only).
std::string EncipherPassword(std::string_view password);
// Nothing readable gives an empty password; a space, "#" or "$", which would
// break a request, becomes "-".
std::string DecipherPassword(std::string_view enciphered);

}  // namespace vantor::online
