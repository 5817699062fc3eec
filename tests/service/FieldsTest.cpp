#include <gtest/gtest.h>

#include "FormFields.h"
#include "ServiceOptions.h"

namespace vantor::service {
namespace {

TEST(FormFields, BothBodyStylesReadTheSameFields) {
  // "Вася" in code page 1251, raw and percent-encoded.
  const auto raw = ParseFields("gid=805&nick=\xc2\xe0\xf1\xff&R10=#*");
  const auto form = ParseFields("gid=805&nick=%C2%E0%F1%FF&R10=%23");
  ASSERT_TRUE(raw);
  ASSERT_TRUE(form);
  EXPECT_EQ(raw->size(), 3u);
  for (std::size_t i = 0; i < raw->size(); ++i) {
    EXPECT_EQ((*raw)[i].Name, (*form)[i].Name);
    EXPECT_EQ((*raw)[i].Value, (*form)[i].Value);
  }
  EXPECT_EQ((*raw)[1].Value, "Вася");
  EXPECT_EQ((*raw)[2].Value, "#");
}

TEST(FormFields, EmptyValuesAndTooManyFields) {
  EXPECT_EQ(ParseFields("a=&b=")->at(0).Value, "");
  std::string many;
  for (std::size_t i = 0; i <= MostFields; ++i)
    many.append("f").append(std::to_string(i)).append("=1&");
  many.pop_back();
  EXPECT_FALSE(ParseFields(many));
  EXPECT_FALSE(ParseFields("=1"));
  EXPECT_FALSE(ParseFields("a=1&&b=2"));
}

TEST(ServiceOptions, CommandLine) {
  const auto defaults = ParseServiceOptions({});
  ASSERT_TRUE(defaults.Options);
  EXPECT_EQ(defaults.Options->Host, "127.0.0.1");
  EXPECT_EQ(defaults.Options->Port, 8085);
  const auto given = ParseServiceOptions({"--listen", "0.0.0.0:9000", "--db", "postgresql://x@h/db",
                                          "--data", "/d", "--threads", "4"});
  ASSERT_TRUE(given.Options);
  EXPECT_EQ(given.Options->Host, "0.0.0.0");
  EXPECT_EQ(given.Options->Port, 9000);
  EXPECT_EQ(given.Options->Database, "postgresql://x@h/db");
  EXPECT_EQ(given.Options->Threads, 4);
  EXPECT_FALSE(ParseServiceOptions({"--listen", "nohost"}).Options);
  EXPECT_FALSE(ParseServiceOptions({"--listen", "h:70000"}).Options);
  EXPECT_FALSE(ParseServiceOptions({"--db"}).Options);
  EXPECT_FALSE(ParseServiceOptions({"--what", "x"}).Options);
  EXPECT_TRUE(ParseServiceOptions({"--help"}).Options->Help);
}

}  // namespace
}  // namespace vantor::service
