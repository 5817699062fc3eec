#include "ChatRequests.h"

#include "ChatWire.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"
#include "WorldListRequests.h"

namespace vantor::online {

std::optional<std::vector<WorldRecord>> FetchChat() { return FetchWorldList(ChatList); }

std::optional<long long> SendChatLine(const ChatLine& line) {
  const auto newest = FetchChat();
  if (!newest) return std::nullopt;
  ResultPost post{
      ChatList, line.Nick, line.City, line.Country, static_cast<int>(NewestMessage(*newest) + 1),
      line.Sex};
  post.R9 = line.Stamp;
  post.R10 = CleanChatText(line.Text);
  return SendResult(post);
}

void FetchNewestMessage(std::function<void(std::optional<long long>)> done) {
  ExchangeInBackground({CurrentOnline().Endpoints.WorldList, WorldListRequest(ChatList)},
                       [done = std::move(done)](const Reply& reply) {
                         if (!reply) return done(std::nullopt);
                         const auto messages = ReadWorldRecords(*reply);
                         if (!messages) return done(std::nullopt);
                         done(NewestMessage(*messages));
                       });
}

void FetchNewsNumber(std::function<void(std::optional<long long>)> done) {
  DownloadInBackground(CurrentOnline().Endpoints.News,
                       [done = std::move(done)](const Reply& reply) {
                         if (!reply) return done(std::nullopt);
                         done(NewsNumber(*reply));
                       });
}

}  // namespace vantor::online
