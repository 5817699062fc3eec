#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "DeckTable.h"
#include "PackFolder.h"
#include "ProgramPictures.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

struct NamedSize {
  const char* name;
  QSize size;
};

void PrintTo(const NamedSize& c, std::ostream* out) { *out << c.name; }

// The pictures the table and the menu draw, at the sizes they are drawn
// unscaled in the small window (or twice that for the big variants).
class ProgramPictureSizes : public ::testing::TestWithParam<NamedSize> {};

TEST_P(ProgramPictureSizes, ExistReadyToDraw) {
  const QImage picture = ProgramPicture(QString::fromLatin1(GetParam().name));
  ASSERT_FALSE(picture.isNull()) << GetParam().name;
  EXPECT_EQ(picture.size(), GetParam().size) << GetParam().name;
  EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    TableAndMenu, ProgramPictureSizes,
    ::testing::Values(NamedSize{"Ch02", {69, 94}}, NamedSize{"Pi5AB", {146, 198}},
                      NamedSize{"Ob07Su", {69, 94}}, NamedSize{"Ob01MoB", {146, 198}},
                      NamedSize{"Ob01MoR", {94, 69}}, NamedSize{"FonG", {760, 500}},
                      NamedSize{"FonGB", {1520, 1000}}, NamedSize{"SPBlue", {160, 20}},
                      NamedSize{"SPFiolet", {160, 20}}, NamedSize{"SPRedB", {320, 40}},
                      NamedSize{"TabloSm", {155, 95}}, NamedSize{"TabloBg", {310, 190}},
                      NamedSize{"RamkaBBSm", {120, 150}}, NamedSize{"RamkaBBBg", {240, 300}},
                      NamedSize{"RamkaERSm", {130, 90}}, NamedSize{"RamkaERBg", {260, 180}},
                      NamedSize{"R29_L", {8, 29}}, NamedSize{"R44_R", {13, 44}},
                      NamedSize{"Q59_2", {17, 59}}, NamedSize{"FlagOEng", {100, 68}},
                      NamedSize{"FlagOKor", {100, 68}}, NamedSize{"CapCze", {800, 140}},
                      NamedSize{"EliteChi", {700, 80}}, NamedSize{"Net__Rus", {700, 80}},
                      NamedSize{"GCardAquaSm", {69, 94}}, NamedSize{"GCardBlackBg", {146, 198}},
                      NamedSize{"Flames", {120, 30}}, NamedSize{"Candles", {100, 200}}));

TEST(ProgramPictures, EveryNamedPictureIsThere) {
  QStringList names{"Circle",  "ZvezdaBSm", "Hand_Right", "TabYR8",   "Logo",
                    "GTitle",  "GClockBG",  "GBClock0",   "GBClock9", "GBClockP",
                    "GAClock", "GYClockM",  "GMEDAL01",   "GMEDAL02", "GMEDAL03",
                    "Cher",    "Bubi",      "Kres",       "Piki"};
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
    for (const char* base : {"Cap", "Elite", "Net__", "FlagO"})
      names << QString::fromLatin1(base) + suffix;
  names << "FlagOJap"
        << "FlagOKor";
  for (const char* colour : {"Blue", "Green", "Red", "Yellow", "Fiolet"})
    names << QStringLiteral("SP%1").arg(colour) << QStringLiteral("SP%1B").arg(colour);
  for (const char* look : {"R", "Q"})
    for (const char* height : {"29", "44", "59"})
      for (const char* piece : {"_L", "_R", "_2"})
        names << QString::fromLatin1(look) + height + piece;
  for (int deck = 0; deck < DeckCount; ++deck) names << SuitIconName(DeckSuitIcon(deck));
  for (const QString& name : names)
    EXPECT_FALSE(ProgramPicture(name).isNull()) << name.toStdString();
  EXPECT_TRUE(ProgramPicture("NoSuchPicture").isNull());
}

TEST(ProgramPictures, MenuAnimationsAreAnimatedGifs) {
  for (const char* name : {"GifMenu1", "GifMenu2"}) {
    QByteArray data = ProgramData(name);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "gif");
    EXPECT_TRUE(reader.supportsAnimation()) << name;
    EXPECT_GT(reader.imageCount(), 10) << name;
    EXPECT_EQ(reader.read().size(), QSize(160, 200)) << name;
  }
}

TEST(GraphicsPack, HoldsBackgroundHeadersFramesAndClocks) {
  PackFolder folder;
  folder.Install("QelCGraph1.dll");
  const auto pack = ResourcePack::Open("QelCGraph1.dll");
  ASSERT_TRUE(pack);
  QStringList names{"BGLilu",   "GCap300",    "GLenta280x090", "GClockBG",
                    "GBClockP", "GIcon48Opt", "GTouch"};
  for (int digit = 0; digit <= 9; ++digit) names << QStringLiteral("GBClock%1").arg(digit);
  for (const char* face :
       {"GAClock", "GGClock", "GLClock", "GNClock", "GRClock", "GVClock", "GYClock"})
    names << face << QString::fromLatin1(face) + "M";
  for (const char* suffix : {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"})
    for (const char* header : {"GFormOpt", "Options", "GFormSpeed", "Speed", "GFormPass",
                               "Passport", "GFormEndG", "EndGame", "GFormHistory", "History",
                               "GFormAcc1", "MyAccount", "MyAccountR", "QelGamesChat"})
      names << QString::fromLatin1(header) + suffix;
  for (const QString& name : names)
    EXPECT_FALSE(pack->Picture(name).isNull()) << name.toStdString();
  EXPECT_EQ(pack->Picture("GClockBG").size(), QSize(115, 64));
  EXPECT_EQ(pack->Picture("GTouch").size(), QSize(3000, 100));
}

}  // namespace
}  // namespace vantor::pictures
