#pragma once

#include <span>

namespace vantor::sim {

// Plays whole games with four computer seats through the real phase machine.
int RunGames(std::span<char*> args);
// Duplicate games between two partnerships of chosen levels.
int RunMatch(std::span<char*> args);
// Scores one hand given as JSON on standard input.
int RunScore(std::span<char*> args);
// The computer's bid for one seat's hand given as JSON on standard input.
int RunBid(std::span<char*> args);
// The computer's card for one seat in a trick given as JSON on standard input.
int RunPlay(std::span<char*> args);
// What the holiday calendar shows on a given day, as one JSON line.
int RunCalendar(std::span<char*> args);

}  // namespace vantor::sim
