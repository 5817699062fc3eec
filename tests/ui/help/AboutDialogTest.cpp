// The About window: name, version and release date in the player's language,
// the licences of the free parts, and the way to the help.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>

#include "AboutDialog.h"
#include "LanguageTables.h"
#include "NoticeWatch.h"
#include "OpenedAddresses.h"
#include "TextCatalogue.h"

namespace vantor {
namespace {

class AboutDialogTest : public testing::Test {
 protected:
  ~AboutDialogTest() override { SetLanguage(0); }
};

TEST_F(AboutDialogTest, ShowsNameVersionAndTheReleaseDateInEachLanguage) {
  for (int language = 0; language < LanguageCount; ++language) {
    SetLanguage(language);
    const AboutDialog about;
    EXPECT_TRUE(about.Title()->text().contains("Vantor")) << language;
    EXPECT_TRUE(about.Title()->text().contains(VANTOR_VERSION)) << language;
    EXPECT_TRUE(about.Release()->text().endsWith(
        QString::fromUtf8(ReleaseDate(static_cast<LangIndex>(language)))))
        << language;
  }
  SetLanguage(static_cast<int>(LangIndex::German));
  EXPECT_TRUE(AboutDialog().Release()->text().contains("18. Oktober 2022"));
}

TEST_F(AboutDialogTest, ListsTheLicencesOfTheFreePartsWeUse) {
  const AboutDialog about;
  const QString credits = about.Credits()->toPlainText();
  for (const char* part : {"kdegames-card-data-kf5", "GPL-2+", "LGPL-2+", "Noto Color Emoji",
                           "SIL Open Font License 1.1", "timgm6mb-soundfont"})
    EXPECT_TRUE(credits.contains(part)) << part;
  // Shown as text, not as Markdown source.
  EXPECT_FALSE(credits.contains("| Deck |"));
}

TEST_F(AboutDialogTest, TheHelpButtonOpensTheHelpAtTheMenu) {
  OpenedAddresses browser;
  testing_support::NoticeWatch notices;
  AboutDialog about;
  about.HelpButton()->click();
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_TRUE(browser.opened.front().toLocalFile().endsWith("/help/en/index.html"));
  EXPECT_EQ(browser.opened.front().fragment(), "menu");
  EXPECT_TRUE(notices.Notices.isEmpty());
}

}  // namespace
}  // namespace vantor
