#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "AccountWire.h"
#include "WorldListWire.h"

namespace vantor::service {

using online::ProfileFieldCount;
using Profile = online::Profile;
using GameRecord = online::GameRecord;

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
