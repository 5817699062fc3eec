// The radio pack as the build draws it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "RadioFolder.h"
#include "ResourcePack.h"
#include "StationList.h"

namespace vantor::radio {
namespace {

class BuiltRadioPack : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(QDir(VANTOR_BUILT_PACKS).filePath("QelRadio02.dll"),
                            QDir(folder_.Program()).filePath("QelRadio02.dll")));
    pack_ = pictures::ResourcePack::Open("QelRadio02.dll");
    ASSERT_NE(pack_, nullptr);
  }
  QSize SizeOf(const QString& name) const { return pack_->Picture(name).size(); }

  RadioFolder folder_;
  std::unique_ptr<pictures::ResourcePack> pack_;
};

TEST_F(BuiltRadioPack, HoldsEveryPictureOfTheRadioWindowAtItsSize) {
  EXPECT_EQ(SizeOf("RRADIO_MAING"), QSize(145, 90));
  EXPECT_EQ(SizeOf("RRADIO_MAINR"), QSize(145, 90));
  for (int level = 0; level <= 10; ++level) {
    const QString name = QStringLiteral("RRADIO_VOLUME%1").arg(level, 2, 10, QChar('0'));
    EXPECT_EQ(SizeOf(name), QSize(78, 30)) << name.toStdString();
  }
  EXPECT_EQ(SizeOf("RRADIO_RAMKA"), QSize(180, 180));
  EXPECT_EQ(SizeOf("RRADIO_LOGO_RADIOUN"), QSize(150, 150));
}

TEST_F(BuiltRadioPack, HasTheLogoOfEveryShippedStation) {
  const auto list = ReadStationList(QDir(VANTOR_BUILT_PACKS).filePath("QelRadio.rad"));
  ASSERT_TRUE(list);
  for (const StationLine& line : *list)
    EXPECT_EQ(SizeOf(line.Details.Logo), QSize(150, 150)) << line.Details.Logo.toStdString();
}

}  // namespace
}  // namespace vantor::radio
