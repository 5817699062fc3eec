#include "ProfileMenu.h"

#include <QFontMetrics>
#include <cmath>

#include "ClubListHeader.h"
#include "ProfileCaptions.h"
#include "TextDrawing.h"
#include "UiText.h"

namespace vantor {
namespace {

constexpr int ButtonTextLimit = 361;
constexpr int PanelTextLimit = 251;
constexpr int FitFontHeight = 11;

// What the menu shows while the file cannot be read: empty slots and an empty club.
ClubLines UnreadableClub() {
  ClubLines lines;
  lines.fill(std::string(ClubLineLength, ' '));
  for (int slot = 0; slot < ProfileSlotCount; ++slot) lines[slot] = EmptyProfileLine;
  return lines;
}

}  // namespace

ProfileMenuTexts ListProfiles(const ClubFile& club, int ranking) {
  const ClubLines lines = club.Read().value_or(UnreadableClub());
  const QFontMetrics fixed(SlotFont("fixed", FitFontHeight));
  const auto width = [&fixed](const QString& text) { return fixed.horizontalAdvance(text); };
  ProfileMenuTexts menu;
  menu.Header = UiText(Text(ClubListHeader, ranking));
  for (int slot = 1; slot <= ProfileSlotCount; ++slot) {
    menu.Buttons[slot - 1] =
        FitCaption(ProfileButtonText(lines[slot - 1], ranking), ButtonTextLimit, width);
  }
  for (int place = 1; place <= ClubPanelCount; ++place) {
    menu.Panels[place - 1] =
        FitCaption(ClubPanelText(lines[FirstClubLine + place - 2]), PanelTextLimit, width);
  }
  return menu;
}

QString AccountEntryText(const AccountEntry& entry, int ranking) {
  const QString nick = entry.Nick.leftJustified(20);
  if (ranking == 1) {
    return nick + "    " + QString::number(entry.CycleGames).rightJustified(3) + "    " +
           QString::number(entry.CycleScore).rightJustified(6);
  }
  return nick + "  " + QString::number(entry.Games).rightJustified(7) + "  " +
         QString::number(std::llround(entry.Rating)).rightJustified(6);
}

}  // namespace vantor
