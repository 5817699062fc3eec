#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <vector>

#include "GameEnd.h"
#include "HandFlow.h"
#include "LanClient.h"
#include "LanFakes.h"
#include "LanServer.h"
#include "RoleSeat.h"
#include "Scoring.h"
#include "SelfPlay.h"
#include "TableBuilder.h"

namespace vantor {
namespace {

using testing_support::CountingEvents;
using testing_support::RecordingEffects;

constexpr int PumpLimitMs = 20000;

// One instance of the game: its table, what its window would see, and its
// LAN side. Its person is played by the computer through the person's controls.
struct Instance {
  Table table;
  RecordingEffects effects;
  CountingEvents events;
  std::unique_ptr<LanServer> server;
  std::unique_ptr<LanClient> client;

  LanSession& Session() {
    if (server) return server->Session();
    return client->Session();
  }
  // What the person and the table's timer do next, if anything.
  void Step() {
    if (!table.State.GameRunning) return;
    TableEffects& lan = Session().Effects();
    if (table.Controls.ExitEnabled) {
      ExitToMenuButton(table, lan);
    } else if (!PersonStep(table, lan) && table.Controls.TimerEnabled) {
      TableTick(table, lan);
    }
  }
};

class LanTcpTest : public testing::Test {
 protected:
  Instance& AddServer() {
    auto instance = std::make_unique<Instance>();
    instance->effects.Player = {"Boss", 0, 0};
    instance->server =
        std::make_unique<LanServer>(instance->table, instance->effects, instance->events);
    EXPECT_TRUE(instance->server->Listen(0, "Boss", QHostAddress::LocalHost));
    instances.push_back(std::move(instance));
    return *instances.back();
  }
  Instance& AddClient(const std::string& name) {
    auto instance = std::make_unique<Instance>();
    instance->effects.Player = {name, 0, 0};
    instance->client =
        std::make_unique<LanClient>(instance->table, instance->effects, instance->events);
    instance->client->Connect("127.0.0.1", Server().server->Port(), name);
    instances.push_back(std::move(instance));
    return *instances.back();
  }
  Instance& Server() { return *instances.front(); }

  // Runs the event loop and every instance's next step until `done`.
  bool PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
      if (clock.elapsed() > PumpLimitMs) return false;
      QCoreApplication::processEvents();
      for (const auto& instance : instances) instance->Step();
    }
    return true;
  }
  // The server with `clients` seated clients, the first deal out.
  void OpenTable(int clients) {
    AddServer();
    for (int i = 0; i < clients; ++i) AddClient(std::string(1, static_cast<char>('A' + i)) + "nn");
    ASSERT_TRUE(PumpUntil([&] {
      for (const auto& instance : instances) {
        if (instance->client && instance->client->Session().Stage() != HandshakeStage::Seated)
          return false;
      }
      return true;
    }));
    Server().server->Session().StartGame();
    ASSERT_TRUE(Server().table.State.GameRunning);
  }
  bool AllBackAtTheMenu() {
    for (const auto& instance : instances) {
      if (instance && instance->table.State.GameRunning) return false;
    }
    return true;
  }
  // Partnership scores by roles: roles 1 and 2 first, then roles 3 and 4.
  static std::pair<int, int> ScoresByRoles(const Instance& instance) {
    const int own = instance.table.Seating.LanRole;
    const int rolesOneTwo = PartnershipOf(RoleSeat(own, 1));
    const auto& score = instance.table.State.TeamScore;
    return {score[rolesOneTwo], score[3 - rolesOneTwo]};
  }

  std::vector<std::unique_ptr<Instance>> instances;
};

class LanWholeGameTest : public LanTcpTest, public testing::WithParamInterface<int> {};

