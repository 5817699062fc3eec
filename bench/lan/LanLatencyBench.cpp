// How long a played card takes from the instance where it is played to the
// table of another instance, over 127.0.0.1: once with a server and a client
// in one event loop, once with the client in a process of its own. Both
// persons are played by the computer; no card flight, no waits.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "GameEnd.h"
#include "HandFlow.h"
#include "LanClient.h"
#include "LanServer.h"
#include "SelfPlay.h"

namespace vantor {
namespace {

constexpr std::size_t Cards = 1000;
constexpr std::size_t SpareCards = 20;  // still in flight when the measurement stops
constexpr int SeatingLimitMs = 10000;
constexpr int GameLimitMs = 600000;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Every card of the game in the order of play, as this instance saw it: the
// moment it sent its own, the moment another's reached its table.
struct CardTime {
  bool Own = false;
  std::int64_t Nanoseconds = 0;
};
using CardTimes = std::vector<CardTime>;

class SendingClock : public ForwardingEffects {
 public:
  SendingClock(TableEffects& lan, CardTimes& times) : ForwardingEffects(lan), times_(times) {}
  void Announce(const GameAction& action) override {
    if (action.Kind == ActionKind::Card) times_.push_back({true, Now()});
    ForwardingEffects::Announce(action);
  }

 private:
  CardTimes& times_;
};

class ArrivalClock : public TableEffects {
 public:
  explicit ArrivalClock(CardTimes& times) : times_(times) {}
  bool Acting = false;
  void CardPlayed(SeatIndex, int, int) override {
    if (!Acting) times_.push_back({false, Now()});
  }

 private:
  CardTimes& times_;
};

class InterruptionFlag : public LanEvents {
 public:
  bool Interrupted = false;
  void GameInterrupted() override { Interrupted = true; }
};

struct Instance {
  Table table;
  CardTimes times;
  ArrivalClock arrivals{times};
  InterruptionFlag events;
  std::unique_ptr<LanServer> server;
  std::unique_ptr<LanClient> client;
  std::unique_ptr<SendingClock> sending;

