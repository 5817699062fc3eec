// Loads a vantor-service on 127.0.0.1 with world-list reads and result posts
// from several clients and prints the requests per second and the latency.
//   service_load [--seconds S] [--clients N] [--postgres postgresql://...]
// SQLite always; PostgreSQL too when an address is given.

#include <httplib.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "ServiceCore.h"
#include "ServiceServer.h"
#include "SqlStore.h"
#include "WorldListWire.h"

namespace {

using namespace vantor;
using Clock = std::chrono::steady_clock;

struct LoadResult {
  double PerSecond = 0;
  double MedianMs = 0;
  double P90Ms = 0;
  long Failed = 0;
};

std::string PostBody(int i) {
  std::string nick(1, 'P');
  nick += std::to_string(i % 5000);
  return online::EncodeBody(
      online::PostResultRequest({online::ThisPlatformList, nick, "Paris", "1-015", i % 2000, 'M'}));
}

// Every client sends `body(i)` to `path` over one kept-alive connection.
LoadResult Load(int port, const std::string& path, int clients, double seconds,
                std::string (*body)(int)) {
  std::vector<std::vector<double>> latencies(clients);
  std::atomic<long> failed = 0;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c) {
    threads.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      for (int i = c; Clock::now() < end; i += clients) {
        const auto start = Clock::now();
        const auto reply = client.Post(path.c_str(), body(i), "application/x-www-form-urlencoded");
        if (!reply || reply->status != 200) ++failed;
        latencies[c].push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      }
    });
  }
  for (auto& t : threads) t.join();
  std::vector<double> all;
  for (const auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
  std::sort(all.begin(), all.end());
  LoadResult result;
  result.PerSecond = all.size() / seconds;
  result.MedianMs = all.empty() ? 0 : all[all.size() / 2];
  result.P90Ms = all.empty() ? 0 : all[all.size() * 9 / 10];
  result.Failed = failed;
  return result;
}

std::string ReadBody(int) {
  return online::EncodeBody(online::WorldListRequest(online::ThisPlatformList));
}

void Run(const char* name, const QString& address, int clients, double seconds) {
  service::SqlStore store(*service::ParseStoreAddress(address));
  store.Open();
  service::ServiceCore core(store, {"/nonexistent", "/nonexistent"});
  service::ServerLimits limits;
  limits.Threads = clients;
  service::ServiceServer server(core, limits);
  const int port = server.Bind("127.0.0.1", 0);
  std::thread serving([&] { server.Serve(); });
  Load(port, "/worldlist", clients, 1.0, PostBody);  // a list with entries to read
  const LoadResult reads = Load(port, "/worldlist", clients, seconds, ReadBody);
  const LoadResult posts = Load(port, "/worldlist", clients, seconds, PostBody);
  server.Stop();
  serving.join();
  for (const auto& [what, r] :
       {std::pair{"world-list reads", reads}, std::pair{"result posts", posts}})
    std::printf("%-10s %-17s %9.0f /s   median %6.2f ms   90%% %6.2f ms   failed %ld\n", name, what,
                r.PerSecond, r.MedianMs, r.P90Ms, r.Failed);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  double seconds = 3;
  int clients = 4;
  QString postgres;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "--seconds") seconds = std::atof(argv[i + 1]);
    if (name == "--clients") clients = std::atoi(argv[i + 1]);
    if (name == "--postgres") postgres = argv[i + 1];
  }
  std::printf("%d clients, %.1f s each, on 127.0.0.1\n", clients, seconds);
  QTemporaryDir folder;
  Run("SQLite", folder.filePath("load.sqlite"), clients, seconds);
  if (!postgres.isEmpty()) Run("PostgreSQL", postgres, clients, seconds);
  return 0;
}