TEST_P(LanWholeGameTest, EveryInstanceEndsWithTheSameScores) {
  OpenTable(GetParam());
  ASSERT_TRUE(PumpUntil([&] { return AllBackAtTheMenu(); }));
  const std::pair<int, int> serverScores = ScoresByRoles(Server());
  EXPECT_TRUE(IsGameOver(Server().table.State.TeamScore));
  for (const auto& instance : instances) {
    const TableState& state = instance->table.State;
    EXPECT_TRUE(state.GameOver);
    EXPECT_EQ(state.HandNo, Server().table.State.HandNo);
    EXPECT_EQ(ScoresByRoles(*instance), serverScores) << "role " << instance->table.Seating.LanRole;
    EXPECT_EQ(instance->Session().IgnoredMessages(), 0);
    EXPECT_EQ(instance->events.Interruptions, 0);
    EXPECT_TRUE(instance->effects.Saw("club"));
  }
  EXPECT_GE(Server().table.State.HandNo, 2);
}

INSTANTIATE_TEST_SUITE_P(People, LanWholeGameTest, testing::Values(1, 3), [](const auto& info) {
  return std::to_string(info.param + 1) + "People";
});

TEST_F(LanTcpTest, AClientDroppingOutBringsEveryoneElseBackToTheMenu) {
  OpenTable(3);
  ASSERT_TRUE(PumpUntil([&] { return Server().table.State.TrickNo == 3; }));
  Instance& leaving = *instances[2];
  ASSERT_EQ(leaving.table.Seating.LanRole, 3);
  leaving.client.reset();
  leaving.table.State.GameRunning = false;
  ASSERT_TRUE(PumpUntil([&] { return AllBackAtTheMenu(); }));
  for (const int i : {0, 1, 3}) {
    const Instance& stayed = *instances[static_cast<std::size_t>(i)];
    EXPECT_EQ(stayed.events.Interruptions, 1) << "role " << stayed.table.Seating.LanRole;
    EXPECT_TRUE(stayed.table.MenuUp);
    EXPECT_FALSE(stayed.table.State.GameOver);
    EXPECT_TRUE(stayed.effects.Saw("sound GameInterrupted"));
  }
}

TEST_F(LanTcpTest, AFourthClientIsTurnedAwayAndTheOthersPlayOn) {
  OpenTable(3);
  Instance& late = AddClient("Dan");
  ASSERT_TRUE(PumpUntil([&] { return !late.client->Session().IsOpen(); }));
  EXPECT_EQ(Server().server->Session().RefusedClients(), 1);
  EXPECT_EQ(late.client->Session().Stage(), HandshakeStage::Waiting);
  late.client->Session().WaitTick();
  EXPECT_EQ(late.client->Session().Wait().Status, WaitStatus::NoAccessibleGames);
  EXPECT_EQ(late.table.Seating.LastClientSlot, -1);
  EXPECT_TRUE(Server().table.State.GameRunning);
}

TEST_F(LanTcpTest, AClientWithoutAServerSaysThereAreNoGames) {
  AddServer();
  const quint16 port = Server().server->Port();
  Server().server->Session().Cancel();  // nobody listens on the port any more
  Instance instance;
  LanClient client(instance.table, instance.effects, instance.events);
  client.Connect("127.0.0.1", port, "Ann");
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 1000) QCoreApplication::processEvents();
  client.Session().WaitTick();
  EXPECT_EQ(client.Session().Wait().Status, WaitStatus::NoAccessibleGames);
  EXPECT_EQ(instance.events.Interruptions, 0);
}

TEST_F(LanTcpTest, APortInUseCannotListen) {
  AddServer();
  Instance other;
  LanServer second(other.table, other.effects, other.events);
  EXPECT_FALSE(second.Listen(Server().server->Port(), "Two", QHostAddress::LocalHost));
  EXPECT_EQ(second.Session().Stage(), HandshakeStage::Idle);
}

TEST_F(LanTcpTest, ChatLinesReachEveryOtherSeat) {
  OpenTable(3);
  instances[2]->Session().SendChat("hello");
  ASSERT_TRUE(PumpUntil([&] {
    for (const auto& instance : instances) {
      if (instance->Session().Chat().Lines().empty()) return false;
    }
    return true;
  }));
  for (const auto& instance : instances) {
    EXPECT_EQ(instance->Session().Chat().Lines().back().Sender, 3);
    EXPECT_EQ(instance->Session().Chat().Lines().back().Text, "hello");
  }
}

}  // namespace
}  // namespace vantor
