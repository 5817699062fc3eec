#include "AccountRequests.h"

#include <QUrl>

#include "ReplyReaders.h"
#include "ServiceEndpoints.h"
#include "ServiceRequest.h"

namespace vantor::online {
namespace {

ServiceRequest ToAccount(WireRequest wire) {
  return {CurrentOnline().Endpoints.Account, std::move(wire)};
}

Reply Ask(WireRequest wire) { return Exchange(ToAccount(std::move(wire))); }

std::optional<long long> NumberOf(const Reply& reply) {
  if (!reply) return std::nullopt;
  return ReadNumber(*reply);
}

std::optional<AccountUser> AccountOf(const Reply& reply, const std::string& nick,
                                     const std::string& password) {
  if (!reply) return std::nullopt;
  AccountUser known;
  known.Nick = nick;
  known.Password = password;
  return ReadAccountReply(*reply, known);
}

std::optional<GameRecord> RecordOf(const Reply& reply) {
  if (!reply) return std::nullopt;
  return ReadGameRecord(*reply);
}

}  // namespace

RegisterOutcome RegisterAccount(const AccountUser& user) {
  const Reply reply = Ask(RegisterRequest(user));
  return reply ? ReadRegisterOutcome(*reply) : RegisterOutcome::Failed;
}

std::optional<AccountUser> ReadAccount(const std::string& nick, const std::string& password) {
  return AccountOf(Ask(ReadAccountRequest(nick, password)), nick, password);
}

void ReadAccountInBackground(const std::string& nick, const std::string& password,
                             std::function<void(const std::optional<AccountUser>&)> done) {
  ExchangeInBackground(ToAccount(ReadAccountRequest(nick, password)),
                       [nick, password, done = std::move(done)](const Reply& reply) {
                         done(AccountOf(reply, nick, password));
                       });
}

std::optional<Profile> ReadProfile(const std::string& nick) {
  const Reply reply = Ask(ReadProfileRequest(nick));
  if (!reply) return std::nullopt;
  return ReadProfileReply(*reply);
}

bool SaveProfile(const std::string& nick, const std::string& password, const Profile& profile) {
  const Reply reply = Ask(SaveProfileRequest(nick, password, profile));
  return reply && ReadStatus(*reply);
}

std::optional<GameRecord> ReadRecord(const std::string& nick, const std::string& password) {
  return RecordOf(Ask(ReadRecordRequest(nick, password)));
}

void ReadRecordInBackground(const std::string& nick, const std::string& password,
                            std::function<void(const std::optional<GameRecord>&)> done) {
  ExchangeInBackground(ToAccount(ReadRecordRequest(nick, password)),
                       [done = std::move(done)](const Reply& reply) { done(RecordOf(reply)); });
}

bool SaveRecord(const std::string& nick, const std::string& password, const GameRecord& record) {
  const Reply reply = Ask(SaveRecordRequest(nick, password, record));
  return reply && HasMarker(*reply, "ok");
}

std::optional<std::vector<RatedPlayer>> FetchTopRated() {
  const Reply reply = Ask(TopRatedRequest());
  if (!reply) return std::nullopt;
  return ReadRatedPlayers(*reply);
}

std::optional<long long> FetchRatingPlace(double rating) {
  return NumberOf(Ask(RatingPlaceRequest(rating)));
}

std::optional<long long> FetchAccountCount() { return NumberOf(Ask(AccountCountRequest())); }

bool UploadPhoto(const std::string& nick, const std::string& password, const std::string& jpeg) {
  const Reply reply = PostParts(CurrentOnline().Endpoints.Account,
                                {{"nick", nick}, {"pw", password}, {"photo", jpeg}});
  return reply && ReadStatus(*reply);
}

std::optional<std::string> FetchPhoto(const std::string& nick) {
  const QString name = QString::fromStdString(nick) + ".jpg";
  return Download(CurrentOnline().Endpoints.Photos + QUrl::toPercentEncoding(name));
}

}  // namespace vantor::online
