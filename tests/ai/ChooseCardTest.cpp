#include <gtest/gtest.h>

#include "ChooseCard.h"
#include "PlayTableBuilder.h"

namespace vantor {
namespace {

using testing_support::PlaySpot;
using testing_support::SnapshotOf;

struct ChoiceCase {
  const char* name;
  PlaySpot spot;
  const char* card;
  const char* trace;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class ChooseCardTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseCardTest, PlaysTheCardOfTheRulesThatApply) {
  const ChoiceCase& c = GetParam();
  const TableState table = TableOf(SnapshotOf(c.spot));
  const CardChoice choice = ChooseCard(table, c.spot.Seat);
  EXPECT_EQ(ToAscii(table.Hands[c.spot.Seat][choice.Slot]), c.card);
  EXPECT_EQ(choice.Trace, c.trace);
}

// Seat 1 leads. Bids 3 each and no tricks: max mode, nobody safe yet.
INSTANTIATE_TEST_SUITE_P(
    Leading, ChooseCardTest,
    testing::Values(
        ChoiceCase{"MasterSpadeOnceBroken", PlaySpot::Lead("3h As 4s").Broken(), "As",
                   "1max0000-1-1  :  "},
        ChoiceCase{"NoSpadeBeforeTheyAreBroken", PlaySpot::Lead("3h As 4s"), "3h",
                   "1max0000-1-6  :  "},
        ChoiceCase{"NoMasterSpadeWhenBothOpponentsAreOut",
                   PlaySpot::Lead("3h As 4s").WithVoids("2s 4s").Broken(), "3h",
                   "1max0000-1-6  :  "},
        ChoiceCase{"MasterSpadeWhileOneOpponentMayHoldOne",
                   PlaySpot::Lead("3h As 4s").WithVoids("2s").Broken(), "As", "1max0000-1-1  :  "},
        // the first rule that holds ends the block: hearts before diamonds
        ChoiceCase{"HeartsAreTriedFirst", PlaySpot::Lead("Ah Ad 5c"), "Ah", "1max0000-1-2  :  "},
        ChoiceCase{"MasterDiamond", PlaySpot::Lead("Kh Ad 5c"), "Ad", "1max0000-1-3  :  "},
        ChoiceCase{"MasterClub", PlaySpot::Lead("Kh Qd Ac 5c"), "Ac", "1max0000-1-4  :  "},
        ChoiceCase{"AKingIsMasterOnceTheAceIsPlayed",
                   PlaySpot::Lead("Kh 5c").WithPlayed("Ah 2h 3h 4h"), "Kh", "1max0000-1-2  :  "},
        ChoiceCase{"AFourCanBeMaster",
                   PlaySpot::Lead("4h 5c").WithPlayed("5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2c 3c"), "4h",
                   "1max0000-1-2  :  "},
        ChoiceCase{"AThreeIsNeverMaster",
                   PlaySpot::Lead("3h 5c").WithPlayed("4h 5h 6h 7h 8h 9h Th Jh Qh Kh Ah 2c"), "3h",
                   "1max0000-1-6  :  "},
        ChoiceCase{"HighOutsideSpadesForAPartnersNil",
                   PlaySpot::Lead("3h Kd 5c 2s").WithBids("3 3 0 3"), "Kd", "1max0000-1-5  :  "},
        ChoiceCase{"LowOtherwise", PlaySpot::Lead("3h Kd 5c 2s"), "3h", "1max0000-1-6  :  "},
        ChoiceCase{"OnlySpadesLeadTheLowestUnbroken", PlaySpot::Lead("4s 9s"), "4s",
                   "1max0000-1-6  :  "},
        ChoiceCase{"OnlySpadesLeadTheHighestForAPartnersNil",
                   PlaySpot::Lead("4s 9s").WithBids("3 3 0 3"), "9s", "1max0000-1-5  :  "},
        ChoiceCase{"MinModeLeadsLowPastAMaster",
                   PlaySpot::Lead("3h Kd Ah").WithBids("1 1 1 1", "1 1 1 1"), "3h",
                   "1min0000-1-5  :  "},
        ChoiceCase{"AnOpponentsNilMakesTheLeadLow", PlaySpot::Lead("Ah 3h 5c").WithBids("3 0 3 3"),
                   "3h", "1min0000-1-5  :  "},
        // two cards left, our bid 2, no tricks: every trick is needed
        ChoiceCase{"MustWinCashesAgainstANil", PlaySpot::Lead("Ah 3h").WithBids("1 0 1 3"), "Ah",
                   "1max0000-1-2  :  "},
        ChoiceCase{"MustWinAllowsOneTrickToSpare", PlaySpot::Lead("Ah 3h 5c").WithBids("1 0 1 3"),
                   "Ah", "1max0000-1-2  :  "},
        ChoiceCase{"NotMustWinWithTwoToSpare", PlaySpot::Lead("Ah 3h 5c 6c").WithBids("1 0 1 3"),
                   "3h", "1min0000-1-5  :  "}));

INSTANTIATE_TEST_SUITE_P(
    Following, ChooseCardTest,
    testing::Values(
        // the partner (seat 3) bid nil but has a trick: nothing to protect
        ChoiceCase{"ASetNilIsNotWatched",
                   PlaySpot::Follow("5h 3h", "4h 7h").WithBids("3 3 0 3", "0 0 1 0"), "4h",
                   "3max0000-1-12  :  "},
        ChoiceCase{"AnIntactNilIsWatched", PlaySpot::Follow("5h 3h", "4h 7h").WithBids("3 3 0 3"),
                   "7h", "3max1000-1-1  :  "},
        // two nils to watch: both blocks run, the later one decides
        ChoiceCase{"TheLaterBlockDecides", PlaySpot::Follow("Qh", "3h Kh").WithBids("3 3 0 0"),
                   "Kh", "2max1000-1-12max0001-1-1  :  "},
        // first trick: the rules ruff, but a club must go
        ChoiceCase{"NoSpadeOnTheFirstTrick",
                   PlaySpot::Follow("Qh", "2c 5c 9c Kc 2s 3s 4s 5s 6s 7s 8s 9s Ts"), "2c",
                   "2max0000-1-3SP  :  "},
        ChoiceCase{"SpadesOnTheFirstTrickWhenNothingElseIsHeld",
                   PlaySpot::Follow("Qh", "As Ks Qs Js Ts 9s 8s 7s 6s 5s 4s 3s 2s"), "2s",
                   "2max0000-1-3  :  "},
        // only a tool can set this up: a spade lead is followed even on trick one
        ChoiceCase{"ASpadeLeadIsFollowedOnTheFirstTrick",
                   PlaySpot::Follow("5s", "2h 3h 4h 5h 6h 7h 8h 9h Th Jh 4s 9s Ks"), "Ks",
                   "2max0000-1-1  :  "},
        ChoiceCase{"RuffingAfterTheFirstTrick",
                   PlaySpot::Follow("Qh", "2c 5c 9c Kc 2s 3s 4s 5s 6s 7s 8s 9s"), "2s",
                   "2max0000-1-3  :  "},
        // the partner's nil, spades led and the partner winning: no row
        // fires, slot 1 (a heart) is corrected to the highest spade
        ChoiceCase{"NoRowThenTheHighestOfTheLedSuit",
                   PlaySpot::Follow("9s 3s", "2h 4s Ks").WithBids("1 1 0 1", "1 1 0 1"), "Ks",
                   "3min1000-ERROR  :  "},
        // the previous player ruffed with the nine, the seat's lowest diamond
        // is a nine too: the rank comparison fails both ways
        ChoiceCase{"RanksAcrossSuitsCompareAsWritten",
                   PlaySpot::Follow("5d 3d 9s", "2h 9d Kd").WithBids("0 3 3 3"), "Kd",
                   "4max0001-ERROR  :  "},
        // one trick short, the opponents made: the queen of spades would be
        // the master that takes it, but the king on the table is not played yet
        ChoiceCase{"TheTrickOnTheTableIsNotPlayed",
                   PlaySpot::Follow("Ks", "2h Qs")
                       .WithBids("2 1 1 1", "2 1 0 1")
                       .WithPlayed("As 2c 3c 4c"),
                   "Qs", "2max0000-1-2  :  "},
        ChoiceCase{"AMasterSpadeForTheLastTrickNeededTurnsToMin",
                   PlaySpot::Follow("Js", "2h Qs")
                       .WithBids("2 1 1 1", "2 1 0 1")
                       .WithPlayed("As 2c 3c 4c Ks 5c 6c 7c"),
                   "Qs", "2min0000-1-2  :  "}));

}  // namespace
}  // namespace vantor
