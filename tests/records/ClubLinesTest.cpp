#include <gtest/gtest.h>

#include "ClubBuilder.h"
#include "ClubLines.h"
#include "FixedColumns.h"
#include "ProfileCaptions.h"
#include "QtPrinters.h"

namespace vantor {
namespace {

using testing_support::Profile;
using testing_support::SealedClub;

TEST(PasswordCode, EachCharacterIsItsCodePlus234) {
  EXPECT_EQ(PasswordCode("ab"), "331332266266266");  // two letters, three spaces
  EXPECT_EQ(PasswordCode(""), "266266266266266");
  EXPECT_EQ(PasswordCode("Я"), "457266266266266");  // 223 in code page 1251
  EXPECT_EQ(PasswordCode("abcdefg").size(), 15u);   // five characters at most
  EXPECT_EQ(DecodePassword("331332266266266"), "ab   ");
  EXPECT_EQ(DecodePassword(PasswordCode("Я1z")), "Я1z  ");
}

TEST(PasswordCode, TrailingSpacesNeedNotBeTyped) {
  const ClubProfile anna = Profile("Anna", 0, 1, 0, "ab");
  EXPECT_TRUE(PasswordMatches(anna, "ab"));
  EXPECT_TRUE(PasswordMatches(anna, "ab   "));
  EXPECT_FALSE(PasswordMatches(anna, "abc"));
  EXPECT_FALSE(PasswordMatches(anna, " ab"));
}

TEST(ProfileLine, RatingsHaveSixDecimalsAfterACommaWithinTheLimits) {
  struct Case {
    double rating;
    std::string columns;
  };
  for (const Case& c :
       {Case{0.0, "  0,000000"}, Case{12.5, " 12,500000"}, Case{1.234567, "  1,234567"},
        Case{-0.000012, " -0,000012"}, Case{-0.0000001, "  0,000000"}, Case{99.99, " 99,990000"},
        Case{150.0, " 99,990000"}, Case{-150.0, "-99,990000"}}) {
    SCOPED_TRACE(c.rating);
    EXPECT_EQ(Columns(ProfileLine(Profile("A", c.rating)), 21, 30), c.columns);
  }
}

TEST(ProfileLine, HoldsNameRatingGamesCycleScoreAndPassword) {
  const std::string line = ProfileLine(Profile("Иван", 1.5, 41, -120, "ab"));
  EXPECT_EQ(line, "\xC8\xE2\xE0\xED                  1,500000     41   -120331332266266266");
  EXPECT_EQ(line.size(), ProfileLineLength);
  EXPECT_EQ(ReadProfileLine(line), Profile("Иван", 1.5, 41, -120, "ab"));
  EXPECT_EQ(ReadProfileLine(EmptyProfileLine), std::nullopt);
  // A name longer than its 20 columns is cut.
  EXPECT_EQ(ReadProfileLine(ProfileLine(Profile("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0)))->Name,
            "ABCDEFGHIJKLMNOPQRST");
}

TEST(ClubSeal, EveryCharacterOfTheFirstSixteenLinesCounts) {
  const ClubLines sealed = SealedClub({Profile("Anna", 2.0)});
  ASSERT_TRUE(IsSealed(sealed));
  for (int line = 0; line < 16; ++line) {
    for (std::size_t column = 0; column < sealed[line].size(); ++column) {
      ClubLines edited = sealed;
      edited[line][column] = static_cast<char>(edited[line][column] + 1);
      if (IsSealed(edited)) ADD_FAILURE() << "line " << line + 1 << " column " << column + 1;
    }
  }
}

TEST(ClubSeal, OnlyTheSumsAndTheMarkOfTheLastTwoLinesAreChecked) {
  const ClubLines sealed = SealedClub({});
  for (std::size_t column : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u}) {  // 1-based 2..10
    ClubLines edited = sealed;
    edited[16][column] = 'x';
    EXPECT_TRUE(IsSealed(edited)) << "column " << column + 1;
  }
  ClubLines wrongSum = sealed;
  wrongSum[16][27] = wrongSum[16][27] == '9' ? '8' : '9';
  EXPECT_FALSE(IsSealed(wrongSum));
  ClubLines notANumber = sealed;
  notANumber[16][10] = ' ';
  EXPECT_FALSE(IsSealed(notANumber));
  ClubLines otherGame = sealed;
  otherGame[15][0] = static_cast<char>(GameMark + 1);
  Seal(otherGame);  // right sums, wrong game
  EXPECT_FALSE(IsSealed(otherGame));
}

// Lines 6..15 as (name, score).
std::vector<std::pair<QString, int>> Club(const ClubLines& lines) {
  std::vector<std::pair<QString, int>> club;
  for (int place = 1; place <= ClubPlaceCount; ++place) {
    const ClubMember member = ReadClubLine(lines[FirstClubLine + place - 2]);
    club.emplace_back(member.Name, member.Score);
  }
  return club;
}

std::vector<QString> ProfileNames(const ClubLines& lines) {
  std::vector<QString> names;
  for (int slot = 0; slot < ProfileSlotCount; ++slot) {
    const auto profile = ReadProfileLine(lines[slot]);
    names.push_back(profile ? profile->Name : "-");
  }
  return names;
}

TEST(EliteClub, AnEqualScoreIsPushedDownByTheNewcomer) {
  struct Case {
    int cycleScore;
    int place;
  };
  // The members score 1000, 900, ... 100.
  for (const Case& c :
       {Case{100, 10}, Case{99, 0}, Case{800, 3}, Case{801, 3}, Case{5000, 1}, Case{-50, 0}}) {
    SCOPED_TRACE(c.cycleScore);
    ClubLines lines = SealedClub({});
    const auto before = Club(lines);
    EXPECT_EQ(StoreProfileLine(lines, ProfileLine(Profile("Zoe", 1.0, 20, c.cycleScore)), true),
              c.place);
    auto expected = before;
    if (c.place > 0) {
      expected.insert(expected.begin() + c.place - 1, {"Zoe", c.cycleScore});
      expected.pop_back();
    }
    EXPECT_EQ(Club(lines), expected);
    // The next cycle starts from nothing.
    EXPECT_EQ(ReadProfileLine(lines[0])->CycleScore, 0);
  }
}

TEST(EliteClub, IsLeftAloneOutsideACycleEnd) {
  ClubLines lines = SealedClub({});
  const auto before = Club(lines);
  EXPECT_EQ(StoreProfileLine(lines, ProfileLine(Profile("Zoe", 1.0, 19, 5000)), false), 0);
  EXPECT_EQ(Club(lines), before);
  EXPECT_EQ(ReadProfileLine(lines[0])->CycleScore, 5000);
}

TEST(Profiles, GoAboveTheFirstProfileTheyAreNotWorseThan) {
  const auto fourUsed = [] {
    return SealedClub(
        {Profile("A", 3.0), Profile("B", 2.0), Profile("C", 2.0), Profile("D", -1.0)});
  };
  struct Case {
    double rating;
    std::vector<QString> order;
  };
  for (const Case& c :
       {Case{5.0, {"New", "A", "B", "C", "D"}},
        Case{2.0, {"A", "New", "B", "C", "D"}},  // a tie goes above
        Case{1.0, {"A", "B", "C", "New", "D"}}, Case{-5.0, {"A", "B", "C", "D", "New"}}}) {
    SCOPED_TRACE(c.rating);
    ClubLines lines = fourUsed();
    StoreProfileLine(lines, ProfileLine(Profile("New", c.rating)), false);
    EXPECT_EQ(ProfileNames(lines), c.order);
  }
}

TEST(Profiles, ANewPlayerInAFullFilePushesOutTheFifth) {
  ClubLines lines = SealedClub({Profile("A", 5.0), Profile("B", 4.0), Profile("C", 3.0),
                                Profile("D", 2.0), Profile("E", 1.0)});
  StoreProfileLine(lines, ProfileLine(Profile("New", 2.5)), false);
  EXPECT_EQ(ProfileNames(lines), (std::vector<QString>{"A", "B", "C", "New", "D"}));

  // Even one rated below all of them takes the fifth place.
  StoreProfileLine(lines, ProfileLine(Profile("Low", -9.0)), false);
  EXPECT_EQ(ProfileNames(lines), (std::vector<QString>{"A", "B", "C", "New", "Low"}));
}

TEST(Profiles, RemovingOneMovesTheOthersUp) {
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    ClubLines lines = SealedClub({Profile("A", 5.0), Profile("B", 4.0), Profile("C", 3.0),
                                  Profile("D", 2.0), Profile("E", 1.0)});
    RemoveProfile(lines, slot);
    std::vector<QString> expected = {"A", "B", "C", "D", "E"};
    expected.erase(expected.begin() + slot - 1);
    expected.push_back("-");
    EXPECT_EQ(ProfileNames(lines), expected);
  }
}

TEST(ProfileCaptions, ShowTheCycleByScoreAndAllGamesByRating) {
  const QString anna = "Anna" + QString(16, ' ');  // the name's 20 columns
  const std::string line = ProfileLine(Profile("Anna", 1.256, 43, -75));
  EXPECT_EQ(ProfileButtonText(line, 1), anna + "    " + "  3" + "    " + "   -75");
  EXPECT_EQ(ProfileButtonText(line, 2), anna + "  " + "     43" + "  " + "  1,26");
  const QString bob = "Bob" + QString(17, ' ');
  EXPECT_EQ(ProfileButtonText(ProfileLine(Profile("Bob", 0, 40)), 1),
            bob + "    " + "  0" + "    " + "     0");  // a cycle has just ended
  EXPECT_EQ(ProfileButtonText(EmptyProfileLine, 1), "####################    ###    ######");
  EXPECT_EQ(ProfileButtonText(EmptyProfileLine, 2), "####################  #######  ######");
  EXPECT_EQ(ClubPanelText(ClubLine("Anna", 1200)), anna + "  " + "  1200");
}

TEST(ProfileCaptions, ALongNameIsCutToFitWithDotsWhereTextWasCut) {
  const auto tenPixels = [](const QString& text) { return static_cast<int>(text.size()) * 10; };
  const QString caption = "Maximilian Mustermann" + QString(" 12  345");  // name cut at 20
  const QString name20 = caption.left(20);
  // Fits: unchanged.
  EXPECT_EQ(FitCaption(name20 + "  1", 400, tenPixels), name20 + "  1");
  // 28 characters must drop below 25: four cut, text among them.
  EXPECT_EQ(FitCaption(name20 + "12345678", 250, tenPixels), "Maximilian Mu...12345678");
  // Only padding cut: no dots.
  EXPECT_EQ(FitCaption("Anna                12345678", 250, tenPixels), "Anna            12345678");
  // Never shorter than four characters of the name.
  EXPECT_EQ(FitCaption(name20 + "12345678", 10, tenPixels), "M...12345678");
}

}  // namespace
}  // namespace vantor
