// The help and the comment open in the browser at the player's topic, in his
// language when a page is written in it, else in English after an excuse.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "HelpPages.h"
#include "NoticeWatch.h"
#include "OpenedAddresses.h"
#include "TextCatalogue.h"

namespace vantor {
namespace {

using testing_support::NoticeWatch;

TEST(HelpTopicTest, TheHelpOpensWhereThePlayerIs) {
  struct Case {
    const char* what;
    bool gameRunning;
    bool menuUp;
    int handStart;
    Phase phase;
    HelpTopic topic;
  };
  const Case cases[] = {
      {"the menu", false, true, 0, Phase::NoHand, HelpTopic::Menu},
      {"a game left for the menu", false, true, HandBegun, Phase::LeftPlays, HelpTopic::Menu},
      {"a hand dealt, not begun", true, false, HandDealt, Phase::LeftBids, HelpTopic::Deal},
      {"a computer bidding", true, false, HandBegun, Phase::RightBids, HelpTopic::Bidding},
      {"the person bidding", true, false, HandBegun, Phase::PersonBids, HelpTopic::Bidding},
      {"the bids complete", true, false, HandBegun, Phase::BidsComplete, HelpTopic::Bidding},
      {"the person to play", true, false, HandBegun, Phase::PersonPlays, HelpTopic::Play},
      {"a trick waiting for Ok", true, false, HandBegun, Phase::TrickComplete, HelpTopic::Play},
      {"the last trick collected", true, false, HandBegun, Phase::HandPlayed, HelpTopic::Scoring},
      {"the score table", true, false, HandBegun, Phase::HandScored, HelpTopic::Scoring},
  };
  for (const Case& c : cases) {
    TableState state;
    state.GameRunning = c.gameRunning;
    state.HandStartState = static_cast<std::uint8_t>(c.handStart);
    state.Phase = c.phase;
    EXPECT_EQ(TopicOf(state, c.menuUp), c.topic) << c.what;
  }
}

// A help folder with the pages a test names.
class HelpFolder {
 public:
  explicit HelpFolder(std::initializer_list<const char*> pages) {
    for (const char* page : pages) {
      const QString path = dir_.filePath(page);
      QDir().mkpath(QFileInfo(path).absolutePath());
      QFile file(path);
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
  }
  QString Path() const { return dir_.path(); }
  QUrl Page(const QString& page, const QString& section) const {
    QUrl address = QUrl::fromLocalFile(dir_.filePath(page));
    address.setFragment(section);
    return address;
  }

 private:
  QTemporaryDir dir_;
};

TEST(HelpPageTest, ThePlayersLanguageFirstThenEnglish) {
  const HelpFolder folder{"en/index.html", "en/comment.html", "ru/index.html", "de/comment.html"};
  struct Case {
    LangIndex language;
    HelpBook book;
    HelpTopic topic;
    const char* page;
    const char* section;
    bool translated;
  };
  const Case cases[] = {
      {LangIndex::English, HelpBook::Help, HelpTopic::Menu, "en/index.html", "menu", true},
      {LangIndex::Russian, HelpBook::Help, HelpTopic::Bidding, "ru/index.html", "bidding", true},
      {LangIndex::Russian, HelpBook::Comment, HelpTopic::Play, "en/comment.html", "play", false},
      {LangIndex::German, HelpBook::Comment, HelpTopic::Scoring, "de/comment.html", "scoring",
       true},
      {LangIndex::German, HelpBook::Help, HelpTopic::Deal, "en/index.html", "rules", false},
      {LangIndex::Korean, HelpBook::Help, HelpTopic::Menu, "en/index.html", "menu", false},
  };
  for (const Case& c : cases) {
    const HelpPage page = FindHelpPage(folder.Path(), c.book, c.topic, c.language);
    EXPECT_EQ(page.Address, folder.Page(c.page, c.section)) << c.page;
    EXPECT_EQ(page.Translated, c.translated) << c.page;
  }
}

TEST(HelpPageTest, NoPageAtAllGivesNoAddress) {
  const HelpFolder folder{"ru/index.html.orig", "en"};
  EXPECT_TRUE(FindHelpPage(folder.Path(), HelpBook::Help, HelpTopic::Menu, LangIndex::English)
                  .Address.isEmpty());
}

// The pages the build ships, opened as the popup menu opens them.
class OpenHelpTest : public testing::Test {
 protected:
  ~OpenHelpTest() override { SetLanguage(0); }
  static QString Shipped(const QString& page) {
    return QDir(QCoreApplication::applicationDirPath()).filePath("help/" + page);
  }

  OpenedAddresses browser;
  NoticeWatch notices;
};

TEST_F(OpenHelpTest, EveryLanguageGetsAPageAndAnExcuseOnlyWhenItIsNotItsOwn) {
  for (int language = 0; language < LanguageCount; ++language) {
    SetLanguage(language);
    browser.opened.clear();
    notices.Notices.clear();
    OpenHelp(HelpBook::Help, HelpTopic::Play, nullptr);
    ASSERT_EQ(browser.opened.size(), 1) << language;
    const QString page = browser.opened.front().toLocalFile();
    EXPECT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    EXPECT_EQ(browser.opened.front().fragment(), "play");
    const bool own = !page.endsWith("/en/index.html") || language == 0;
    EXPECT_EQ(notices.Notices.size(), own ? 0 : 1) << language;
  }
}

TEST_F(OpenHelpTest, TheExcuseSaysWhichBookIsMissingInTheLanguage) {
  const int korean = static_cast<int>(LangIndex::Korean);
  ASSERT_FALSE(QFileInfo::exists(Shipped("ko/comment.html")));
  SetLanguage(korean);
  OpenHelp(HelpBook::Comment, HelpTopic::Bidding, nullptr);
  ASSERT_EQ(notices.Notices.size(), 1);
  EXPECT_EQ(notices.Notices.front(),
            QString::fromUtf8("죄송합니다!\n해설이 한국어로 번역되지 않았습니다."));
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.front(), [] {
    QUrl english = QUrl::fromLocalFile(Shipped("en/comment.html"));
    english.setFragment("bidding");
    return english;
  }());
}

TEST_F(OpenHelpTest, EveryTopicHasItsSectionInTheEnglishHelp) {
  QFile page(Shipped("en/index.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QByteArray html = page.readAll();
  for (const char* section : {"menu", "rules", "bidding", "play", "scoring", "computer", "options",
                              "lan", "online", "service"})
    EXPECT_TRUE(html.contains(QByteArray("id=\"") + section + "\"")) << section;
}

}  // namespace
}  // namespace vantor
