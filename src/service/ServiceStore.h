#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "AccountStore.h"
#include "StatisticsWire.h"
#include "WorldListWire.h"

namespace vantor::service {

// A store that cannot answer (lost connection, full disk): the request is
// refused and nothing is half-written.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Everything the service keeps. Every call may throw StoreError. Places
// count among all results of a list, higher score first, the earlier of
// equal scores first.
class ServiceStore : public AccountStore {
 public:
  // Stores the result and gives the place it earned.
  virtual long long AddResult(const online::WorldRecord& result, int list) = 0;
  virtual std::vector<online::WorldRecord> TopResults(int list, int count) = 0;
  virtual long long ResultCount(int list) = 0;
  // That nick and city's results, best first, each with its place.
  virtual std::vector<online::WorldRecord> ResultsOf(int list, const std::string& nick,
                                                     const std::string& city, int count) = 0;

  virtual online::StatTotals Totals(int gid) = 0;
  virtual void CountStart(int gid, bool unique) = 0;
  virtual void CountLike(int gid, const std::string& nick) = 0;
  virtual void AddGameCounters(int gid, const online::GameCounters& counters) = 0;
};

}  // namespace vantor::service
