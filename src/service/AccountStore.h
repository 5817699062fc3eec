#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "WorldListWire.h"

namespace vantor::service {

inline constexpr int ProfileFieldCount = 14;
// The public profile in the order the game reads it back: names, about,
// telephone, e-mail, Skype, web site and the eight social networks.
using Profile = std::array<std::string, ProfileFieldCount>;

// The account's record of this game's rated games.
struct GameRecord {
  long long Kon = 0;  // games played
  long long Best = 0;
  double Rating = 0;
  long long Sessions = 0;  // completed cycles
  long long KonL = 0;      // games of the current cycle
  long long Score = 0;     // score of the current cycle
  long long R1 = 0;
  std::string R2 = "#";
};

struct Account {
  std::string Nick;
  std::string PasswordHash;  // Argon2id; the password itself is never kept
  std::string City, Country1, Country2, Sex, EMail, DateR, R01, R02, R03;
  long long R04 = 0, R05 = 0, R06 = 0;
  Profile Info;
  GameRecord Record;
};

struct RatedAccount {
  std::string Nick, City, Country, Sex;
  double Rating = 0;
};

// The club accounts and the chat. Nicks are one account whatever their
// letter case. Every call may throw StoreError.
class AccountStore {
 public:
  virtual ~AccountStore() = default;

  // False when the nick is taken.
  virtual bool AddAccount(const Account& account) = 0;
  virtual std::optional<Account> FindAccount(const std::string& nick) = 0;
  virtual long long AccountCount() = 0;
  virtual void SaveProfile(const std::string& nick, const Profile& profile) = 0;
  virtual void SaveRecord(const std::string& nick, const GameRecord& record) = 0;
  // Accounts that played, best rating first.
  virtual std::vector<RatedAccount> TopRated(int count) = 0;
  // 1 + the accounts that played with a better rating.
  virtual long long RatingPlace(double rating) = 0;

  // Stores a message under the highest number plus one, which no other
  // message gets, and gives that number (the message's `Score`).
  virtual long long AddChatMessage(const online::WorldRecord& message) = 0;
  // The newest messages, newest first.
  virtual std::vector<online::WorldRecord> LatestChat(int count) = 0;
};

}  // namespace vantor::service
