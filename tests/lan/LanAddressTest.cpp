#include <gtest/gtest.h>

#include "HiddenHandsToggle.h"
#include "LanAddress.h"

namespace vantor {
namespace {

TEST(LanAddressTest, AServerAddressHasFourGroupsOfOneToThreeCharacters) {
  for (const char* good : {"192.168.0.1", "127.0.0.1", "1.2.3.4", "999.999.999.999"}) {
    EXPECT_TRUE(IsServerAddress(good)) << good;
  }
  for (const char* bad : {"192.168.1", "192.168..1", ".192.168.0.1", "192.168.0.1.", "1921.168.0.1",
                          "1.2.3.4.5", "", "..."}) {
    EXPECT_FALSE(IsServerAddress(bad)) << bad;
  }
}

TEST(LanAddressTest, APortIsADecimalNumberOfATcpPort) {
  EXPECT_EQ(PortFromText("25666"), 25666);
  EXPECT_EQ(PortFromText("1"), 1);
  for (const char* bad : {"", "0", "65536", "99999", "12a", "-1"})
    EXPECT_FALSE(PortFromText(bad)) << bad;
}

TEST(LanAddressTest, TypingFiltersKeepOnlyTheirCharacters) {
  EXPECT_TRUE(IsPortInput(""));
  EXPECT_TRUE(IsPortInput("2566"));
  EXPECT_FALSE(IsPortInput("25.6"));
  EXPECT_TRUE(IsAddressInput("10.0."));
  EXPECT_FALSE(IsAddressInput("10.0.a"));
}

TEST(LanAddressTest, TheLastTwoBoxesAlwaysFit) {
  const std::vector<AddressBox> few = AddressBoxes({"192.168.0.5"}, "203.0.113.7");
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few[1].Address, "203.0.113.7");
  EXPECT_EQ(few[2].Address, "127.0.0.1");
  EXPECT_EQ(few[2].Hint, "Loop");
  const std::vector<AddressBox> many = AddressBoxes(
      {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6", "10.0.0.7"}, "");
  ASSERT_EQ(many.size(), 6u);
  EXPECT_EQ(many[3].Address, "10.0.0.4");
  EXPECT_EQ(many[5].Hint, "Loop");
}

TEST(HiddenHandsToggleTest, TheAccessNumberWorksOnlyAgainstTheComputer) {
  TableSeating computer;
  TableSeating lan;
  lan.LanMode = true;
  lan.LanRole = 1;
  HiddenHandsToggle toggle;
  const auto type = [&](std::string_view digits, const TableSeating& seating) {
    bool switched = false;
    for (const char d : digits) switched = toggle.Digit(d, seating);
    return switched;
  };
  EXPECT_FALSE(type("40517", lan));
  EXPECT_FALSE(toggle.HandsShown(lan));
  EXPECT_TRUE(type("40517", computer));
  EXPECT_TRUE(toggle.HandsShown(computer));
  EXPECT_FALSE(
      toggle.HandsShown(lan));  // a LAN table never shows them, even when switched on before
  toggle.FocusChanged();
  EXPECT_FALSE(type("4051", computer));
  toggle.FocusChanged();  // the focus moved away: the digits typed so far are forgotten
  EXPECT_FALSE(type("7", computer));
  EXPECT_TRUE(toggle.HandsShown(computer));
  toggle.FocusChanged();
  EXPECT_TRUE(type("40517", computer));
  EXPECT_FALSE(toggle.HandsShown(computer));
}

}  // namespace
}  // namespace vantor
