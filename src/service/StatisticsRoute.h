#pragma once

#include "HttpExchange.h"
#include "ServiceStore.h"
#include "ServiceWire.h"

namespace vantor::service {

// The statistics endpoint: the totals, a start, a like, a game report.
HttpReply StatisticsReply(const online::Fields& fields, ServiceStore& store);

}  // namespace vantor::service
