#pragma once

#include <span>

namespace vantor::sim {

// Plays whole games with four computer seats through the real phase machine.
int RunGames(std::span<char*> args);
// Scores one hand given as JSON on standard input.
int RunScore(std::span<char*> args);

}  // namespace vantor::sim
