#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <utility>

#include "ClubLines.h"
#include "RecordFolder.h"

namespace vantor::testing_support {

// A sealed club file: the given profiles in slots 1.. and the elite club
// members (name, score) in places 1..10, the rest filled in.
ClubLines SealedClub(std::initializer_list<ClubProfile> profiles,
                     std::initializer_list<std::pair<std::string, int>> members = {});

ClubProfile Profile(const QString& name, double rating, int games = 1, int cycleScore = 0,
                    const QString& password = "pw");

// The file's bytes, CR LF after every line.
QByteArray FileBytes(const ClubLines& lines);

// A program folder as installed: both club files sealed, the computer's
// with these profiles.
class ClubFolder : public RecordFolder {
 public:
  explicit ClubFolder(std::initializer_list<ClubProfile> profiles = {});
};

}  // namespace vantor::testing_support