  LanSession& Session() {
    return server ? static_cast<LanSession&>(server->Session()) : client->Session();
  }
  void MakeServer() {
    server = std::make_unique<LanServer>(table, arrivals, events);
    sending = std::make_unique<SendingClock>(Session().Effects(), times);
  }
  void MakeClient() {
    client = std::make_unique<LanClient>(table, arrivals, events);
    sending = std::make_unique<SendingClock>(Session().Effects(), times);
  }
  // What the person and the timer do next.
  void Step() {
    if (!table.State.GameRunning) return;
    arrivals.Acting = true;
    if (table.Controls.ExitEnabled) {
      ExitToMenuButton(table, *sending);
    } else if (!PersonStep(table, *sending) && table.Controls.TimerEnabled) {
      TableTick(table, *sending);
    }
    arrivals.Acting = false;
  }
};

// The delay of card k: from its sending at one instance to its arrival at the other.
std::vector<double> Latencies(const CardTimes& a, const CardTimes& b) {
  std::vector<double> microseconds;
  for (std::size_t k = 0; k < std::min({a.size(), b.size(), Cards}); ++k) {
    const CardTime& sent = a[k].Own ? a[k] : b[k];
    const CardTime& arrived = a[k].Own ? b[k] : a[k];
    microseconds.push_back(static_cast<double>(arrived.Nanoseconds - sent.Nanoseconds) / 1000.0);
  }
  return microseconds;
}

void Report(benchmark::State& state, std::vector<double> microseconds) {
  std::sort(microseconds.begin(), microseconds.end());
  const auto at = [&](double share) {
    return microseconds[static_cast<std::size_t>(share *
                                                 static_cast<double>(microseconds.size() - 1))];
  };
  state.counters["cards"] = static_cast<double>(microseconds.size());
  state.counters["min_us"] = at(0.0);
  state.counters["median_us"] = at(0.5);
  state.counters["p90_us"] = at(0.9);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = at(1.0);
}

// Runs the event loop, which sleeps until something happens, while a 1 ms
// timer lets the persons and the tables' timers of `instances` act, until `done`.
bool PumpUntil(std::initializer_list<Instance*> instances, const std::function<bool()>& done,
               int limitMs) {
  QTimer steps;
  steps.setTimerType(Qt::PreciseTimer);
  steps.setInterval(1);
  QObject::connect(&steps, &QTimer::timeout, [&] {
    for (Instance* instance : instances) instance->Step();
  });
  steps.start();
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limitMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void BM_CardLatencyInOneLoop(benchmark::State& state) {
  for (auto _ : state) {
    Instance server;
    Instance client;
    while (server.times.size() < Cards + SpareCards) {
      server.MakeServer();
      client.MakeClient();
      server.server->Listen(0, "Srv", QHostAddress::LocalHost);
      client.client->Connect("127.0.0.1", server.server->Port(), "Cli");
      PumpUntil(
          {&client}, [&] { return client.Session().Stage() == HandshakeStage::Seated; },
          SeatingLimitMs);
      server.server->Session().StartGame();
      PumpUntil(
          {&server, &client},
          [&] { return !server.table.State.GameRunning && !client.table.State.GameRunning; },
          GameLimitMs);
    }
    Report(state, Latencies(server.times, client.times));
  }
}

// Connects until seated: the server listens again only once it has left the
// last game. False when nobody seats the client within the limit.
bool JoinGame(Instance& client, quint16 port) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < SeatingLimitMs) {
    client.client->Connect("127.0.0.1", port, "Cli");
    const auto seated = [&] { return client.Session().Stage() == HandshakeStage::Seated; };
    PumpUntil(
        {&client}, [&] { return seated() || !client.client->Session().IsOpen(); }, SeatingLimitMs);
    if (seated()) return true;
    PumpUntil(
        {&client}, [] { return false; }, 20);
  }
  return false;
}

// The client in its own process: `lan_bench --lan-client PORT` plays games
// until the server goes away, then prints its card times.
int RunClientProcess(quint16 port) {
  Instance client;
  client.MakeClient();
  while (!client.events.Interrupted && JoinGame(client, port)) {
    PumpUntil(
        {&client}, [&] { return !client.table.State.GameRunning; }, GameLimitMs);
  }
  for (const CardTime& time : client.times) {
    std::printf("%d %lld\n", time.Own ? 1 : 0, static_cast<long long>(time.Nanoseconds));
  }
  return 0;
}

void BM_CardLatencyBetweenProcesses(benchmark::State& state) {
  for (auto _ : state) {
    Instance server;
    server.MakeServer();
    server.server->Listen(0, "Srv", QHostAddress::LocalHost);
    const quint16 port = server.server->Port();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--lan-client", QString::number(port)});
    while (server.times.size() < Cards + SpareCards) {
      if (!PumpUntil(
              {&server}, [&] { return server.table.Seating.LastClientSlot == 0; },
              SeatingLimitMs)) {
        state.SkipWithError("the client process was never seated");
        return;
      }
      server.server->Session().StartGame();
      PumpUntil(
          {&server},
          [&] {
            return !server.table.State.GameRunning || server.times.size() >= Cards + SpareCards;
          },
          GameLimitMs);
      if (server.times.size() < Cards + SpareCards)
        server.server->Listen(port, "Srv", QHostAddress::LocalHost);
    }
    server.server.reset();
    child.waitForFinished(30000);
    CardTimes clientTimes;
    std::istringstream lines(child.readAllStandardOutput().toStdString());
    int own = 0;
    long long nanoseconds = 0;
    while (lines >> own >> nanoseconds) clientTimes.push_back({own == 1, nanoseconds});
    Report(state, Latencies(server.times, clientTimes));
  }
}

BENCHMARK(BM_CardLatencyInOneLoop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardLatencyBetweenProcesses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc == 3 && std::string_view(argv[1]) == "--lan-client") {
    return vantor::RunClientProcess(static_cast<quint16>(std::stoi(argv[2])));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
