#include <gtest/gtest.h>

#include <locale>

#include "ReplyReaders.h"
#include "ServiceNumbers.h"

namespace vantor::online {
namespace {

struct NumberCase {
  const char* Reply;
  std::optional<long long> Number;
};

TEST(ReplyReaders, NumberIsTheDigitsAfterTheLastDollar) {
  const NumberCase cases[] = {
      {"$17", 17},        {"$17abc", 17},         {"place$17 and more", 17},
      {"$3$17", 17},      {"$17$", std::nullopt}, {"17", std::nullopt},
      {"", std::nullopt}, {"$-4", std::nullopt},  {"$99999999999999999999", std::nullopt},
      {"$0", 0},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(ReadNumber(c.Reply), c.Number) << c.Reply;
}

struct StatusCase {
  const char* Reply;
  bool Ok;
};

TEST(ReplyReaders, StatusIsOkAfterTheLastDollarThatIsNotTheLastCharacter) {
  const StatusCase cases[] = {
      {"$ok#", true},      {"$no#", false}, {"ok#", false},  {"$no#$ok#", true},
      {"$ok#$no#", false}, {"$ok", true},   {"$ok#$", true}, {"$", false},
      {"", false},         {"$okay", true}, {"$ o#", false}, {"x$okey#tail", true},
  };
  for (const StatusCase& c : cases) EXPECT_EQ(ReadStatus(c.Reply), c.Ok) << c.Reply;
}

TEST(ReplyReaders, MarkersCountAnywhereEvenInsideAWord) {
  EXPECT_TRUE(HasMarker("this", "is"));
  EXPECT_TRUE(HasMarker("...ok", "ok"));
  EXPECT_FALSE(HasMarker("o k", "ok"));
  EXPECT_FALSE(HasMarker("", "no"));
}

TEST(ReplyReaders, RecordTokensStartAtOneAndStopAtTheNextDollar) {
  const RecordTokens tokens = ReadRecord("head$1 2 3 4$tail 5");
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[0], "");
  EXPECT_EQ(tokens[1], "1");
  EXPECT_EQ(tokens[4], "4");
  EXPECT_EQ(TokenOr(tokens, 5, "#"), "#");
  EXPECT_TRUE(ReadRecord("no dollar").empty());
  // Two spaces make an empty value between them.
  EXPECT_EQ(ReadRecord("$a  b"), (RecordTokens{"", "a", "", "b"}));
}

TEST(ReplyReaders, ListReadsAtMostTenRecordsEachUpToItsStar) {
  std::string reply;
  for (int i = 1; i <= 12; ++i) reply.append("$").append(std::to_string(i)).append(" x*");
  const auto records = ReadList(reply);
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records[9][1], "10");
  EXPECT_EQ(ReadList("$1 a*junk$2 b").size(), 2u);
  EXPECT_EQ(ReadList("$1 a*junk$2 b")[1][2], "b");
  EXPECT_TRUE(ReadList("").empty());
}

struct RealCase {
  double Value;
  const char* Text;
};

TEST(ServiceNumbers, RealsAreWrittenShortWithADotAndTinyOnesAsZero) {
  const RealCase cases[] = {
      {12.5, "12.5"}, {-399.95, "-399.95"}, {0.000001, "0"}, {-0.000001, "0"}, {120.05, "120.05"},
      {0, "0"},       {0.00001, "1e-05"},   {3, "3"}};
  for (const RealCase& c : cases) EXPECT_EQ(WriteReal(c.Value), c.Text) << c.Value;
}

// A program-wide locale whose decimal separator is a comma.
struct CommaSeparator : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(ServiceNumbers, ACommaLocaleChangesNothing) {
  const std::locale saved = std::locale::global(std::locale(std::locale(), new CommaSeparator));
  EXPECT_EQ(WriteReal(12.5), "12.5");
  EXPECT_EQ(ReadReal("12.5"), 12.5);
  std::locale::global(saved);
}

struct ReadRealCase {
  const char* Text;
  std::optional<double> Value;
};

TEST(ServiceNumbers, ReadingTakesAnySeparator) {
  const ReadRealCase cases[] = {
      {"12.5", 12.5}, {"12,5", 12.5}, {"-3.25", -3.25},        {"", 0.0},
      {"  ", 0.0},    {"7", 7.0},     {"1.2.3", std::nullopt}, {"abc", std::nullopt}};
  for (const ReadRealCase& c : cases) EXPECT_EQ(ReadReal(c.Text), c.Value) << c.Text;
}

}  // namespace
}  // namespace vantor::online
