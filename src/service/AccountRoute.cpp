#include "AccountRoute.h"

#include "AccountRules.h"
#include "AccountSignIn.h"
#include "AccountWire.h"
#include "FieldRequest.h"
#include "NameCheck.h"
#include "PasswordHash.h"
#include "ReplyText.h"
#include "ServiceNumbers.h"
#include "SettingsFile.h"
#include "ValueRules.h"

namespace vantor::service {
namespace {

using online::AccountCountMarker;
using online::ReadAccountMarker;
using Values = std::vector<std::string>;

constexpr int TopLength = 10;
constexpr char Marker[] = "0";  // the value of the field that names a read request
constexpr char Created[] = "ok#";
constexpr char NickTaken[] = "is#";

std::string Joined(const std::vector<std::string>& values, char separator) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += separator;
    text += values[i];
  }
  return text;
}

HttpReply RecordReply(const std::vector<std::string>& values, char separator = ' ') {
  std::string text(1, '$');
  return TextReply(text.append(Joined(values, separator)));
}

// nick, pw, city, country1, country2, sex, email, dater, R01 ... R06
HttpReply Register(const Values& v, RequestContext& context) {
  Account a;
  std::string* texts[] = {&a.Nick,  &a.City,  &a.Country1, &a.Country2, &a.Sex,
                          &a.EMail, &a.DateR, &a.R01,      &a.R02,      &a.R03};
  const int textFields[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 10; ++i) *texts[i] = v[textFields[i]];
  const auto r04 = NumberIn(v[11], -ScoreLimit, ScoreLimit);
  const auto r05 = NumberIn(v[12], -ScoreLimit, ScoreLimit);
  const auto r06 = NumberIn(v[13], -ScoreLimit, ScoreLimit);
  if (!online::IsValidName(a.Nick, online::NickLimit) || !IsPassword(v[1]) ||
      !online::IsValidName(a.City, online::CityLimit) || !IsCountryCode(a.Country1) ||
      !IsCountryCode(a.Country2) || !IsSexLetter(a.Sex) || !IsEMail(a.EMail) || !IsDate(a.DateR) ||
      !IsSideValue(a.R01) || !IsSideValue(a.R02) || !IsSideValue(a.R03) || !r04 || !r05 || !r06)
    return Refused();
  a.R04 = *r04;
  a.R05 = *r05;
  a.R06 = *r06;
  a.PasswordHash = HashPassword(v[1]);
  return TextReply(context.Store.AddAccount(a) ? Created : NickTaken);
}

// nick, pw, the read-account marker
HttpReply ReadAccount(const Values& v, RequestContext& context) {
  if (v[2] != Marker) return Refused();
  const SignIn in = SignedIn(v[0], v[1], context);
  if (!in.Signed) return in.Refusal;
  const Account& a = *in.Signed;
  return RecordReply({a.City, a.Country1, a.Country2, a.Sex, a.EMail, a.DateR, a.R01, a.R02, a.R03,
                      std::to_string(a.R04), std::to_string(a.R05), std::to_string(a.R06)});
}

// nick, labelinforead: the profile is public.
HttpReply ReadProfile(const Values& v, RequestContext& context) {
  if (v[1] != Marker || !online::IsValidName(v[0], online::NickLimit)) return Refused();
  const auto account = context.Store.FindAccount(v[0]);
  if (!account) return Refused(404);
  return RecordReply({account->Info.begin(), account->Info.end()}, '~');
}

// nick, pw, labelinfosave, then the fourteen fields in the order they are read back.
HttpReply SaveProfile(const Values& v, RequestContext& context) {
  if (v[2] != Marker) return Refused();
  Profile profile;
  for (int i = 0; i < ProfileFieldCount; ++i) {
    if (!IsProfileField(v[3 + i])) return Refused();
    profile[i] = v[3 + i];
  }
  const SignIn in = SignedIn(v[0], v[1], context);
  if (!in.Signed) return in.Refusal;
  context.Store.SaveProfile(in.Signed->Nick, profile);
  return StatusReply();
}

// nick, pw, crdvanbest
HttpReply ReadRecord(const Values& v, RequestContext& context) {
  if (v[2] != Marker) return Refused();
  const SignIn in = SignedIn(v[0], v[1], context);
  if (!in.Signed) return in.Refusal;
  const GameRecord& r = in.Signed->Record;
  return RecordReply({std::to_string(r.Kon), std::to_string(r.Best), online::WriteReal(r.Rating),
                      std::to_string(r.Sessions), std::to_string(r.KonL), std::to_string(r.Score),
                      std::to_string(r.R1), r.R2});
}

// nick, pw, then kon, best, rating, ses, konl, score, R1, R2 (prefixed)
HttpReply SaveRecord(const Values& v, RequestContext& context) {
  const auto number = [&](int i) { return NumberIn(v[i], -9999999, 9999999); };
  const auto kon = number(2), best = number(3), ses = number(5), konl = number(6),
             score = number(7), r1 = number(8);
  const auto rating = RealIn(v[4], RatingLimit);
  if (!kon || !best || !rating || !ses || !konl || !score || !r1) return Refused();
  const GameRecord record{*kon, *best, *rating, *ses, *konl, *score, *r1, v[9]};
  if (!IsPossibleRecord(record)) return Refused();
  const SignIn in = SignedIn(v[0], v[1], context);
  if (!in.Signed) return in.Refusal;
  context.Store.SaveRecord(in.Signed->Nick, record);
  return StatusReply();
}

// crdvankon: token 1 the place, then nick, city, the country twice, sex and rating.
HttpReply TopTen(const Values& v, RequestContext& context) {
  if (v[0] != Marker) return Refused();
  std::string text;
  int place = 0;
  for (const RatedAccount& a : context.Store.TopRated(TopLength)) {
    text += '$';
    text += Joined({std::to_string(++place), a.Nick, a.City, a.Country, a.Country, a.Sex,
                    online::WriteReal(a.Rating)},
                   ' ');
    text += '*';
  }
  return TextReply(text);
}

// crdvanrating
HttpReply RatingPlace(const Values& v, RequestContext& context) {
  const auto rating = RealIn(v[0], RatingLimit);
  if (!rating) return Refused();
  return NumberReply(context.Store.RatingPlace(*rating));
}

// the account-count marker
HttpReply AccountCount(const Values& v, RequestContext& context) {
  if (v[0] != Marker) return Refused();
  return NumberReply(context.Store.AccountCount());
}

const RequestOf<RequestContext> Requests[] = {
    {{"nick", "pw", "city", "country1", "country2", "sex", "email", "dater", "R01", "R02", "R03",
      "R04", "R05", "R06"},
     Register},
    {{"nick", "pw", ReadAccountMarker}, ReadAccount},
    {{"nick", "labelinforead"}, ReadProfile},
    {{"nick", "pw", "labelinfosave", "namei", "name2", "about", "telephone", "emailo", "skype",
      "website", "ok", "vk", "telegram", "facebook", "twitter", "instagramm", "youtube"},
     SaveProfile},
    {{"nick", "pw", "crdvanbest"}, ReadRecord},
    {{"nick", "pw", "crdvankon", "crdvanbest", "crdvanrating", "crdvanses", "crdvankonl",
      "crdvanscore", "crdvanR1", "crdvanR2"},
     SaveRecord},
    {{"crdvankon"}, TopTen},
    {{"crdvanrating"}, RatingPlace},
    {{AccountCountMarker}, AccountCount},
};

}  // namespace

HttpReply AccountReply(const online::Fields& fields, RequestContext& context) {
  return DispatchTo<RequestContext>(Requests, fields, context);
}

}  // namespace vantor::service
