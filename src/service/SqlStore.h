#pragma once

#include <QString>
#include <atomic>

#include "ServiceStore.h"

class QSqlDatabase;

namespace vantor::service {

// Where the store lives: an SQLite file, or a PostgreSQL server given as
// postgresql://user:password@host:port/database.
struct StoreAddress {
  QString Driver;  // "QSQLITE" or "QPSQL"
  QString Database;
  QString Host;
  int Port = 5432;
  QString User;
  QString Password;
};
// An SQLite file path or a postgresql:// address; nothing for a malformed address.
std::optional<StoreAddress> ParseStoreAddress(const QString& text);

// The store on Qt SQL, with one connection per thread that uses it. Queries
// take their values as bound parameters only.
class SqlStore : public ServiceStore {
 public:
  explicit SqlStore(StoreAddress address);
  ~SqlStore() override;
  SqlStore(const SqlStore&) = delete;
  SqlStore& operator=(const SqlStore&) = delete;

  // Creates the schema or brings it up to date; throws StoreError.
  void Open();
  int SchemaVersion();

  long long AddResult(const online::WorldRecord& result, int list) override;
  std::vector<online::WorldRecord> TopResults(int list, int count) override;
  long long ResultCount(int list) override;
  std::vector<online::WorldRecord> ResultsOf(int list, const std::string& nick,
                                             const std::string& city, int count) override;

  online::StatTotals Totals(int gid) override;
  void CountStart(int gid, bool unique) override;
  void CountLike(int gid, const std::string& nick) override;
  void AddGameCounters(int gid, const online::GameCounters& counters) override;

  bool AddAccount(const Account& account) override;
  std::optional<Account> FindAccount(const std::string& nick) override;
  long long AccountCount() override;
  void SaveProfile(const std::string& nick, const Profile& profile) override;
  void SaveRecord(const std::string& nick, const GameRecord& record) override;
  std::vector<RatedAccount> TopRated(int count) override;
  long long RatingPlace(double rating) override;
  long long AddChatMessage(const online::WorldRecord& message) override;
  std::vector<online::WorldRecord> LatestChat(int count) override;

 private:
  QString ConnectionName() const;
  QSqlDatabase Connection();
  bool IsPostgres() const { return address_.Driver == "QPSQL"; }
  void EnsureTotalsRow(QSqlDatabase& db, int gid);

  StoreAddress address_;
  QString name_;  // prefix of this store's connection names
};

}  // namespace vantor::service
