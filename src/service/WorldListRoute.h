#pragma once

#include "HttpExchange.h"
#include "ServiceStore.h"
#include "ServiceWire.h"

namespace vantor::service {

// The world-list endpoint: a list's top ten, its size, a player's own
// results, and posting a result. The fields tell the requests apart.
HttpReply WorldListReply(const online::Fields& fields, ServiceStore& store);

}  // namespace vantor::service
