#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <numeric>

#include "ChooseCard.h"
#include "SimCommands.h"
#include "SimInput.h"
#include "TrickSnapshot.h"

namespace vantor::sim {
namespace {

constexpr std::string_view SuitLetters = "hdcs";

OneBased<int, SeatCount> FourInts(const QJsonObject& input, const char* key, int min, int max) {
  const std::vector<int> values = IntArray(input, key, SeatCount, min, max);
  OneBased<int, SeatCount> four;
  for (SeatIndex seat = 1; seat <= SeatCount; ++seat)
    four[seat] = values[static_cast<std::size_t>(seat - 1)];
  return four;
}

// {"1":"hc","3":"s"}: seat 1 has shown out of hearts and clubs, seat 3 of spades.
OneBased<OneBased<bool, 4>, SeatCount> Voids(const QJsonObject& input) {
  OneBased<OneBased<bool, 4>, SeatCount> voids;
  if (!input.contains("voids")) return voids;
  const QJsonValue value = input.value("voids");
  if (!value.isObject())
    throw InputError("\"voids\" must be an object like {\"1\":\"hc\",\"3\":\"s\"}");
  const QJsonObject bySeat = value.toObject();
  for (auto it = bySeat.begin(); it != bySeat.end(); ++it) {
    const std::string key = it.key().toStdString();
    if (key.size() != 1 || key[0] < '1' || key[0] > '4') {
      throw InputError("the seats of \"voids\" must be \"1\" to \"4\"");
    }
    const std::string suits = it.value().toString().toStdString();
    if (!it.value().isString())
      throw InputError("\"voids\" must give each seat's suits as letters of \"hdcs\"");
    for (const char letter : suits) {
      const auto suit = SuitLetters.find(letter);
      if (suit == std::string_view::npos) {
        throw InputError("\"voids\" must give each seat's suits as letters of \"hdcs\"");
      }
      voids[key[0] - '0'][static_cast<int>(suit) + 1] = true;
    }
  }
  return voids;
}

TrickSnapshot ReadSnapshot(const QJsonObject& input) {
  TrickSnapshot snapshot;
  snapshot.Seat = IntValue(input, "seat", 1, SeatCount);
  snapshot.Played = CardArray(input, "played", 0, DeckSize - SeatCount);
  if (snapshot.Played.size() % SeatCount != 0) {
    throw InputError("\"played\" must hold whole tricks, four cards each");
  }
  const auto completed = static_cast<int>(snapshot.Played.size()) / SeatCount;
  const auto handSize = static_cast<std::size_t>(CardsPerHand - completed);
  snapshot.Hand = CardArray(input, "hand", handSize, handSize);
  snapshot.Trick = CardArray(input, "trick", 0, SeatCount - 1);
  std::vector<CardCode> all = snapshot.Hand;
  all.insert(all.end(), snapshot.Trick.begin(), snapshot.Trick.end());
  all.insert(all.end(), snapshot.Played.begin(), snapshot.Played.end());
  RequireDistinct(all);

  snapshot.Bids = FourInts(input, "bids", 0, 13);
  snapshot.Tricks = FourInts(input, "tricks", 0, CardsPerHand);
  if (std::accumulate(snapshot.Tricks.begin(), snapshot.Tricks.end(), 0) != completed) {
    throw InputError("\"tricks\" must add up to the completed tricks in \"played\"");
  }
  snapshot.CardsLeft = FourInts(input, "cardsLeft", 0, CardsPerHand);
  if (snapshot.CardsLeft[snapshot.Seat] != static_cast<int>(handSize)) {
    throw InputError("\"cardsLeft\" of the seat must be the number of cards in \"hand\"");
  }
  snapshot.Voids = Voids(input);
  const QJsonValue broken = input.value("broken");
  if (!broken.isBool()) throw InputError("\"broken\" must be true or false");
  snapshot.TrumpBroken = broken.toBool();
  snapshot.FirstBidder = input.contains("first") ? IntValue(input, "first", 1, SeatCount) : 1;
  return snapshot;
}

}  // namespace

int RunPlay(std::span<char*> args) {
  if (!args.empty()) throw InputError("play takes no arguments, only JSON on standard input");
  const TrickSnapshot snapshot = ReadSnapshot(ReadInputObject());
  const TableState table = TableOf(snapshot);
  const CardChoice choice = ChooseCard(table, snapshot.Seat);
  const QJsonObject output{
      {"slot", choice.Slot},
      {"card", QString::fromStdString(ToAscii(table.Hands[snapshot.Seat][choice.Slot]))},
      {"trace", QString::fromStdString(choice.Trace)}};
  std::cout << QJsonDocument(output).toJson(QJsonDocument::Compact).toStdString() << "\n";
  return 0;
}

}  // namespace vantor::sim
