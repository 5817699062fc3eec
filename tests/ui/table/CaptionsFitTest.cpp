#include <gtest/gtest.h>

#include "ClubBuilder.h"
#include "DrawnText.h"
#include "FontFallbacks.h"
#include "GameDriver.h"
#include "MainWindow.h"
#include "MenuScreen.h"
#include "PersonMoves.h"
#include "PictureBox.h"
#include "SkinButton.h"
#include "TableScreen.h"
#include "TextDrawing.h"
#include "TextEntryIndex.h"
#include "UiText.h"

namespace vantor {
namespace {

using testing_support::LayOut;

void UseLanguage(int language) {
  SetLanguage(language);
  InstallFontSubstitutes(CurrentLanguage());
}

TEST(FittedFontTest, EveryTextOfEveryLanguageComesOutInOneFontWithinItsWidth) {
  QFont comic("Comic Sans MS");
  comic.setPixelSize(28);
  constexpr int Width = 150;
  for (int language = 0; language < LanguageCount; ++language) {
    UseLanguage(language);
    for (const auto& [name, entry] : texts::AllEntries) {
      const QString text = UiText((*entry)[language]).remove('\n');
      if (text.isEmpty()) continue;
      const QFont font = FittedFont(comic, text, Width);
      const testing_support::DrawnText shown = LayOut(text, font);
      EXPECT_EQ(shown.Fonts, 1) << name << " " << language;
      if (font.pixelSize() > 1) {
        EXPECT_LE(shown.Width, Width) << name << " " << language;
      }
    }
  }
  UseLanguage(0);
}

TEST(FittedFontTest, ATextThatFitsKeepsItsFontAndSize) {
  const struct {
    const char* family;
    int pixels;
    const char* text;
  } cases[] = {{"Comic Sans MS", 28, "Round: 10"}, {"Courier New", 15, "Anna"}, {"Arial", 9, "Ok"}};
  for (const auto& c : cases) {
    QFont font(c.family);
    font.setPixelSize(c.pixels);
    const QFont fitted = FittedFont(font, c.text, 400);
    EXPECT_EQ(fitted.family(), c.family) << c.text;
    EXPECT_EQ(fitted.pixelSize(), c.pixels) << c.text;
  }
}

// The menu and the table at the small and the large window, in every language.
class CaptionsFitTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { saved = CurrentSettings(); }
  void TearDown() override {
    CurrentSettings() = saved;
    UseLanguage(0);
  }

  static void ExpectButtonsFit(const QWidget& screen, const std::string& where) {
    for (const SkinButton* button : screen.findChildren<SkinButton*>()) {
      if (!button->isVisibleTo(&screen) || button->text().isEmpty()) continue;
      const testing_support::DrawnText shown = LayOut(button->text(), button->CaptionFont());
      EXPECT_EQ(shown.Fonts, 1) << where << " " << button->text().toStdString();
      EXPECT_LE(shown.Width, button->CaptionArea().width())
          << where << " " << button->text().toStdString();
    }
  }

  // The round counter's blue text keeps clear of the gilded border of its frame.
  static void ExpectRoundCounterInsideItsFrame(const MainWindow& form, const std::string& where) {
    const QImage canvas = form.findChild<PictureBox*>("RoundCounter")->Canvas();
    int left = canvas.width();
    int right = -1;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        const QColor c = canvas.pixelColor(x, y);
        if (c.blue() > c.red() + 80 && c.blue() > c.green() + 80) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    ASSERT_GE(right, 0) << where << ": no counter drawn";
    const int border = canvas.width() / 12;
    EXPECT_GE(left, border) << where;
    EXPECT_LT(right, canvas.width() - border) << where;
  }

  Settings saved;
};

TEST_P(CaptionsFitTest, EveryCaptionFitsItsPlaceInOneFont) {
  for (int language = 0; language < LanguageCount; ++language) {
    UseLanguage(language);
    CurrentSettings().LangIndex = language;
    CurrentSettings().WindowSize = GetParam();
    testing_support::ClubFolder folder;
    MainWindow form;
    form.show();
    form.LeaveStartScreen();
    const std::string where =
        "size " + std::to_string(GetParam()) + ", language " + std::to_string(language);
    ExpectButtonsFit(form.Menu(), "menu, " + where);

    testing_support::PressNewPlayer(form, "Tester");
    ASSERT_TRUE(form.Driver().GameTable().State.GameRunning) << where;
    ExpectButtonsFit(form.TableView(), "table, " + where);
    ExpectRoundCounterInsideItsFrame(form, where);
  }
}

INSTANTIATE_TEST_SUITE_P(SmallAndLargeWindow, CaptionsFitTest,
                         testing::Values(SmallWindow, LargeWindow));

}  // namespace
}  // namespace vantor
