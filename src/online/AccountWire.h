#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ServiceWire.h"

namespace vantor::online {

// The service tells two read requests apart by marker fields whose wire names carry no
// meaning of their own; every installed game sends them, so they cannot change.
inline constexpr char ReadAccountMarker[] = "label0";
inline constexpr char AccountCountMarker[] = "label1";

inline constexpr int ProfileFieldCount = 14;
// The public profile in the order it is read back: the two names, about,
// telephone, e-mail, Skype, web site and the seven social networks.
using Profile = std::array<std::string, ProfileFieldCount>;

// A club account as the service keeps it; the password travels with every
// request that needs it and is never read back.
struct AccountUser {
  std::string Nick, Password;
  std::string City = NoValue, Country1 = NoValue, Country2 = NoValue;
  char Sex = 'M';
  std::string EMail = NoValue;
  std::string DateR = "00.00.0000";  // the day the account was made
  std::string R01 = NoValue, R02 = NoValue, R03 = NoValue;
  long long R04 = 0, R05 = 0, R06 = 0;
};

// The account's record of this game's rated games.
struct GameRecord {
  long long Kon = 0;  // games played
  long long Best = 0;
  double Rating = 0;
  long long Sessions = 0;  // completed cycles
  long long KonL = 0;      // games of the current cycle
  long long Score = 0;     // score of the current cycle
  long long R1 = 0;
  std::string R2 = NoValue;
  bool operator==(const GameRecord&) const = default;
};

// One line of the account rating top ten.
struct RatedPlayer {
  std::string Nick, City, Country;
  char Sex = 'M';
  double Rating = 0;
  bool operator==(const RatedPlayer&) const = default;
};

enum class RegisterOutcome { Created, NickTaken, Failed };

WireRequest RegisterRequest(const AccountUser& user);
WireRequest ReadAccountRequest(const std::string& nick, const std::string& password);
WireRequest ReadProfileRequest(const std::string& nick);
WireRequest SaveProfileRequest(const std::string& nick, const std::string& password,
                               const Profile& profile);
WireRequest ReadRecordRequest(const std::string& nick, const std::string& password);
WireRequest SaveRecordRequest(const std::string& nick, const std::string& password,
                              const GameRecord& record);
WireRequest TopRatedRequest();
WireRequest RatingPlaceRequest(double rating);
WireRequest AccountCountRequest();

RegisterOutcome ReadRegisterOutcome(std::string_view reply);
// The reply's values over the known ones: everything but the nick and the
// password; nothing when a number is not one.
std::optional<AccountUser> ReadAccountReply(std::string_view reply, AccountUser known);
// "~" between the values; a shorter reply fills the first fields.
Profile ReadProfileReply(std::string_view reply);
std::optional<GameRecord> ReadGameRecord(std::string_view reply);
std::optional<std::vector<RatedPlayer>> ReadRatedPlayers(std::string_view reply);

}  // namespace vantor::online
