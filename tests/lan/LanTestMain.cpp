#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTemporaryDir>

// Sockets and network requests need an event loop. No test touches the
// user's files, and no request goes through a proxy named in the environment:
// everything stays on 127.0.0.1.
int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("VANTOR_HOME", home.path().toUtf8());
  QCoreApplication application(argc, argv);
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
