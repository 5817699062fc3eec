#pragma once

#include <QJsonObject>
#include <stdexcept>
#include <vector>

#include "CardCode.h"

namespace vantor::sim {

// Bad input on the command line or standard input; the command exits with 2.
struct InputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The one JSON object on standard input.
QJsonObject ReadInputObject();

int IntValue(const QJsonObject& object, const char* key, int min, int max);
// An array of exactly `length` integers, each within min..max.
std::vector<int> IntArray(const QJsonObject& object, const char* key, std::size_t length, int min,
                          int max);

// An array of minCount..maxCount cards in ASCII notation ("Ah", "Ts").
std::vector<CardCode> CardArray(const QJsonObject& object, const char* key, std::size_t minCount,
                                std::size_t maxCount);
// Refuses a card that appears twice among all the cards given.
void RequireDistinct(const std::vector<CardCode>& cards);

}  // namespace vantor::sim
