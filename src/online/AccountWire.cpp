#include "AccountWire.h"

#include "ReplyReaders.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

constexpr char RecordPrefix[] = "crdvan";
constexpr char Marker[] = "0";

Field Prefixed(const std::string& name, const std::string& value) {
  return {RecordPrefix + name, value};
}

// The wire names of the profile fields, in the order of `Profile`.
constexpr const char* ProfileNames[ProfileFieldCount] = {
    "namei", "name2", "about",    "telephone", "emailo",  "skype",      "website",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};

bool ReadCount(const RecordTokens& tokens, std::size_t i, long long& out) {
  if (i >= tokens.size()) return true;
  const auto value = ReadInteger(tokens[i]);
  if (value) out = *value;
  return value.has_value();
}

bool ReadRealToken(const RecordTokens& tokens, std::size_t i, double& out) {
  if (i >= tokens.size()) return true;
  const auto value = ReadReal(tokens[i]);
  if (value) out = *value;
  return value.has_value();
}

char FirstLetter(const RecordTokens& tokens, std::size_t i, char fallback) {
  return i < tokens.size() && !tokens[i].empty() ? tokens[i][0] : fallback;
}

}  // namespace

WireRequest RegisterRequest(const AccountUser& user) {
  return {{{"nick", user.Nick},
           {"pw", user.Password},
           {"city", user.City},
           {"country1", user.Country1},
           {"country2", user.Country2},
           {"sex", std::string(1, user.Sex)},
           {"email", user.EMail},
           {"dater", user.DateR},
           {"R01", user.R01},
           {"R02", user.R02},
           {"R03", user.R03},
           {"R04", std::to_string(user.R04)},
           {"R05", std::to_string(user.R05)},
           {"R06", std::to_string(user.R06)}},
          BodyStyle::Raw,
          ""};
}

WireRequest ReadAccountRequest(const std::string& nick, const std::string& password) {
  return {{{"nick", nick}, {"pw", password}, {ReadAccountMarker, Marker}}, BodyStyle::Form, ""};
}

WireRequest ReadProfileRequest(const std::string& nick) {
  return {{{"nick", nick}, {"labelinforead", Marker}}, BodyStyle::Form, ""};
}

// Sent as a form, not as raw text: profile texts are free and may hold "&",
// "=", "%" or "+", which a raw body would cut or change on the way.
WireRequest SaveProfileRequest(const std::string& nick, const std::string& password,
                               const Profile& profile) {
  WireRequest request{
      {{"nick", nick}, {"pw", password}, {"labelinfosave", Marker}}, BodyStyle::Form, ""};
  for (int i = 0; i < ProfileFieldCount; ++i) request.Body.push_back({ProfileNames[i], profile[i]});
  return request;
}

WireRequest ReadRecordRequest(const std::string& nick, const std::string& password) {
  return {{{"nick", nick}, {"pw", password}, Prefixed("best", Marker)}, BodyStyle::Form, ""};
}

WireRequest SaveRecordRequest(const std::string& nick, const std::string& password,
                              const GameRecord& record) {
  return {{{"nick", nick},
           {"pw", password},
           Prefixed("kon", std::to_string(record.Kon)),
           Prefixed("best", std::to_string(record.Best)),
           Prefixed("rating", WriteReal(record.Rating)),
           Prefixed("ses", std::to_string(record.Sessions)),
           Prefixed("konl", std::to_string(record.KonL)),
           Prefixed("score", std::to_string(record.Score)),
           Prefixed("R1", std::to_string(record.R1)),
           Prefixed("R2", record.R2)},
          BodyStyle::Raw,
          ""};
}

WireRequest TopRatedRequest() { return {{Prefixed("kon", Marker)}, BodyStyle::Form, ""}; }

WireRequest RatingPlaceRequest(double rating) {
  return {{Prefixed("rating", WriteReal(rating))}, BodyStyle::Raw, ""};
}

WireRequest AccountCountRequest() { return {{{AccountCountMarker, Marker}}, BodyStyle::Raw, ""}; }

RegisterOutcome ReadRegisterOutcome(std::string_view reply) {
  if (HasMarker(reply, "ok")) return RegisterOutcome::Created;
  if (HasMarker(reply, "is")) return RegisterOutcome::NickTaken;
  return RegisterOutcome::Failed;
}

std::optional<AccountUser> ReadAccountReply(std::string_view reply, AccountUser known) {
  const RecordTokens tokens = ReadRecord(reply);
  known.City = TokenOr(tokens, 1, known.City);
  known.Country1 = TokenOr(tokens, 2, known.Country1);
  known.Country2 = TokenOr(tokens, 3, known.Country2);
  known.Sex = FirstLetter(tokens, 4, known.Sex);
  known.EMail = TokenOr(tokens, 5, known.EMail);
  known.DateR = TokenOr(tokens, 6, known.DateR);
  known.R01 = TokenOr(tokens, 7, known.R01);
  known.R02 = TokenOr(tokens, 8, known.R02);
  known.R03 = TokenOr(tokens, 9, known.R03);
  if (!ReadCount(tokens, 10, known.R04) || !ReadCount(tokens, 11, known.R05) ||
      !ReadCount(tokens, 12, known.R06))
    return std::nullopt;
  return known;
}

Profile ReadProfileReply(std::string_view reply) {
  Profile profile;
  const std::size_t dollar = reply.find('$');
  if (dollar == std::string_view::npos) return profile;
  std::string_view text = reply.substr(dollar + 1);
  text = text.substr(0, text.find('$'));
  for (std::string& field : profile) {
    const std::size_t tilde = text.find('~');
    field = std::string(text.substr(0, tilde));
    if (tilde == std::string_view::npos) break;
    text.remove_prefix(tilde + 1);
  }
  return profile;
}

std::optional<GameRecord> ReadGameRecord(std::string_view reply) {
  const RecordTokens tokens = ReadRecord(reply);
  GameRecord record;
  const bool ok = ReadCount(tokens, 1, record.Kon) && ReadCount(tokens, 2, record.Best) &&
                  ReadRealToken(tokens, 3, record.Rating) &&
                  ReadCount(tokens, 4, record.Sessions) && ReadCount(tokens, 5, record.KonL) &&
                  ReadCount(tokens, 6, record.Score) && ReadCount(tokens, 7, record.R1);
  if (!ok) return std::nullopt;
  record.R2 = TokenOr(tokens, 8, record.R2);
  return record;
}

std::optional<std::vector<RatedPlayer>> ReadRatedPlayers(std::string_view reply) {
  std::vector<RatedPlayer> players;
  for (const RecordTokens& tokens : ReadList(reply)) {
    RatedPlayer player;
    player.Nick = TokenOr(tokens, 2, "");
    player.City = TokenOr(tokens, 3, "");
    // The country comes twice; the second one counts.
    player.Country = TokenOr(tokens, 5, TokenOr(tokens, 4, ""));
    player.Sex = FirstLetter(tokens, 6, player.Sex);
    if (!ReadRealToken(tokens, 7, player.Rating)) return std::nullopt;
    players.push_back(player);
  }
  return players;
}

}  // namespace vantor::online
