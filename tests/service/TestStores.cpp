#include "TestStores.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace {

QString PostgresServer() { return qEnvironmentVariable("VANTOR_TEST_POSTGRES"); }

// Runs one statement on the server's maintenance database.
void OnServer(const QString& statement) {
  const QUrl server(PostgresServer());
  const QString name = QUuid::createUuid().toString();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    db.setHostName(server.host());
    db.setPort(server.port(5432));
    db.setUserName(server.userName());
    db.setDatabaseName("postgres");
    if (db.open()) QSqlQuery(db).exec(statement);
  }
  QSqlDatabase::removeDatabase(name);
}

}  // namespace

std::vector<StoreKind> StoreKinds() { return {StoreKind::Sqlite, StoreKind::Postgres}; }

std::string StoreKindName(StoreKind kind) {
  return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres";
}

FreshStore::FreshStore(StoreKind kind) {
  if (kind == StoreKind::Sqlite) {
    address_ = folder_.filePath("service.sqlite");
    return;
  }
  if (PostgresServer().isEmpty()) return;
  database_ = "t" + QUuid::createUuid().toString(QUuid::Id128);
  OnServer("CREATE DATABASE " + database_);
  QUrl address(PostgresServer());
  address.setPath("/" + database_);
  address_ = address.toString();
}

FreshStore::~FreshStore() {
  if (!database_.isEmpty()) OnServer("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
}

void FreshStore::CutConnections() {
  OnServer("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database_ +
           "'");
}
