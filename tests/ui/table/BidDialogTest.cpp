#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "BidDialog.h"
#include "TableState.h"

namespace vantor {
namespace {

// The buttons 1..14 (14 = "Misere") that are enabled.
std::vector<int> Enabled(const BidDialog& dialog) {
  std::vector<int> enabled;
  for (int n = 1; n <= BidDialog::NilButton; ++n) {
    if (dialog.BidButton(n)->isEnabled()) enabled.push_back(n);
  }
  return enabled;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(n);
  return numbers;
}

struct EnablingCase {
  const char* name;
  int partnerBid;
  std::vector<int> enabled;
};

void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class BidDialogEnablingTest : public testing::TestWithParam<std::tuple<EnablingCase, bool>> {};

TEST_P(BidDialogEnablingTest, ThePartnersBidDecidesWhichButtonsAreEnabled) {
  const auto& [c, styled] = GetParam();
  BidDialog dialog(nullptr);
  dialog.Prepare(c.partnerBid, styled);
  EXPECT_EQ(dialog.Styled(), styled);
  EXPECT_EQ(Enabled(dialog), c.enabled);
  EXPECT_FALSE(dialog.DialogMayClose());
}

const EnablingCase EnablingCases[] = {
    {"PartnerNotYetBid", NotBid, Range(1, 14)},
    {"PartnerBidThirteen", 13, {14}},
    {"PartnerBidNil", 0, Range(1, 13)},
    {"PartnerBidFive", 5,
     [] {
       auto enabled = Range(1, 8);
       enabled.push_back(14);
       return enabled;
     }()},
};

INSTANTIATE_TEST_SUITE_P(BothButtonSets, BidDialogEnablingTest,
                         testing::Combine(testing::ValuesIn(EnablingCases), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Styled" : "Plain");
                         });

class BidDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&dialog, &BidDialog::BidChosen, [this](int bid) { chosen.push_back(bid); });
    dialog.Prepare(NotBid, false);
    dialog.show();
  }
  BidDialog dialog{nullptr};
  std::vector<int> chosen;
};

TEST_F(BidDialogTest, AButtonOfTheShownSetBidsItsNumber) {
  dialog.BidButton(7)->click();
  dialog.BidButton(BidDialog::NilButton)->click();
  EXPECT_EQ(chosen, (std::vector<int>{7, 0}));
}

TEST_F(BidDialogTest, KeysChooseABid) {
  const struct {
    const char* keys;
    int bid;
  } cases[] = {{"7", 7}, {"n", 0}, {"0", 0}, {"12", 12}, {"10", 10}, {"13", 13}};
  for (const auto& c : cases) {
    chosen.clear();
    QTest::keyClicks(&dialog, c.keys);
    EXPECT_EQ(chosen, std::vector<int>{c.bid}) << c.keys;
  }
}

TEST_F(BidDialogTest, AOneWaitsForASecondDigitOrEnter) {
  QTest::keyClicks(&dialog, "1");
  EXPECT_TRUE(chosen.empty());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_EQ(chosen, std::vector<int>{1});
  chosen.clear();
  QTest::keyClicks(&dialog, "1");
  QTest::qWait(900);
  EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(BidDialogTest, ADisabledBidCannotBeTypedEither) {
  dialog.Prepare(5, false);
  QTest::keyClicks(&dialog, "9");
  QTest::keyClicks(&dialog, "1");  // 10..13 are out of reach: a one stands at once
  EXPECT_EQ(chosen, std::vector<int>{1});
}

TEST_F(BidDialogTest, ItCannotBeClosedWithoutABidUnlessTheGameAllowsIt) {
  dialog.close();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  dialog.SetDialogMayClose(true);
  dialog.close();
  EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace vantor
