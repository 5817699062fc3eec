#include "RunningService.h"

#include <QRegularExpression>

RunningService::RunningService(const QString& store) {
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(VANTOR_SERVICE_EXE, {"--listen", "127.0.0.1:0", "--db", store, "--data",
                                      data_.path(), "--packs", packs_.path(), "--threads", "4"});
  if (!process_.waitForStarted(5000)) return;
  // The first line names the port the service found.
  while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
  }
  const QString line = QString::fromUtf8(process_.readLine());
  const auto match = QRegularExpression(R"(:(\d+)\s*$)").match(line);
  if (match.hasMatch()) port_ = match.captured(1).toInt();
}

RunningService::~RunningService() {
  process_.terminate();
  if (!process_.waitForFinished(10000)) process_.kill();
}

QUrl RunningService::Address() const { return QUrl(QString("http://127.0.0.1:%1").arg(port_)); }
