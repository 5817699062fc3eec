#include "HelpPages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <array>

#include "NoticeBox.h"
#include "ProgramFolder.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {
namespace {

// Folder names of the pages, by LangIndex.
constexpr std::array<const char*, LanguageCount> LanguageCodes = {"en", "ru", "de", "fr", "es",
                                                                  "zh", "it", "cs", "ja", "ko"};

QString PageName(HelpBook book) {
  return book == HelpBook::Help ? QStringLiteral("index.html") : QStringLiteral("comment.html");
}

QString Section(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::Menu: return QStringLiteral("menu");
    case HelpTopic::Deal: return QStringLiteral("rules");
    case HelpTopic::Bidding: return QStringLiteral("bidding");
    case HelpTopic::Play: return QStringLiteral("play");
    case HelpTopic::Scoring: return QStringLiteral("scoring");
  }
  return {};
}

QString PagePath(const QString& helpFolder, HelpBook book, LangIndex language) {
  const QString path = QDir(helpFolder)
                           .filePath(QString(LanguageCodes[static_cast<std::size_t>(language)]) +
                                     "/" + PageName(book));
  return QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

HelpTopic TopicOf(const TableState& state, bool menuUp) {
  if (menuUp || !state.GameRunning) return HelpTopic::Menu;
  if (state.HandStartState != HandBegun) return HelpTopic::Deal;
  if (state.Phase == Phase::HandPlayed || state.Phase == Phase::HandScored)
    return HelpTopic::Scoring;
  if (BiddingSeat(state.Phase) != 0 || state.Phase == Phase::BidsComplete)
    return HelpTopic::Bidding;
  return HelpTopic::Play;
}

HelpPage FindHelpPage(const QString& helpFolder, HelpBook book, HelpTopic topic,
                      LangIndex language) {
  QString path = PagePath(helpFolder, book, language);
  const bool translated = !path.isEmpty();
  if (!translated) path = PagePath(helpFolder, book, LangIndex::English);
  if (path.isEmpty()) return {QUrl(), false};
  QUrl address = QUrl::fromLocalFile(path);
  address.setFragment(Section(topic));
  return {address, translated};
}

void OpenHelp(HelpBook book, HelpTopic topic, QWidget* parent) {
  const QString folder = QDir(ShippedDataFolder()).filePath("help");
  const HelpPage page = FindHelpPage(folder, book, topic, CurrentLanguage());
  if (!page.Translated) {
    const TextEntry& excuse = book == HelpBook::Help
                                  ? texts::ExcuseTheFileOfTheHelpIsNotTranslatedToTheEnglishLanguage
                                  : texts::ExcuseTheCommentIsNotTranslatedToTheEnglishLanguage;
    const QStringList lines = UiText(excuse).split('\n');
    ShowNotice(lines.value(0), lines.value(1), {}, parent);
  }
  // The address goes to the desktop's handler (xdg-open), which starts the browser.
  if (!page.Address.isEmpty()) QDesktopServices::openUrl(page.Address);
}

}  // namespace vantor
