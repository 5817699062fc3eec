// The club accounts and the chat on Qt SQL.

#include <QStringList>

#include "SqlQuery.h"
#include "SqlStore.h"

namespace vantor::service {
namespace {

// Different from the schema's lock: serialises the numbering of chat messages.
constexpr int ChatLock = 805100;

QString NickKey(const std::string& nick) { return QString::fromStdString(nick).toLower(); }

// Profile fields never hold "~", so one column keeps all fourteen.
QString ProfileText(const Profile& profile) {
  QStringList fields;
  for (const std::string& field : profile) fields << Text(field);
  return fields.join('~');
}

Profile ProfileFrom(const QString& text) {
  Profile profile;
  const QStringList fields = text.split('~');
  for (int i = 0; i < ProfileFieldCount && i < fields.size(); ++i)
    profile[i] = fields[i].toStdString();
  return profile;
}

constexpr char AccountColumns[] =
    "nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03, r04, r05, r06,"
    " profile, kon, best, rating, sessions, konl, score, r1, r2";

Account AccountFrom(const QSqlQuery& q) {
  Account a;
  std::string* texts[] = {&a.Nick,  &a.PasswordHash, &a.City, &a.Country1, &a.Country2, &a.Sex,
                          &a.EMail, &a.DateR,        &a.R01,  &a.R02,      &a.R03};
  int column = 0;
  for (std::string* text : texts) *text = Text(q.value(column++));
  for (long long* number : {&a.R04, &a.R05, &a.R06}) *number = q.value(column++).toLongLong();
  a.Info = ProfileFrom(q.value(column++).toString());
  GameRecord& r = a.Record;
  r.Kon = q.value(column++).toLongLong();
  r.Best = q.value(column++).toLongLong();
  r.Rating = q.value(column++).toDouble();
  for (long long* number : {&r.Sessions, &r.KonL, &r.Score, &r.R1})
    *number = q.value(column++).toLongLong();
  r.R2 = Text(q.value(column));
  return a;
}

constexpr char ChatColumns[] = "number, nick, country, city, sex, version, stamp, message";

}  // namespace

bool SqlStore::AddAccount(const Account& a) {
  QSqlDatabase db = Connection();
  QSqlQuery& insert =
      Run(db,
          "INSERT INTO accounts (nick_key, nick, pw_hash, city, country1, country2, sex, email,"
          " dater, r01, r02, r03, r04, r05, r06, profile)"
          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
          " ON CONFLICT (nick_key) DO NOTHING RETURNING nick_key",
          {NickKey(a.Nick), Text(a.Nick), Text(a.PasswordHash), Text(a.City), Text(a.Country1),
           Text(a.Country2), Text(a.Sex), Text(a.EMail), Text(a.DateR), Text(a.R01), Text(a.R02),
           Text(a.R03), a.R04, a.R05, a.R06, ProfileText(a.Info)});
  const bool added = insert.next();
  insert.finish();
  return added;
}

std::optional<Account> SqlStore::FindAccount(const std::string& nick) {
  QSqlDatabase db = Connection();
  QSqlQuery& query =
      Run(db, QString("SELECT %1 FROM accounts WHERE nick_key = ?").arg(AccountColumns),
          {NickKey(nick)});
  std::optional<Account> account;
  if (query.next()) account = AccountFrom(query);
  query.finish();
  return account;
}

long long SqlStore::AccountCount() {
  QSqlDatabase db = Connection();
  return Single(db, "SELECT COUNT(*) FROM accounts", {});
}

void SqlStore::SaveProfile(const std::string& nick, const Profile& profile) {
  QSqlDatabase db = Connection();
  Run(db, "UPDATE accounts SET profile = ? WHERE nick_key = ?",
      {ProfileText(profile), NickKey(nick)});
}

void SqlStore::SaveRecord(const std::string& nick, const GameRecord& r) {
  QSqlDatabase db = Connection();
  Run(db,
      "UPDATE accounts SET kon = ?, best = ?, rating = ?, sessions = ?, konl = ?, score = ?,"
      " r1 = ?, r2 = ? WHERE nick_key = ?",
      {r.Kon, r.Best, r.Rating, r.Sessions, r.KonL, r.Score, r.R1, Text(r.R2), NickKey(nick)});
}

std::vector<RatedAccount> SqlStore::TopRated(int count) {
  QSqlDatabase db = Connection();
  QSqlQuery& query = Run(db,
                         "SELECT nick, city, country1, sex, rating FROM accounts WHERE kon > 0"
                         " ORDER BY rating DESC, nick_key LIMIT ?",
                         {count});
  std::vector<RatedAccount> rows;
  while (query.next())
    rows.push_back({Text(query.value(0)), Text(query.value(1)), Text(query.value(2)),
                    Text(query.value(3)), query.value(4).toDouble()});
  query.finish();
  return rows;
}

long long SqlStore::RatingPlace(double rating) {
  QSqlDatabase db = Connection();
  return Single(db, "SELECT COUNT(*) FROM accounts WHERE kon > 0 AND rating > ?", {rating}) + 1;
}

long long SqlStore::AddChatMessage(const online::WorldRecord& m) {
  QSqlDatabase db = Connection();
  // SQLite runs one writing statement at a time; PostgreSQL needs the lock,
  // or two senders could both read the same highest number.
  if (IsPostgres()) {
    if (!db.transaction()) throw StoreError("cannot begin a transaction");
    Single(db, "SELECT pg_advisory_xact_lock(?)", {ChatLock});
  }
  const long long number = Single(
      db,
      QString("INSERT INTO chat (%1) SELECT COALESCE(MAX(number), 0) + 1, ?, ?, ?, ?, ?, ?, ?"
              " FROM chat RETURNING number")
          .arg(ChatColumns),
      {Text(m.Nick), Text(m.Country), Text(m.City), Text(m.R07), Text(m.R08), Text(m.R09),
       Text(m.R10)});
  if (IsPostgres() && !db.commit()) throw StoreError("cannot commit a chat message");
  return number;
}

std::vector<online::WorldRecord> SqlStore::LatestChat(int count) {
  QSqlDatabase db = Connection();
  QSqlQuery& query = Run(
      db, QString("SELECT %1 FROM chat ORDER BY number DESC LIMIT ?").arg(ChatColumns), {count});
  std::vector<online::WorldRecord> messages;
  while (query.next()) {
    const auto text = [&](int column) { return Text(query.value(column)); };
    messages.push_back({static_cast<int>(messages.size()) + 1, query.value(0).toInt(), text(1),
                        text(2), text(3), text(4), text(5), text(6), text(7)});
  }
  query.finish();
  return messages;
}

}  // namespace vantor::service
