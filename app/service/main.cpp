// vantor-service: the online service the game talks to (world lists,
// results, statistics, the configuration text and the pack downloads).

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <thread>

#include "MusicRoute.h"
#include "ServiceCore.h"
#include "ServiceOptions.h"
#include "ServiceServer.h"
#include "SqlStore.h"

namespace {

using namespace vantor::service;

void FillDefaults(ServiceOptions& options) {
  if (options.DataFolder.empty())
    options.DataFolder =
        (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/vantor-service")
            .toStdString();
  if (options.PacksFolder.empty()) {
    // An installed service finds its packs in <prefix>/share, a built one beside itself.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = QDir::cleanPath(program.filePath("../share/vantor-service"));
    options.PacksFolder = (QFileInfo(installed).isDir() ? installed : program.path()).toStdString();
  }
  if (options.Database.empty())
    options.Database =
        QDir(QString::fromStdString(options.DataFolder)).filePath(DatabaseFileName).toStdString();
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "vantor-service: %s\n", message.c_str());
  return 1;
}

// SIGINT and SIGTERM stop the server; every thread started later inherits
// the blocked mask, so only the waiting thread sees them.
sigset_t StopSignals() {
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  return stopSignals;
}

int Run(const ServiceOptions& options) {
  if (!QDir().mkpath(QString::fromStdString(options.DataFolder)))
    return Fail("cannot create the data folder " + options.DataFolder);
  SeedMusicFolder({options.DataFolder, options.PacksFolder});
  const auto address = ParseStoreAddress(QString::fromStdString(options.Database));
  if (!address) return Fail("not a store address: " + options.Database);
  SqlStore store(*address);
  try {
    store.Open();
  } catch (const StoreError& error) {
    return Fail(std::string("cannot open the store: ") + error.what());
  }
  ServiceCore core(store, {options.DataFolder, options.PacksFolder});
  ServerLimits limits;
  limits.Threads = options.Threads;
  ServiceServer server(core, limits);
  const int port = server.Bind(options.Host, options.Port);
  if (port < 0)
    return Fail("cannot listen on " + options.Host + ":" + std::to_string(options.Port));
  std::printf("vantor-service listening on http://%s:%d\n", options.Host.c_str(), port);
  std::fflush(stdout);

  const sigset_t stopSignals = StopSignals();
  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  });
  const bool served = server.Serve();
  kill(getpid(), SIGTERM);  // ends the waiting thread when serving ended by itself
  stopper.join();
  return served ? 0 : Fail("serving failed");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  ParsedOptions parsed = ParseServiceOptions(arguments);
  if (!parsed.Options) {
    std::fprintf(stderr, "vantor-service: %s\n%s", parsed.Error.c_str(), ServiceHelp().c_str());
    return 2;
  }
  if (parsed.Options->Help) {
    std::printf("%s", ServiceHelp().c_str());
    return 0;
  }
  FillDefaults(*parsed.Options);
  return Run(*parsed.Options);
}
