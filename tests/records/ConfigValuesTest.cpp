#include <gtest/gtest.h>

#include "ComputerLevelChoice.h"
#include "ConfigValues.h"
#include "ProgramFolder.h"
#include "QtPrinters.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using Lines = std::vector<std::string>;
using testing_support::RecordFolder;
using testing_support::SetWritable;

const Lines OperatorFile = {"; written by the operator",
                            "[Lan]",
                            "HelpPage = https://x.org/h",
                            "",
                            "[Online]",
                            "Service=http://127.0.0.1:9",
                            "# ComputerLevel=Expert",
                            "",
                            "[Game]"};

struct ReadCase {
  const char* Name;
  const char* Section;
  const char* Key;
  std::optional<std::string> Expected;
};

TEST(ConfigValues, ReadsTheKeyOfItsOwnSectionOnly) {
  const ReadCase cases[] = {
      {"spaces around the value", "Lan", "HelpPage", "https://x.org/h"},
      {"a key in another section", "Online", "HelpPage", std::nullopt},
      {"a commented-out key", "Online", "ComputerLevel", std::nullopt},
      {"an empty section", "Game", "ComputerLevel", std::nullopt},
      {"a section not there", "Downloads", "Server", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(ConfigValue(OperatorFile, c.Section, c.Key), c.Expected) << c.Name;
  }
}

struct WriteCase {
  const char* Name;
  Lines Before;
  Lines After;
};

TEST(ConfigValues, SettingAValueLeavesEveryOtherLineAsItWas) {
  const WriteCase cases[] = {
      {"an empty file", {}, {"[Game]", "ComputerLevel=Expert"}},
      {"replaced where it stands",
       {"[Game]", " ComputerLevel = Classic ", "Other=1"},
       {"[Game]", "ComputerLevel=Expert", "Other=1"}},
      {"added after the section's last line, before the next section's blank line",
       {"[Game]", "Other=1", "", "[Lan]", "ComputerLevel=Classic"},
       {"[Game]", "Other=1", "ComputerLevel=Expert", "", "[Lan]", "ComputerLevel=Classic"}},
      {"under a header with nothing below it",
       {"[Game]", "", "[Lan]"},
       {"[Game]", "ComputerLevel=Expert", "", "[Lan]"}},
      {"a new section after a blank line",
       {"; comment", "[Lan]", "HelpPage=x"},
       {"; comment", "[Lan]", "HelpPage=x", "", "[Game]", "ComputerLevel=Expert"}},
      {"a commented-out key left alone",
       {"[Game]", ";ComputerLevel=Classic"},
       {"[Game]", ";ComputerLevel=Classic", "ComputerLevel=Expert"}},
  };
  for (const WriteCase& c : cases) {
    const Lines after = WithConfigValue(c.Before, "Game", "ComputerLevel", "Expert");
    EXPECT_EQ(after, c.After) << c.Name;
    EXPECT_EQ(ConfigValue(after, "Game", "ComputerLevel"), "Expert") << c.Name;
  }
}

TEST(ComputerLevelChoice, ClassicUntilExpertIsStoredBesideTheServersAddresses) {
  RecordFolder folder;
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Classic);
  folder.Write(ConfigFileName,
               "[Online]\nService=http://127.0.0.1:9\n[Game]\nComputerLevel=wizard\n");
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Classic);

  ASSERT_TRUE(StoreComputerLevel(PlayerLevel::Expert));
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Expert);
  EXPECT_EQ(ConfiguredAddress("Online/Service").toString(), "http://127.0.0.1:9");
  ASSERT_TRUE(StoreComputerLevel(PlayerLevel::Classic));
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Classic);
  EXPECT_EQ(folder.Read(ConfigFileName),
            "[Online]\r\nService=http://127.0.0.1:9\r\n[Game]\r\nComputerLevel=Classic\r\n");
}

TEST(ComputerLevelChoice, AReadOnlyFileKeepsItsLevelAndSaysSo) {
  RecordFolder folder;
  folder.Write(ConfigFileName, "[Game]\nComputerLevel=Expert\n");
  SetWritable(folder.Path(ConfigFileName), false);
  EXPECT_FALSE(StoreComputerLevel(PlayerLevel::Classic));
  EXPECT_EQ(ConfiguredComputerLevel(), PlayerLevel::Expert);
  SetWritable(folder.Path(ConfigFileName), true);
}

}  // namespace
}  // namespace vantor
