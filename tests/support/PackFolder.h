#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Links a pack the build made into a folder.
void LinkBuiltPack(const QString& pack, const QString& folder);
// The bytes of a pack the build made, to serve as a download.
QByteArray BuiltPackBytes(const QString& pack);

// A temporary program folder (VANTOR_HOME) inside a temporary parent, with
// copies of the chosen packs that the build made, and a recorder of notices.
class PackFolder {
 public:
  PackFolder();
  ~PackFolder();
  // Copies a built pack into the program folder, or into its parent.
  void Install(const QString& pack, bool inParent = false) const;
  QString Program() const;
  QString Parent() const;
  const QStringList& Notices() const { return notices_; }

 private:
  QTemporaryDir root_;
  QStringList notices_;
  QByteArray oldHome_;
};
