#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QNetworkProxy>
#include <QTemporaryDir>

// Requests need an event loop; nothing touches the user's files and nothing
// goes through a proxy named in the environment.
int main(int argc, char** argv) {
  // The program's folder one down, so that the files shared with other games
  // (in the folder above it) stay inside the temporary folder too.
  QTemporaryDir temporary;
  const QString home = temporary.filePath("program");
  QDir().mkpath(home);
  qputenv("VANTOR_HOME", home.toUtf8());
  QCoreApplication application(argc, argv);
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
