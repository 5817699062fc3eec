#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vantor::service {

using Moment = std::chrono::steady_clock::time_point;

// At most `most` events per key within a sliding window, kept in memory:
// failed logins per nick and per address, chat lines per nick and address.
class EventLimit {
 public:
  EventLimit(int most, std::chrono::seconds window) : most_(most), window_(window) {}

  // Whether every key may have one more event now.
  bool Allows(const std::vector<std::string>& keys, Moment now);
  void Record(const std::vector<std::string>& keys, Moment now);
  // Allows and Record at once, so two requests at the same moment cannot
  // both pass.
  bool Take(const std::vector<std::string>& keys, Moment now);

 private:
  bool AllowsLocked(const std::vector<std::string>& keys, Moment now);
  void RecordLocked(const std::vector<std::string>& keys, Moment now);

  int most_;
  std::chrono::seconds window_;
  std::mutex mutex_;
  std::map<std::string, std::deque<Moment>> events_;
};

// The limits the service keeps between requests.
struct RequestLimits {
  // A few guesses a minute: enough for typing mistakes, far too few to
  // guess a password. An address may be shared by a whole club.
  EventLimit FailedLoginsByNick{5, std::chrono::seconds(60)};
  EventLimit FailedLoginsByAddress{20, std::chrono::seconds(60)};
  EventLimit ChatLines{1, std::chrono::seconds(15)};
};

}  // namespace vantor::service
