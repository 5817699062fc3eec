#include "ReplyText.h"

#include "Cp1251.h"

namespace vantor::service {
namespace {

constexpr char ReplyContentType[] = "text/plain; charset=windows-1251";

HttpReply Text(const std::string& utf8) { return {200, Utf8ToCp1251(utf8), ReplyContentType, {}}; }

// One record: its values after a "$".
std::string Record(const std::string& values) {
  std::string text(1, '$');
  return text.append(values);
}

std::string Joined(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) {
    if (!text.empty()) text += ' ';
    text += value;
  }
  return text;
}

}  // namespace

HttpReply TextReply(const std::string& utf8) { return Text(utf8); }

HttpReply Refused(int status) { return {status, "no#", ReplyContentType, {}}; }

HttpReply ListReply(const std::vector<online::WorldRecord>& records, int list) {
  std::string text;
  for (const online::WorldRecord& r : records) {
    text += Record(Joined({std::to_string(r.Place), std::to_string(list), std::to_string(r.Score),
                           r.Nick, r.Country, r.City, r.R07, r.R08, r.R09, r.R10}));
    text += '*';
  }
  return Text(text);
}

HttpReply NumberReply(long long number) { return Text(Record(std::to_string(number))); }

HttpReply StatusReply() { return Text("$ok#"); }

HttpReply TotalsReply(const online::StatTotals& totals) {
  std::vector<std::string> values = {std::to_string(totals.Starts),
                                     std::to_string(totals.UniqueStarts),
                                     std::to_string(totals.Likes), totals.LastLike};
  for (const long long count : totals.Games) values.push_back(std::to_string(count));
  return Text(Record(Joined(values)));
}

}  // namespace vantor::service
