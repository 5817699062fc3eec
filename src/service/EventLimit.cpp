#include "EventLimit.h"

namespace vantor::service {
namespace {

// Past this many keys, keys whose events have all expired are forgotten.
constexpr std::size_t KeysBeforeSweep = 10000;

}  // namespace

bool EventLimit::Allows(const std::vector<std::string>& keys, Moment now) {
  const std::lock_guard lock(mutex_);
  return AllowsLocked(keys, now);
}

void EventLimit::Record(const std::vector<std::string>& keys, Moment now) {
  const std::lock_guard lock(mutex_);
  RecordLocked(keys, now);
}

bool EventLimit::Take(const std::vector<std::string>& keys, Moment now) {
  const std::lock_guard lock(mutex_);
  if (!AllowsLocked(keys, now)) return false;
  RecordLocked(keys, now);
  return true;
}

bool EventLimit::AllowsLocked(const std::vector<std::string>& keys, Moment now) {
  for (const std::string& key : keys) {
    auto found = events_.find(key);
    if (found == events_.end()) continue;
    std::deque<Moment>& times = found->second;
    while (!times.empty() && now - times.front() >= window_) times.pop_front();
    if (static_cast<int>(times.size()) >= most_) return false;
  }
  return true;
}

void EventLimit::RecordLocked(const std::vector<std::string>& keys, Moment now) {
  if (events_.size() > KeysBeforeSweep) {
    std::erase_if(events_, [&](const auto& entry) {
      return entry.second.empty() || now - entry.second.back() >= window_;
    });
  }
  for (const std::string& key : keys) events_[key].push_back(now);
}

}  // namespace vantor::service
