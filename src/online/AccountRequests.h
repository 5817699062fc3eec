#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AccountWire.h"

namespace vantor::online {

// Each waits for its reply (at most the time-out); nothing means failure.
// A wrong nick or password is a refusal by its HTTP status, so a reply is
// never judged by letters that a city or an e-mail may well contain.
RegisterOutcome RegisterAccount(const AccountUser& user);
std::optional<AccountUser> ReadAccount(const std::string& nick, const std::string& password);
void ReadAccountInBackground(const std::string& nick, const std::string& password,
                             std::function<void(const std::optional<AccountUser>&)> done);
std::optional<Profile> ReadProfile(const std::string& nick);
bool SaveProfile(const std::string& nick, const std::string& password, const Profile& profile);
std::optional<GameRecord> ReadRecord(const std::string& nick, const std::string& password);
void ReadRecordInBackground(const std::string& nick, const std::string& password,
                            std::function<void(const std::optional<GameRecord>&)> done);
bool SaveRecord(const std::string& nick, const std::string& password, const GameRecord& record);
std::optional<std::vector<RatedPlayer>> FetchTopRated();
std::optional<long long> FetchRatingPlace(double rating);
std::optional<long long> FetchAccountCount();
// A JPEG of at most 200 KB; the service keeps it under the nick.
bool UploadPhoto(const std::string& nick, const std::string& password, const std::string& jpeg);
// The photo's bytes; nothing while the account has none.
std::optional<std::string> FetchPhoto(const std::string& nick);

}  // namespace vantor::online
