// Feeds the service's core with any request at all and checks that only
// checked values ever reach the store, and that every reply is one the game
// can read: a success or a refusal, never anything else.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "AccountRules.h"
#include "NameCheck.h"
#include "ServiceCore.h"
#include "SettingsFile.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireName(const std::string& text, int limit) { Require(online::IsValidName(text, limit)); }

// Answers like an empty store and aborts on any value the core should have refused.
class CheckingStore : public ServiceStore {
 public:
  long long AddResult(const online::WorldRecord& r, int list) override {
    Require(IsResultList(list));
    RequireName(r.Nick, online::NickLimit);
    RequireName(r.City, online::CityLimit);
    Require(IsCountryCode(r.Country));
    Require(IsSexLetter(r.R07));
    Require(r.Score >= -ScoreLimit && r.Score <= ScoreLimit);
    Require(IsSideValue(r.R08) && IsSideValue(r.R09) && IsSideValue(r.R10));
    return 1;
  }
  std::vector<online::WorldRecord> TopResults(int list, int) override {
    Require(IsResultList(list));
    return {};
  }
  long long ResultCount(int list) override {
    Require(IsResultList(list));
    return 0;
  }
  std::vector<online::WorldRecord> ResultsOf(int list, const std::string& nick,
                                             const std::string& city, int) override {
    Require(IsResultList(list));
    RequireName(nick, online::NickLimit);
    RequireName(city, online::CityLimit);
    return {};
  }
  online::StatTotals Totals(int gid) override {
    Require(IsStatisticsGame(gid));
    return {};
  }
  void CountStart(int gid, bool) override { Require(IsStatisticsGame(gid)); }
  void CountLike(int gid, const std::string& nick) override {
    Require(IsStatisticsGame(gid));
    RequireName(nick, online::NickLimit);
  }
  void AddGameCounters(int gid, const online::GameCounters& counters) override {
    Require(IsStatisticsGame(gid));
    for (const int count : counters) Require(count >= 0 && count <= CounterLimit);
  }

  bool AddAccount(const Account& a) override {
    RequireName(a.Nick, online::NickLimit);
    RequireName(a.City, online::CityLimit);
    Require(IsCountryCode(a.Country1) && IsCountryCode(a.Country2) && IsSexLetter(a.Sex));
    Require(IsEMail(a.EMail) && IsDate(a.DateR));
    Require(a.PasswordHash.starts_with("$argon2id$"));
    return true;
  }
  std::optional<Account> FindAccount(const std::string& nick) override {
    RequireName(nick, online::NickLimit);
    return std::nullopt;
  }
  long long AccountCount() override { return 0; }
  void SaveProfile(const std::string& nick, const Profile& profile) override {
    RequireName(nick, online::NickLimit);
    for (const std::string& field : profile) Require(IsProfileField(field));
  }
  void SaveRecord(const std::string& nick, const GameRecord& record) override {
    RequireName(nick, online::NickLimit);
    Require(IsPossibleRecord(record));
  }
  std::vector<RatedAccount> TopRated(int) override { return {}; }
  long long RatingPlace(double rating) override {
    Require(std::abs(rating) <= RatingLimit);
    return 1;
  }
  long long AddChatMessage(const online::WorldRecord& m) override {
    RequireName(m.Nick, online::NickLimit);
    RequireName(m.City, online::CityLimit);
    Require(IsCountryCode(m.Country) && IsSexLetter(m.R07));
    Require(IsChatText(m.R09, ChatStampLimit) && IsChatText(m.R10, ChatTextLimit));
    return 1;
  }
  std::vector<online::WorldRecord> LatestChat(int) override { return {}; }
};

constexpr const char* Paths[] = {"/worldlist", "/stat", "/config.txt",
                                 "/downloads/progr/cards/QelCards06A.dll", "/account"};

}  // namespace
}  // namespace vantor::service

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor::service;
  FuzzedDataProvider input(data, size);
  static CheckingStore store;
  static const ServiceCore core(store, {"/nonexistent-data", "/nonexistent-packs"});
  const bool post = input.ConsumeBool();
  const std::string path = input.ConsumeBool() ? std::string(input.PickValueInArray(Paths))
                                               : input.ConsumeRandomLengthString(64);
  const HttpReply reply =
      core.Handle({post ? "POST" : "GET", path, input.ConsumeRemainingBytesAsString()});
  Require(reply.Status == 200 || reply.Status == 400 || reply.Status == 404 || reply.Status == 405);
  Require(reply.Status == 200 || reply.Body == "no#");
  return 0;
}
