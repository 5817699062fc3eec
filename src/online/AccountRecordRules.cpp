#include "AccountRecordRules.h"

#include <algorithm>

namespace vantor::online {
namespace {

constexpr double ProvisionalCharge = 400;
constexpr double RatingDivisor = 20;
constexpr char Key[] = "QelVantorKey";
constexpr char HexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
  const char* found = std::find(HexDigits, HexDigits + 16, c);
  return found == HexDigits + 16 ? -1 : static_cast<int>(found - HexDigits);
}

char KeyByte(std::size_t i) { return Key[i % (sizeof(Key) - 1)]; }

}  // namespace

GameRecord ProvisionalRecord(const GameRecord& read) {
  GameRecord record = read;
  const double k = static_cast<double>(read.Kon + 1);
  record.Kon = read.Kon + 1;
  record.Rating = ((k - 1) * (read.Rating - (k - 1) / RatingDivisor) - ProvisionalCharge) / k +
                  k / RatingDivisor;
  record.KonL = 0;
  record.Score = 0;
  return record;
}

FinishedRecord FinalRecord(const GameRecord& provisional, const GameRecord& before, int result) {
  FinishedRecord finished{provisional, before.Score + result, false};
  GameRecord& record = finished.Record;
  const double k = static_cast<double>(std::max<long long>(provisional.Kon, 1));
  record.Rating = (k * (provisional.Rating - k / RatingDivisor) + ProvisionalCharge + result) / k +
                  k / RatingDivisor;
  if (before.KonL + 1 >= AccountCycleLength) {
    record.Best = std::max(record.Best, finished.CycleScore);
    record.Sessions += 1;
    record.KonL = 0;
    record.Score = 0;
    finished.CycleCompleted = true;
  } else {
    record.KonL = before.KonL + 1;
    record.Score = finished.CycleScore;
  }
  return finished;
}

std::string EncipherPassword(std::string_view password) {
  std::string text;
  for (std::size_t i = 0; i < password.size(); ++i) {
    const auto c = static_cast<unsigned char>(password[i] ^ KeyByte(i));
    text += HexDigits[c >> 4];
    text += HexDigits[c & 0x0F];
  }
  return text;
}

std::string DecipherPassword(std::string_view enciphered) {
  if (enciphered.size() % 2 != 0) return {};
  std::string password;
  for (std::size_t i = 0; i < enciphered.size(); i += 2) {
    const int high = HexValue(enciphered[i]), low = HexValue(enciphered[i + 1]);
    if (high < 0 || low < 0) return {};
    char c = static_cast<char>((high * 16 + low) ^ KeyByte(i / 2));
    if (c == ' ' || c == '#' || c == '$') c = '-';
    password += c;
  }
  return password;
}

}  // namespace vantor::online
