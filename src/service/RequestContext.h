#pragma once

#include <string>

#include "EventLimit.h"
#include "ServiceStore.h"

namespace vantor::service {

// What a request works with beyond its fields: the store, the limits kept
// between requests, who asks and when, and the data folder.
struct RequestContext {
  ServiceStore& Store;
  RequestLimits& Limits;
  std::string Address;
  Moment Now;
  std::string DataFolder;
};

}  // namespace vantor::service
