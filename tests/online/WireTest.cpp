#include <gtest/gtest.h>

#include "NameCheck.h"
#include "ServiceConfigText.h"
#include "StatisticsWire.h"
#include "WorldListWire.h"

namespace vantor::online {
namespace {

struct NameCase {
  const char* Text;
  int Limit;
  NameCheck Check;
};

TEST(NameCheck, LettersDigitsAndAFewSigns) {
  const NameCase cases[] = {
      {"Ann", NickLimit, NameCheck::Latin},
      {"Анна", NickLimit, NameCheck::Cyrillic},
      {"Ёжик", NickLimit, NameCheck::Cyrillic},
      {"Ann_Ё", NickLimit, NameCheck::Cyrillic},
      {"a.b-c(d),e!f", NickLimit, NameCheck::Latin},
      {"me@home", NickLimit, NameCheck::Latin},
      {"", NickLimit, NameCheck::Invalid},
      {"A", NickLimit, NameCheck::Invalid},
      {"Ж", NickLimit, NameCheck::Invalid},
      {"Ab", NickLimit, NameCheck::Latin},
      {"Twelve_chars", NickLimit, NameCheck::Latin},
      {"Thirteen_char", NickLimit, NameCheck::Invalid},
      {"Двенадцатьбу", NickLimit, NameCheck::Cyrillic},
      {"Fifteen_letters", CityLimit, NameCheck::Latin},
      {"Sixteen_letters!", CityLimit, NameCheck::Invalid},
      {"two words", NickLimit, NameCheck::Invalid},
      {"a&b", NickLimit, NameCheck::Invalid},
      {"a=b", NickLimit, NameCheck::Invalid},
      {"x' OR 1=1", NickLimit, NameCheck::Invalid},
      {"Zoë", NickLimit, NameCheck::Invalid},
      {"ab\xff", NickLimit, NameCheck::Invalid},
      {"Ⅻab", NickLimit, NameCheck::Invalid},
  };
  for (const NameCase& c : cases) EXPECT_EQ(CheckName(c.Text, c.Limit), c.Check) << c.Text;
}

TEST(ServiceWire, RawBodiesAreCodePage1251AndNotEncoded) {
  const std::string body = EncodeBody(PostResultRequest({805, "Вася", "Paris", "1-015", -40, 'W'}));
  EXPECT_EQ(
      body,
      "gid=805&nick=\xc2\xe0\xf1\xff&city=Paris&country=1-015&score=-40&R7=W&R8=5.7f&R9=#&R10=#*");
}

TEST(ServiceWire, FormBodiesArePercentEncodedCodePage1251) {
  WireRequest request{{{"nick", "Вася"}, {"pw", "a b&c"}}, BodyStyle::Form, ""};
  EXPECT_EQ(EncodeBody(request), "nick=%C2%E0%F1%FF&pw=a+b%26c");
  EXPECT_EQ(EncodeBody(WorldListRequest(905)), "gid=905");
  EXPECT_EQ(EncodeBody(WorldListSizeRequest(805)), "rgid=805");
}

TEST(ServiceWire, WorldRecordsMapTheirTokensAndKeepDefaults) {
  const auto records = ReadWorldRecords("$1 7 860 Ann 1-001 Moscow M 5.7f # #*$2 9 -40 Bob*");
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  EXPECT_EQ((*records)[0], (WorldRecord{1, 860, "Ann", "1-001", "Moscow", "M", "5.7f", "#", "#"}));
  const WorldRecord& shortOne = (*records)[1];
  EXPECT_EQ(shortOne.Place, 2);
  EXPECT_EQ(shortOne.Score, -40);
  EXPECT_EQ(shortOne.Nick, "Bob");
  EXPECT_EQ(shortOne.City, "#");
  EXPECT_EQ(shortOne.R10, "#*");
  EXPECT_FALSE(ReadWorldRecords("$x 1 2 Ann*"));
  EXPECT_EQ(ReadWorldRecords("no list")->size(), 0u);
}

TEST(ServiceWire, StatisticsRecordWithFourValuesLeavesTheCountersAtZero) {
  const auto totals = ReadStatTotals("$10 4 2 Ann");
  ASSERT_TRUE(totals);
  EXPECT_EQ(totals->Starts, 10);
  EXPECT_EQ(totals->UniqueStarts, 4);
  EXPECT_EQ(totals->Likes, 2);
  EXPECT_EQ(totals->LastLike, "Ann");
  EXPECT_EQ(totals->Games, (std::array<long long, GameCounterCount>{}));
  EXPECT_FALSE(ReadStatTotals("$ten 4"));
}

TEST(ServiceWire, StatisticsBodies) {
  EXPECT_EQ(EncodeBody(StartCountRequest(true)), "gid=805&stat1=1&stat2=1");
  EXPECT_EQ(EncodeBody(StartCountRequest(false)), "gid=805&stat1=1&stat2=0");
  EXPECT_EQ(EncodeBody(LikeRequest("Ann")), "gid=805&stat3=1&stat4=Ann");
  EXPECT_EQ(EncodeBody(GameReportRequest({1, 0, 120})),
            "gid=805&R1=1&R2=0&R3=120&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0");
}

struct CounterCase {
  const char* Name;
  FinishedGame Game;
  GameCounters Counters;
};

TEST(ServiceWire, GameCountersOfAFinishedGame) {
  const CounterCase cases[] = {
      {"local win", {false, false, false, 7, 120}, {1, 0, 120, 0, 0, 0}},
      {"local loss", {false, false, false, 3, -90}, {1, 0, 0, 90, 0, 0}},
      {"twentieth local game", {false, false, false, 40, 0}, {1, 1, 0, 0, 0, 0}},
      {"LAN client", {true, false, false, 20, 50}, {0, 0, 50, 0, 0, 0}},
      {"LAN server", {true, true, false, 5, -10}, {0, 0, 0, 10, 1, 0}},
      {"tournament seat 1", {false, false, true, 1, 0}, {1, 0, 0, 0, 0, 1}},
  };
  for (const CounterCase& c : cases) EXPECT_EQ(CountersOf(c.Game), c.Counters) << c.Name;
}

TEST(ServiceConfigText, KeysValuesAndSwitches) {
  const ServiceConfig none = ReadServiceConfig("");
  EXPECT_TRUE(none.ChatOn);
  EXPECT_TRUE(none.WorldListsOn);
  EXPECT_FALSE(none.StatisticsEndpoint);
  EXPECT_FALSE(none.StartupNotice);

  const ServiceConfig paused =
      ReadServiceConfig("CTGamesPause WTGamesPause WTGamesPatt=http://x/wl#");
  EXPECT_FALSE(paused.ChatOn);
  EXPECT_FALSE(paused.WorldListsOn);
  EXPECT_FALSE(paused.WorldListEndpoint);

  const ServiceConfig paths = ReadServiceConfig(
      "junk StatPath:http://s/stat#WTGamesPatt=http://w/l# StatPath=http://second#"
      "AccPath=http://a#DownLoad_Link_Vantor=http://d/file.zip#");
  EXPECT_EQ(paths.StatisticsEndpoint, "http://s/stat");
  EXPECT_EQ(paths.WorldListEndpoint, "http://w/l");
  EXPECT_EQ(paths.AccountEndpoint, "http://a");
  EXPECT_EQ(paths.DownloadLink, "http://d/file.zip");
  EXPECT_EQ(paths.StoreLink, "");
  // Without its closing "#" a value runs to the end of the text.
  EXPECT_EQ(ReadServiceConfig("StatPath=http://open").StatisticsEndpoint, "http://open");
}

TEST(ServiceConfigText, StartupNoticeOnlyWhenItsFlagIsY) {
  const auto notice =
      ReadServiceConfig("NewsVantor5.3=Y#Hello#World#https://example.org#extra#").StartupNotice;
  ASSERT_TRUE(notice);
  EXPECT_EQ((*notice)[0], "Hello");
  EXPECT_EQ((*notice)[2], "https://example.org");
  EXPECT_FALSE(ReadServiceConfig("NewsVantor5.3=N#Hello#World#x#").StartupNotice);
}

}  // namespace
}  // namespace vantor::online
