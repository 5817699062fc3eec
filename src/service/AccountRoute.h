#pragma once

#include "HttpExchange.h"
#include "RequestContext.h"
#include "ServiceWire.h"

namespace vantor::service {

// The account endpoint: register, read the account, read and save the
// profile, read and save the game record, the rating top ten, the place of
// a rating and the account count. Every request that carries a nick and a
// password is checked against the account's hash first.
HttpReply AccountReply(const online::Fields& fields, RequestContext& context);

}  // namespace vantor::service
