#pragma once

#include <QString>
#include <QUrl>

#include "TableState.h"
#include "TextCatalogue.h"

class QWidget;

namespace vantor {

// The two books of the popup menu: "Help" (the rules, the windows, the service) and "Comment"
// (how to play well).
enum class HelpBook { Help, Comment };

// Where the player is, so that the help opens at the matching section.
enum class HelpTopic { Menu, Deal, Bidding, Play, Scoring };

HelpTopic TopicOf(const TableState& state, bool menuUp);

struct HelpPage {
  QUrl Address;     // the page at the topic's section; empty when no page exists at all
  bool Translated;  // false when the English page stands in for the player's language
};

// The book's page under `helpFolder` (help/<language code>/index.html or comment.html) in
// `language`, else in English.
HelpPage FindHelpPage(const QString& helpFolder, HelpBook book, HelpTopic topic,
                      LangIndex language);

// Opens the page in the browser. When the player's language has no page, the "Excuse!"
// notice comes first and the English page follows.
void OpenHelp(HelpBook book, HelpTopic topic, QWidget* parent);

}  // namespace vantor
