#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

// The stores every service test runs against: an SQLite file in a temporary
// folder always, and the PostgreSQL server that scripts/test starts when
// VANTOR_TEST_POSTGRES names it.
enum class StoreKind { Sqlite, Postgres };

std::vector<StoreKind> StoreKinds();
std::string StoreKindName(StoreKind kind);

// A fresh, empty store of that kind: a new SQLite file, or a new database on
// the PostgreSQL server. Empty when PostgreSQL is not available.
class FreshStore {
 public:
  explicit FreshStore(StoreKind kind);
  ~FreshStore();
  bool Available() const { return !address_.isEmpty(); }
  const QString& Address() const { return address_; }
  // Ends every server connection to the PostgreSQL store, as a restart would.
  void CutConnections();

 private:
  QTemporaryDir folder_;
  QString address_;
  QString database_;  // the PostgreSQL database to drop afterwards
};
