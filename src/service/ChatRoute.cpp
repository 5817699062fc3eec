#include "ChatRoute.h"

#include <QString>
#include <algorithm>

#include "AccountRules.h"
#include "FieldRequest.h"
#include "NameCheck.h"
#include "ReplyText.h"
#include "SettingsFile.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

using Values = std::vector<std::string>;

constexpr int ShownMessages = 10;

HttpReply Latest(const Values& v, RequestContext& context) {
  if (v[0] != std::to_string(online::ChatList)) return Refused();
  return ListReply(context.Store.LatestChat(ShownMessages), online::ChatList);
}

// gid, nick, city, country, score, R7, R8, R9, R10: the number the game
// proposes is only checked; the service gives the next one.
HttpReply Send(const Values& v, RequestContext& context) {
  if (v[0] != std::to_string(online::ChatList) || !online::IsValidName(v[1], online::NickLimit) ||
      !online::IsValidName(v[2], online::CityLimit) || !IsCountryCode(v[3]) ||
      !NumberIn(v[4], 0, 999999999) || !IsSexLetter(v[5]) || !IsSideValue(v[6]) ||
      !IsChatText(v[7], ChatStampLimit) || !IsChatText(v[8], ChatTextLimit))
    return Refused();
  const std::vector<std::string> senders = {
      "nick " + QString::fromStdString(v[1]).toLower().toStdString(), "address " + context.Address};
  if (!context.Limits.ChatLines.Take(senders, context.Now)) return Refused(429);
  const online::WorldRecord message{0, 0, v[1], v[3], v[2], v[5], v[6], v[7], v[8]};
  return NumberReply(context.Store.AddChatMessage(message));
}

const RequestOf<RequestContext> Requests[] = {
    {{"gid"}, Latest},
    {{"gid", "nick", "city", "country", "score", "R7", "R8", "R9", "R10"}, Send},
};

}  // namespace

bool IsChatRequest(const online::Fields& fields) {
  return std::any_of(fields.begin(), fields.end(), [](const online::Field& field) {
    return field.Name == "gid" && field.Value == std::to_string(online::ChatList);
  });
}

HttpReply ChatReply(const online::Fields& fields, RequestContext& context) {
  return DispatchTo<RequestContext>(Requests, fields, context);
}

}  // namespace vantor::service
