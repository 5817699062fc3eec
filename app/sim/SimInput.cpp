#include "SimInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <iostream>
#include <iterator>
#include <string>

namespace vantor::sim {
namespace {

int ToInt(const QJsonValue& value, const std::string& what, int min, int max) {
  const double number = value.toDouble(std::nan(""));
  if (!value.isDouble() || number != std::floor(number)) {
    throw InputError(what + " must be an integer");
  }
  if (number < min || number > max) {
    throw InputError(what + " must be between " + std::to_string(min) + " and " +
                     std::to_string(max));
  }
  return static_cast<int>(number);
}

}  // namespace

QJsonObject ReadInputObject() {
  const std::string text{std::istreambuf_iterator<char>(std::cin),
                         std::istreambuf_iterator<char>()};
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  if (error.error != QJsonParseError::NoError) {
    throw InputError("input is not JSON: " + error.errorString().toStdString());
  }
  if (!document.isObject()) throw InputError("input must be one JSON object");
  return document.object();
}

int IntValue(const QJsonObject& object, const char* key, int min, int max) {
  if (!object.contains(key)) throw InputError(std::string("missing \"") + key + "\"");
  return ToInt(object.value(key), std::string("\"") + key + "\"", min, max);
}

std::vector<int> IntArray(const QJsonObject& object, const char* key, std::size_t length, int min,
                          int max) {
  const QJsonValue value = object.value(key);
  if (!value.isArray() || static_cast<std::size_t>(value.toArray().size()) != length) {
    throw InputError(std::string("\"") + key + "\" must be an array of " + std::to_string(length) +
                     " integers");
  }
  std::vector<int> numbers;
  for (const QJsonValue& item : value.toArray()) {
    numbers.push_back(ToInt(item, std::string("each of \"") + key + "\"", min, max));
  }
  return numbers;
}

std::vector<CardCode> CardArray(const QJsonObject& object, const char* key, std::size_t minCount,
                                std::size_t maxCount) {
  const QJsonValue value = object.value(key);
  const auto count = static_cast<std::size_t>(value.toArray().size());
  const std::string counted = minCount == maxCount
                                  ? std::to_string(minCount)
                                  : std::to_string(minCount) + " to " + std::to_string(maxCount);
  if (!value.isArray() || count < minCount || count > maxCount) {
    throw InputError(std::string("\"") + key + "\" must be an array of " + counted + " cards");
  }
  std::vector<CardCode> cards;
  for (const QJsonValue& item : value.toArray()) {
    const std::optional<CardCode> card = CardFromAscii(item.toString().toStdString());
    if (!item.isString() || !card) {
      throw InputError(std::string("each of \"") + key + "\" must be a card like \"Ah\" or \"Ts\"");
    }
    cards.push_back(*card);
  }
  return cards;
}

void RequireDistinct(const std::vector<CardCode>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (cards[i] == cards[j])
        throw InputError("the card " + ToAscii(cards[i]) + " is given twice");
    }
  }
}

}  // namespace vantor::sim
