#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ProgramFolder.h"

namespace vantor {
namespace {

TEST(ProgramFolderTest, HomeVariableWinsElseTheExecutablesFolder) {
  ASSERT_EQ(setenv("VANTOR_HOME", "/tmp/vantor-home", 1), 0);
  EXPECT_EQ(ProgramFolder(), std::filesystem::path("/tmp/vantor-home"));
  ASSERT_EQ(setenv("VANTOR_HOME", "", 1), 0);
  const auto folder = ProgramFolder();
  EXPECT_TRUE(std::filesystem::exists(folder / "core_tests"));
  ASSERT_EQ(unsetenv("VANTOR_HOME"), 0);
  EXPECT_EQ(ProgramFolder(), folder);
}

}  // namespace
}  // namespace vantor
