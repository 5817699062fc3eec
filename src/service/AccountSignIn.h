#pragma once

#include <optional>
#include <string>

#include "AccountStore.h"
#include "HttpExchange.h"
#include "RequestContext.h"

namespace vantor::service {

struct SignIn {
  std::optional<Account> Signed;  // the account when the password is right
  HttpReply Refusal;              // otherwise: 403, or 429 after too many failures
};

// Checks the password against the account's hash. While the nick or the
// address has failed too often lately, nothing is checked at all.
SignIn SignedIn(const std::string& nick, const std::string& password, RequestContext& context);

}  // namespace vantor::service
