#include "ServiceAddress.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTimer>

#include "ServiceEndpoints.h"

namespace vantor::testing_support {

void UseService(const QUrl& base) {
  QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  online::CurrentOnline() = online::OnlineState();
  online::CurrentOnline().Endpoints = online::EndpointsUnder(base);
}

QUrl NobodyListening() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const int port = probe.serverPort();
  probe.close();
  return QUrl(QString("http://127.0.0.1:%1").arg(port));
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < ms) {
    QEventLoop loop;
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return done();
}

}  // namespace vantor::testing_support
