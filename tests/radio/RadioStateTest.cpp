#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "RadioState.h"

namespace vantor::radio {
namespace {

class StateFile : public testing::Test {
 protected:
  void Write(const QByteArray& bytes) {
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray Bytes() const {
    QFile file(path_);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder_;
  QString path_ = folder_.filePath("QelRadio.ini");
};

TEST_F(StateFile, RoundTripKeepsEveryValueInTheListsCodePage) {
  const RadioState state{{QStringLiteral("Вести ФМ"), "http://host/vesti", "Russian Federation",
                          "RRADIO_LOGO_VESTIFM"},
                         true,
                         70,
                         27};
  ASSERT_TRUE(WriteRadioState(path_, state));
  EXPECT_EQ(Bytes(),
            "\xC2\xE5\xF1\xF2\xE8 \xD4\xCC\r\nhttp://host/vesti\r\nRussian Federation\r\n"
            "RRADIO_LOGO_VESTIFM\r\n1\r\n70\r\n27\r\n");
  EXPECT_EQ(ReadRadioState(path_), state);
}

TEST_F(StateFile, MissingFileGivesNothing) { EXPECT_FALSE(ReadRadioState(path_)); }

TEST_F(StateFile, StationWithAnEmptyTextIsSavedAsTheDefaultState) {
  for (int empty = 0; empty < 4; ++empty) {
    RadioState state{{"Name", "http://host/a", "USA", "LOGO"}, true, 50, 12};
    QString* texts[] = {&state.Current.Name, nullptr, &state.Current.CountryName,
                        &state.Current.Logo};
    if (empty == 1)
      state.Current.Address.clear();
    else
      texts[empty]->clear();
    ASSERT_TRUE(WriteRadioState(path_, state));
    EXPECT_EQ(ReadRadioState(path_), DefaultRadioState()) << "text " << empty;
  }
}

struct BadValue {
  const char* Line5;
  const char* Volume;
  const char* Country;
  bool On;
  int ExpectedVolume, ExpectedCountry;
};

void PrintTo(const BadValue& c, std::ostream* out) {
  *out << '"' << c.Line5 << "\", \"" << c.Volume << "\", \"" << c.Country << '"';
}

class BadValues : public StateFile, public testing::WithParamInterface<BadValue> {};

TEST_P(BadValues, FallBackToTheDefaults) {
  const BadValue& c = GetParam();
  Write(QByteArray("Name\r\nhttp://host/a\r\nUSA\r\nLOGO\r\n") + c.Line5 + "\r\n" + c.Volume +
        "\r\n" + c.Country + "\r\n");
  const auto state = ReadRadioState(path_);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->Current, (Station{"Name", "http://host/a", "USA", "LOGO"}));
  EXPECT_EQ(state->On, c.On);
  EXPECT_EQ(state->Volume, c.ExpectedVolume);
  EXPECT_EQ(state->Country, c.ExpectedCountry);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadValues,
    testing::Values(BadValue{"1", "100", "27", true, 100, 27},  // the limits are good values
                    BadValue{"0", "0", "0", false, 0, 0},
                    BadValue{"2", "35", "28", false, 30, 0},  // not a multiple of ten, no country
                    BadValue{"yes", "110", "-1", false, 30, 0},
                    BadValue{"1", "-10", "twelve", true, 30, 0}, BadValue{"", "", "", false, 30, 0},
                    BadValue{"1", "5O", "1e1", true, 30, 0}));

TEST_F(StateFile, ShortFileKeepsTheDefaults) {
  Write("Name\r\nhttp://host/a\r\n");
  EXPECT_EQ(ReadRadioState(path_), DefaultRadioState());
}

}  // namespace
}  // namespace vantor::radio
