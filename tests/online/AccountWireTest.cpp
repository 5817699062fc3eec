#include <gtest/gtest.h>

#include <cmath>

#include "AccountRecordRules.h"
#include "AccountWire.h"
#include "NameCheck.h"

namespace vantor::online {
namespace {

TEST(AccountWire, PasswordsAreFourToTwelveLatinNameCharacters) {
  const std::pair<const char*, NameCheck> cases[] = {
      {"abcd", NameCheck::Latin},         {"abc", NameCheck::Invalid},
      {"Twelve_chars", NameCheck::Latin}, {"Thirteen_char", NameCheck::Invalid},
      {"пароль", NameCheck::Cyrillic},    {"pass word", NameCheck::Invalid},
      {"pass&word", NameCheck::Invalid}};
  for (const auto& [password, check] : cases) EXPECT_EQ(CheckPassword(password), check) << password;
}

struct RecordReplyCase {
  const char* Name;
  const char* Reply;
  std::optional<GameRecord> Expected;
};

TEST(AccountWire, GameRecordReplies) {
  const RecordReplyCase cases[] = {
      {"all eight values", "$3 700 -12.5 1 2 40 0 #", GameRecord{3, 700, -12.5, 1, 2, 40, 0, "#"}},
      {"a comma as the decimal sign", "$1 0 120,05 0 1 120 0 #",
       GameRecord{1, 0, 120.05, 0, 1, 120, 0, "#"}},
      {"four values leave the rest at their defaults", "$5 860 33 2",
       GameRecord{5, 860, 33, 2, 0, 0, 0, "#"}},
      {"no record at all", "ok#", GameRecord{}},
      {"a count that is no number", "$x 0 0 0 0 0 0 #", std::nullopt},
      {"a rating that is no number", "$1 0 abc 0 0 0 0 #", std::nullopt},
  };
  for (const RecordReplyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto record = ReadGameRecord(c.Reply);
    ASSERT_EQ(record.has_value(), c.Expected.has_value());
    if (!record) continue;
    EXPECT_EQ(record->Kon, c.Expected->Kon);
    EXPECT_EQ(record->Best, c.Expected->Best);
    EXPECT_NEAR(record->Rating, c.Expected->Rating, 1e-9);
    EXPECT_EQ(record->Sessions, c.Expected->Sessions);
    EXPECT_EQ(record->KonL, c.Expected->KonL);
    EXPECT_EQ(record->Score, c.Expected->Score);
  }
}

TEST(AccountWire, AccountReplyFillsAllButNickAndPassword) {
  AccountUser known;
  known.Nick = "Ann";
  known.Password = "Zebra1234";
  const auto user =
      ReadAccountReply("$Oslo 1-030 1-031 Woman a@b.no 13.12.2026 xxx xxx xxx 0 1 2", known);
  ASSERT_TRUE(user);
  EXPECT_EQ(user->Nick, "Ann");
  EXPECT_EQ(user->Password, "Zebra1234");
  // "no" inside the city or the e-mail is a value, not a refusal.
  EXPECT_EQ(user->City, "Oslo");
  EXPECT_EQ(user->EMail, "a@b.no");
  EXPECT_EQ(user->Country2, "1-031");
  EXPECT_EQ(user->Sex, 'W');
  EXPECT_EQ(user->R06, 2);
  EXPECT_FALSE(ReadAccountReply("$Oslo 1-030 1-031 W a 1.1.2026 x x x zero 0 0", known));
}

TEST(AccountWire, ProfileRepliesSplitAtTheTildeOnly) {
  const Profile full = ReadProfileReply("$Ann~Lee~I play at night~+47 1~~~~~~~~~~yt");
  EXPECT_EQ(full[0], "Ann");
  EXPECT_EQ(full[2], "I play at night");
  EXPECT_EQ(full[3], "+47 1");
  EXPECT_EQ(full[13], "yt");
  // Fewer than fourteen fields fill the first ones.
  const Profile shorter = ReadProfileReply("$Ann~Lee");
  EXPECT_EQ(shorter[0], "Ann");
  EXPECT_EQ(shorter[1], "Lee");
  EXPECT_EQ(shorter[2], "");
  EXPECT_EQ(shorter[13], "");
  EXPECT_EQ(ReadProfileReply("no#"), Profile());
}

TEST(AccountWire, ProfileSaveKeepsEverySignOfTheTexts) {
  Profile profile;
  profile[2] = "R&B = 100% + more";
  const std::string body = EncodeBody(SaveProfileRequest("Ann", "Zebra1234", profile));
  EXPECT_NE(body.find("pw=Zebra1234"), std::string::npos);
  EXPECT_NE(body.find("about=R%26B+%3D+100%25+%2B+more"), std::string::npos);
  EXPECT_NE(body.find("&skype=&website=&"), std::string::npos);
}

TEST(AccountWire, RatedPlayersTakeTheSecondCountry) {
  const auto players = ReadRatedPlayers("$1 Ann Paris 1-015 1-016 W 120.05*$2 Bob Oslo 1-030");
  ASSERT_TRUE(players);
  ASSERT_EQ(players->size(), 2u);
  EXPECT_EQ((*players)[0], (RatedPlayer{"Ann", "Paris", "1-016", 'W', 120.05}));
  EXPECT_EQ((*players)[1], (RatedPlayer{"Bob", "Oslo", "1-030", 'M', 0}));
  EXPECT_FALSE(ReadRatedPlayers("$1 Ann Paris 1-015 1-015 W high*"));
}

TEST(AccountWire, RegisterOutcomeByMarker) {
  EXPECT_EQ(ReadRegisterOutcome("ok#"), RegisterOutcome::Created);
  EXPECT_EQ(ReadRegisterOutcome("is#"), RegisterOutcome::NickTaken);
  EXPECT_EQ(ReadRegisterOutcome("no#"), RegisterOutcome::Failed);
}

TEST(AccountWire, RecordSaveWritesTheRatingWithAPoint) {
  const GameRecord record{1, 0, -399.95, 0, 0, 0, 0, "#"};
  EXPECT_EQ(EncodeBody(SaveRecordRequest("Ann", "Zebra1234", record)),
            "nick=Ann&pw=Zebra1234&crdvankon=1&crdvanbest=0&crdvanrating=-399.95&crdvanses=0&"
            "crdvankonl=0&crdvanscore=0&crdvanR1=0&crdvanR2=#");
}

struct GameCase {
  const char* Name;
  GameRecord Before;
  int Result;
  double ProvisionalRating;
  double FinalRating;
  long long KonL, Score, Best, Sessions;
  bool CycleCompleted;
};

TEST(AccountRecordRules, ProvisionalThenRealResult) {
  const GameCase cases[] = {
      {"first game won by 120",
       {0, 0, 0, 0, 0, 0, 0, "#"},
       120,
       -399.95,
       120.05,
       1,
       120,
       0,
       0,
       false},
      {"first game lost by 60",
       {0, 0, 0, 0, 0, 0, 0, "#"},
       -60,
       -399.95,
       -59.95,
       1,
       -60,
       0,
       0,
       false},
      // Nine games with a mean of 50: the tenth, won by 150, makes the mean 60.
      {"tenth game",
       {9, 0, 50 + 9 / 20.0, 0, 9, 450, 0, "#"},
       150,
       (450 - 400) / 10.0 + 0.5,
       60.5,
       10,
       600,
       0,
       0,
       false},
      {"twentieth game beats the best cycle",
       {19, 700, 30, 0, 19, 760, 0, "#"},
       100,
       0,
       0,
       0,
       0,
       860,
       1,
       true},
      {"twentieth game below the best cycle",
       {39, 900, 30, 1, 19, 760, 0, "#"},
       100,
       0,
       0,
       0,
       0,
       900,
       2,
       true},
  };
  for (const GameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const GameRecord provisional = ProvisionalRecord(c.Before);
    EXPECT_EQ(provisional.Kon, c.Before.Kon + 1);
    EXPECT_EQ(provisional.KonL, 0);
    EXPECT_EQ(provisional.Score, 0);
    const FinishedRecord finished = FinalRecord(provisional, c.Before, c.Result);
    EXPECT_EQ(finished.CycleCompleted, c.CycleCompleted);
    EXPECT_EQ(finished.Record.KonL, c.KonL);
    EXPECT_EQ(finished.Record.Score, c.Score);
    EXPECT_EQ(finished.Record.Best, c.Best);
    EXPECT_EQ(finished.Record.Sessions, c.Sessions);
    EXPECT_EQ(finished.CycleScore, c.Before.Score + c.Result);
    if (c.CycleCompleted) continue;
    EXPECT_NEAR(provisional.Rating, c.ProvisionalRating, 1e-9);
    EXPECT_NEAR(finished.Record.Rating, c.FinalRating, 1e-9);
  }
}

TEST(AccountRecordRules, PasswordDisguiseRoundTripsAndNeverShowsThePassword) {
  for (const char* password : {"Zebra1234", "abcd", "Twelve_chars"}) {
    const std::string enciphered = EncipherPassword(password);
    EXPECT_EQ(enciphered.find(password), std::string::npos);
    EXPECT_EQ(enciphered.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(DecipherPassword(enciphered), password);
  }
  // Signs that would break a request become "-".
  EXPECT_EQ(DecipherPassword(EncipherPassword("a b#c$d")), "a-b-c-d");
  EXPECT_EQ(DecipherPassword("not hex"), "");
  EXPECT_EQ(DecipherPassword("ABC"), "");
}

}  // namespace
}  // namespace vantor::online
