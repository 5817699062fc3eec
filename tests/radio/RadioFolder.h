#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

// A temporary program folder (VANTOR_HOME) inside a temporary parent, where
// the radio's pack, lists and state file can be put.
class RadioFolder {
 public:
  RadioFolder();
  ~RadioFolder();
  QString Program() const { return root_.filePath("program"); }
  QString Parent() const { return root_.path(); }

  // A stand-in for the radio pack: any resource file opens.
  void InstallPack() const;
  void Write(const QString& path, const QByteArray& bytes) const;
  void WriteList(const QString& path, const std::vector<std::string>& lines) const;

 private:
  QTemporaryDir root_;
  QByteArray oldHome_;
};
