#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <string>

namespace vantor::service {

// Values always go in as bound parameters. The query stays this thread's
// until the statement runs again; finish() it once read, since an unfinished
// read keeps SQLite's snapshot and makes the connection's next write fail.
// A failure throws StoreError and drops the connection.
QSqlQuery& Run(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// The first column of the first row, 0 without a row.
long long Single(QSqlDatabase& db, const QString& sql, const QVariantList& values);

QString Text(const std::string& text);
std::string Text(const QVariant& value);

}  // namespace vantor::service
