#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "ClubLines.h"

namespace vantor {

// What the start-up check found in a club file.
struct ClubCheck {
  bool Usable = false;    // false: the program must not go on
  bool Writable = false;  // false: the file is never rewritten in this run
  QString Message;        // for a box: the error when not usable, else a warning or empty
  bool StartInRussian = false;
  std::string StartCountMarker;

  bool SendsStartCount() const { return StartCountMarker != "idd"; }
};

// What storing a profile came to.
struct ClubStore {
  QString Message;  // the disk error for a box, empty when written
  int Place = 0;    // the elite club place reached at a cycle end, 0 for none
};

// "Vantor.clb" (games against the computer) or "Vantor.net" (LAN games). The
// program never creates one; it refuses a file that is missing or has been
// altered by hand, and every rewrite seals it with fresh sums.
class ClubFile {
 public:
  explicit ClubFile(QString path);

  const QString& Path() const { return path_; }
  bool Writable() const { return writable_; }

  // At start-up. A file the program may not replace (read-only, or in a
  // read-only folder) is marked never to be rewritten while the program runs.
  ClubCheck VerifyClubFile();

  // The lines, when the file is whole and unaltered.
  std::optional<ClubLines> Read() const;
  // The profile in `slot` (1..5); nothing for an empty slot or an unreadable file.
  std::optional<ClubProfile> Profile(int slot) const;
  // The profile with this name; nothing when the club has none (a new player).
  std::optional<ClubProfile> Profile(const QString& name) const;

  // Removes the profile with this name; a new player has none.
  QString DeleteProfile(const QString& name);
  // Takes out the profile of the same name and stores it again with the game
  // counted in it: into the elite club at a cycle end, then among the
  // profiles by rating. One write, so that a failed one cannot lose the
  // profile half-way.
  ClubStore ReplaceProfile(const ClubProfile& profile, bool cycleEnd);

 private:
  // Changes the file as it is now and writes it, under the file's lock: a
  // second copy of the game in the same folder may have changed it since it
  // was read, moving the player to another slot, so he is always found by name.
  QString Change(const std::function<void(ClubLines&)>& change);

  QString path_;
  bool writable_ = true;
};

}  // namespace vantor
