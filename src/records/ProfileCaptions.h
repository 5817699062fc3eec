#pragma once

#include <QString>
#include <functional>
#include <string_view>

namespace vantor {

// The menu screen's texts made from a club file: the caption of a profile
// button by score (ranking 1: name, games of this cycle, cycle score) or by
// rating (ranking 2: name, all games, rating), and a club panel (name, score).
QString ProfileButtonText(std::string_view profileLine, int ranking);
QString ClubPanelText(std::string_view clubLine);

// Shortens the name (the first 20 characters of `caption`) from its end, down
// to four characters at most, until `width` of the caption is below `limit`;
// when more than padding was cut, the name ends in "...".
QString FitCaption(const QString& caption, int limit,
                   const std::function<int(const QString&)>& width);

}  // namespace vantor
