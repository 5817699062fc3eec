#pragma once

#include "ClubFile.h"

namespace vantor {

// The club file of the mode: "Vantor.net" for LAN games, "Vantor.clb"
// otherwise. One object per file for the whole run, so that a file found
// not writable at start-up is never rewritten until the program ends.
ClubFile& ClubFileFor(bool lanMode);

// The start-up check of both club files. A missing or altered file is
// reported and the program must end (false); a file the program may not
// rewrite is reported and used as it is. The computer club file may ask for
// a Russian start, which sets the language and the setting.
bool VerifyClubFiles();

}  // namespace vantor
