#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTemporaryDir>

// Requests need an event loop; nothing touches the user's files and nothing
// goes through a proxy named in the environment.
int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("VANTOR_HOME", home.path().toUtf8());
  QCoreApplication application(argc, argv);
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
