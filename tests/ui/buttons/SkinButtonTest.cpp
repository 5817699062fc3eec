#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <cmath>

#include "SkinButton.h"

namespace vantor {
namespace {

// Red end pieces of one colour, so that what the button draws can be told apart.
QImage Piece(const QString& name) {
  QImage image(name.endsWith("_2") ? 4 : 8,
               name.startsWith("R29") || name.startsWith("Q29") ? 29 : 44,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(name.endsWith("_2") ? qRgb(180, 30, 30) : qRgb(220, 0, 0));
  return image;
}

class SkinButtonTest : public testing::Test {
 protected:
  void SetUp() override { SetButtonPictureSource(&Piece); }
  void TearDown() override { SetButtonPictureSource({}); }
};

TEST_F(SkinButtonTest, ClassicThirtyDrawsItsMiddleRowByRowFromTheShadingTable) {
  SkinButton button;
  button.resize(100, 30);
  button.SetScheme(ButtonScheme::DNavy);
  const QImage image = button.Render();
  // Row 16 of the middle is the red 136 of the table, blue after the exchange.
  EXPECT_EQ(image.pixel(50, 15), qRgb(0, 0, 136));
  // The ends are the pictures, recoloured red -> blue.
  EXPECT_EQ(image.pixel(3, 10), qRgb(0, 0, 220));
  EXPECT_EQ(image.pixel(100 - 8 - 1 + 3, 10), qRgb(0, 0, 220));
  // The last row is left to what lies under the button.
  EXPECT_EQ(qAlpha(image.pixel(50, 29)), 0);
}

TEST_F(SkinButtonTest, OtherHeightsStretchTheMiddlePieceOfTheNextClass) {
  SkinButton button;
  button.resize(100, 35);
  const QImage image = button.Render();
  EXPECT_EQ(image.pixel(50, 17), qRgb(180, 30, 30));
  // End width round(13 * 35 / 45) = 10.
  EXPECT_EQ(image.pixel(9, 17), qRgb(220, 0, 0));
  EXPECT_EQ(image.pixel(11, 17), qRgb(180, 30, 30));
}

TEST_F(SkinButtonTest, HeightClassSetsTheHeight) {
  SkinButton button;
  button.SetShading(ButtonShading::D45);
  EXPECT_EQ(button.height(), 45);
  button.SetShading(ButtonShading::D60);
  EXPECT_EQ(button.height(), 60);
}

TEST_F(SkinButtonTest, TextTakesTheMouseColourOnlyWithLightFont) {
  SkinButton button("WWWWWWWW", nullptr);
  button.resize(200, 30);
  QFont font("DejaVu Sans");
  font.setPixelSize(20);
  font.setBold(true);
  button.setFont(font);
  button.SetFontColor(Qt::white);
  auto countColour = [&](QRgb colour) {
    const QImage image = button.Render();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    }
    return count;
  };
  EXPECT_GT(countColour(qRgb(255, 255, 255)), 20);
  int entered = 0;
  QObject::connect(&button, &SkinButton::OnMouseEnter,
                   [&] { entered += button.MouseInside() ? 1 : 0; });
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&button, &enter);
  EXPECT_EQ(entered, 1);
  EXPECT_GT(countColour(qRgb(255, 255, 0)), 20);
  button.SetLightFont(false);
  EXPECT_EQ(countColour(qRgb(255, 255, 0)), 0);
}

TEST_F(SkinButtonTest, DisabledTextIsGreyOnlyWhenAsked) {
  SkinButton button("WWWWWWWW", nullptr);
  button.resize(200, 30);
  QFont font("DejaVu Sans");
  font.setPixelSize(20);
  button.setFont(font);
  button.SetFontColor(Qt::white);
  button.setEnabled(false);
  auto has = [&](QRgb colour) {
    const QImage image = button.Render();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == colour) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(has(qRgb(255, 255, 255)));
  button.SetGreyWhenDisabled(true);
  EXPECT_FALSE(has(qRgb(255, 255, 255)));
  EXPECT_TRUE(has(qRgb(224, 224, 224)));
}

double Luminance(QRgb colour) {
  auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
         0.0722 * channel(qBlue(colour));
}

// A disabled caption stays readable on every body, pale or not: a contrast of
// at least 3 to 1 between the text and the button behind it.
TEST_F(SkinButtonTest, DisabledTextStaysReadableOnItsBody) {
  for (const int light : {0, 50}) {
    for (const ButtonScheme scheme :
         {ButtonScheme::DRed, ButtonScheme::DBlue, ButtonScheme::DCards}) {
      SkinButton button(QString(6, QChar(0x2588)), nullptr);
      button.resize(200, 30);
      QFont font("DejaVu Sans");
      font.setPixelSize(20);
      button.setFont(font);
      button.SetScheme(scheme);
      button.SetLightPercent(light);
      button.SetGreyWhenDisabled(true);
      button.setEnabled(false);
      const QRgb text = button.Render().pixel(100, 15);
      button.setText(QString());
      const QRgb body = button.Render().pixel(100, 15);
      const double lighter = std::max(Luminance(text), Luminance(body));
      const double darker = std::min(Luminance(text), Luminance(body));
      EXPECT_GE((lighter + 0.05) / (darker + 0.05), 3.0)
          << "light " << light << " scheme " << static_cast<int>(scheme) << " " << std::hex << text
          << " " << body;
    }
  }
}

TEST_F(SkinButtonTest, LighteningFiftyMakesTheButtonPale) {
  SkinButton button;
  button.resize(100, 30);
  button.SetLightPercent(50);
  // The end piece (220, 0, 0) halfway to white: (238, 128, 128) with halves to even.
  EXPECT_EQ(button.Render().pixel(3, 10), qRgb(238, 128, 128));
}

}  // namespace
}  // namespace vantor
