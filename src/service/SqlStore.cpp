#include "SqlStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <map>

#include "SqlQuery.h"
#include "SqlSchema.h"

namespace vantor::service {
namespace {

// Held by every thread that opened connections; they close when it ends.
// Each statement is prepared once per connection and then only executed:
// preparing it for every request costs PostgreSQL two more round trips.
struct ThreadConnections {
  std::vector<QString> Names;
  std::map<std::pair<QString, QString>, QSqlQuery> Prepared;  // (connection, statement)

  void DropPrepared(const QString& name) {
    std::erase_if(Prepared, [&](const auto& entry) { return entry.first.first == name; });
  }
  void Forget(const QString& name) {
    DropPrepared(name);
    QSqlDatabase::removeDatabase(name);
  }
  ~ThreadConnections() {
    for (const QString& name : Names) Forget(name);
  }
};
thread_local ThreadConnections threadConnections;

// The connection may be broken: the next request opens it afresh.
[[noreturn]] void Fail(QSqlDatabase& db, const QSqlQuery& query) {
  const std::string error = query.lastError().text().toStdString();
  threadConnections.DropPrepared(db.connectionName());
  db.close();
  throw StoreError(error);
}

QSqlQuery& Prepared(QSqlDatabase& db, const QString& sql) {
  const auto key = std::make_pair(db.connectionName(), sql);
  auto found = threadConnections.Prepared.find(key);
  if (found == threadConnections.Prepared.end()) {
    QSqlQuery query(db);
    if (!query.prepare(sql)) Fail(db, query);
    found = threadConnections.Prepared.emplace(key, std::move(query)).first;
  }
  return found->second;
}

// Any number: also serialises two instances that start together on one PostgreSQL.
constexpr int SchemaLock = 805085;

// The schema's statements, which PostgreSQL cannot prepare; they take no values.
void Execute(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) throw StoreError(query.lastError().text().toStdString());
}

}  // namespace

QSqlQuery& Run(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Prepared(db, sql);
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
  if (!query.exec()) Fail(db, query);
  return query;
}

long long Single(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  QSqlQuery& query = Run(db, sql, values);
  const long long value = query.next() ? query.value(0).toLongLong() : 0;
  query.finish();
  return value;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }
std::string Text(const QVariant& value) { return value.toString().toStdString(); }

namespace {

constexpr char ResultColumns[] = "id, score, nick, country, city, r07, r08, r09, r10";

online::WorldRecord ResultFrom(const QSqlQuery& query, int place) {
  return {place,
          query.value(1).toInt(),
          Text(query.value(2)),
          Text(query.value(3)),
          Text(query.value(4)),
          Text(query.value(5)),
          Text(query.value(6)),
          Text(query.value(7)),
          Text(query.value(8))};
}

// Results that stand before a result of `score` posted as `id`.
constexpr char AheadOf[] =
    "SELECT COUNT(*) FROM results WHERE list = ? AND (score > ? OR (score = ? AND id < ?))";

}  // namespace

std::optional<StoreAddress> ParseStoreAddress(const QString& text) {
  if (!text.startsWith("postgresql://") && !text.startsWith("postgres://")) {
    if (text.isEmpty()) return std::nullopt;
    return StoreAddress{"QSQLITE", text, {}, 0, {}, {}};
  }
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  QString database = url.path().mid(1);
  return StoreAddress{"QPSQL",        database.isEmpty() ? QString("postgres") : database,
                      url.host(),     url.port(5432),
                      url.userName(), url.password()};
}

SqlStore::SqlStore(StoreAddress address)
    : address_(std::move(address)), name_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

// Connections of other threads close when their thread ends.
SqlStore::~SqlStore() { threadConnections.Forget(ConnectionName()); }

