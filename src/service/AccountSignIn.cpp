#include "AccountSignIn.h"

#include <QString>

#include "NameCheck.h"
#include "PasswordHash.h"

namespace vantor::service {
namespace {

// Checking a password costs real memory and time: a longer one is no password.
constexpr std::size_t LongestPasswordBytes = 64;

}  // namespace

SignIn SignedIn(const std::string& nick, const std::string& password, RequestContext& context) {
  RequestLimits& limits = context.Limits;
  const std::vector<std::string> byNick = {QString::fromStdString(nick).toLower().toStdString()};
  const std::vector<std::string> byAddress = {context.Address};
  if (!limits.FailedLoginsByNick.Allows(byNick, context.Now) ||
      !limits.FailedLoginsByAddress.Allows(byAddress, context.Now))
    return {std::nullopt, Refused(429)};
  if (online::IsValidName(nick, online::NickLimit) && password.size() <= LongestPasswordBytes) {
    auto account = context.Store.FindAccount(nick);
    if (account && PasswordMatches(account->PasswordHash, password)) return {account, {}};
  }
  limits.FailedLoginsByNick.Record(byNick, context.Now);
  limits.FailedLoginsByAddress.Record(byAddress, context.Now);
  return {std::nullopt, Refused(403)};
}

}  // namespace vantor::service