QString SqlStore::ConnectionName() const {
  return name_ + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QSqlDatabase SqlStore::Connection() {
  const QString name = ConnectionName();
  if (QSqlDatabase::contains(name)) {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (db.isOpen()) return db;
    if (db.open()) return db;
    throw StoreError(db.lastError().text().toStdString());
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(address_.Driver, name);
  threadConnections.Names.push_back(name);
  db.setDatabaseName(address_.Database);
  if (IsPostgres()) {
    db.setHostName(address_.Host);
    db.setPort(address_.Port);
    db.setUserName(address_.User);
    db.setPassword(address_.Password);
    db.setConnectOptions("connect_timeout=5");
  } else {
    // Several worker threads write one file: wait for the lock instead of failing.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  }
  if (!db.open()) throw StoreError(db.lastError().text().toStdString());
  // With the write-ahead log a crash never corrupts the file; only a power
  // cut may lose the last results posted.
  if (!IsPostgres()) Execute(db, "PRAGMA synchronous=NORMAL");
  return db;
}

void SqlStore::Open() {
  QSqlDatabase db = Connection();
  if (IsPostgres()) Run(db, "SELECT pg_advisory_lock(?)", {SchemaLock});
  if (!IsPostgres()) Execute(db, "PRAGMA journal_mode=WAL");
  Execute(db, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  const int current = SchemaVersion();
  const QString identity = IsPostgres() ? "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY"
                                        : "INTEGER PRIMARY KEY AUTOINCREMENT";
  for (const SchemaStep& step : SchemaSteps()) {
    if (step.Version <= current) continue;
    db.transaction();
    try {
      for (QString statement : step.Statements) Execute(db, statement.replace("$ID", identity));
      Run(db, "INSERT INTO schema_version (version) VALUES (?)", {step.Version});
    } catch (const StoreError&) {
      db.rollback();
      throw;
    }
    db.commit();
  }
  if (IsPostgres()) Run(db, "SELECT pg_advisory_unlock(?)", {SchemaLock});
}

int SqlStore::SchemaVersion() {
  QSqlDatabase db = Connection();
  return static_cast<int>(Single(db, "SELECT COALESCE(MAX(version), 0) FROM schema_version", {}));
}

long long SqlStore::AddResult(const online::WorldRecord& r, int list) {
  QSqlDatabase db = Connection();
  QSqlQuery& insert =
      Run(db,
          "INSERT INTO results (list, score, nick, city, country, r07, r08, r09, r10)"
          " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id",
          {list, r.Score, Text(r.Nick), Text(r.City), Text(r.Country), Text(r.R07), Text(r.R08),
           Text(r.R09), Text(r.R10)});
  if (!insert.next()) throw StoreError("no id for a new result");
  const long long id = insert.value(0).toLongLong();
  insert.finish();
  return Single(db, AheadOf, {list, r.Score, r.Score, id}) + 1;
}

std::vector<online::WorldRecord> SqlStore::TopResults(int list, int count) {
  QSqlDatabase db = Connection();
  QSqlQuery& query = Run(db,
                         QString("SELECT %1 FROM results WHERE list = ?"
                                 " ORDER BY score DESC, id LIMIT ?")
                             .arg(ResultColumns),
                         {list, count});
  std::vector<online::WorldRecord> records;
  while (query.next()) records.push_back(ResultFrom(query, int(records.size()) + 1));
  query.finish();
  return records;
}

long long SqlStore::ResultCount(int list) {
  QSqlDatabase db = Connection();
  return Single(db, "SELECT COUNT(*) FROM results WHERE list = ?", {list});
}

std::vector<online::WorldRecord> SqlStore::ResultsOf(int list, const std::string& nick,
                                                     const std::string& city, int count) {
  QSqlDatabase db = Connection();
  QSqlQuery& query = Run(db,
                         QString("SELECT %1 FROM results WHERE list = ? AND nick = ? AND city = ?"
                                 " ORDER BY score DESC, id LIMIT ?")
                             .arg(ResultColumns),
                         {list, Text(nick), Text(city), count});
  std::vector<online::WorldRecord> records;
  while (query.next()) {
    const int score = query.value(1).toInt();
    const long long ahead = Single(db, AheadOf, {list, score, score, query.value(0)});
    records.push_back(ResultFrom(query, static_cast<int>(ahead + 1)));
  }
  query.finish();
  return records;
}

online::StatTotals SqlStore::Totals(int gid) {
  QSqlDatabase db = Connection();
  QSqlQuery& query = Run(db,
                         "SELECT starts, unique_starts, likes, last_like, g1, g2, g3, g4, g5, g6,"
                         " g7, g8, g9, g10, g11, g12 FROM stat_totals WHERE gid = ?",
                         {gid});
  online::StatTotals totals;
  if (!query.next()) {
    query.finish();
    return totals;
  }
  totals.Starts = query.value(0).toLongLong();
  totals.UniqueStarts = query.value(1).toLongLong();
  totals.Likes = query.value(2).toLongLong();
  totals.LastLike = Text(query.value(3));
  for (int i = 0; i < online::GameCounterCount; ++i)
    totals.Games[i] = query.value(4 + i).toLongLong();
  return totals;
}

void SqlStore::EnsureTotalsRow(QSqlDatabase& db, int gid) {
  Run(db, "INSERT INTO stat_totals (gid) VALUES (?) ON CONFLICT (gid) DO NOTHING", {gid});
}

void SqlStore::CountStart(int gid, bool unique) {
  QSqlDatabase db = Connection();
  EnsureTotalsRow(db, gid);
  Run(db,
      "UPDATE stat_totals SET starts = starts + 1, unique_starts = unique_starts + ? WHERE gid = ?",
      {unique ? 1 : 0, gid});
}

void SqlStore::CountLike(int gid, const std::string& nick) {
  QSqlDatabase db = Connection();
  EnsureTotalsRow(db, gid);
  Run(db, "UPDATE stat_totals SET likes = likes + 1, last_like = ? WHERE gid = ?",
      {Text(nick), gid});
}

void SqlStore::AddGameCounters(int gid, const online::GameCounters& counters) {
  QSqlDatabase db = Connection();
  EnsureTotalsRow(db, gid);
  QString sql = "UPDATE stat_totals SET ";
  QVariantList values;
  for (int i = 1; i <= online::GameCounterCount; ++i) {
    sql += QString("%1g%2 = g%2 + ?").arg(i == 1 ? "" : ", ").arg(i);
    values.push_back(counters[i - 1]);
  }
  values.push_back(gid);
  Run(db, sql + " WHERE gid = ?", values);
}

}  // namespace vantor::service
