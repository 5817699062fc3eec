#include "OnlineSteps.h"

#include "ConfigFetch.h"
#include "NoticeBox.h"
#include "ServiceEndpoints.h"
#include "Settings.h"
#include "StatisticsRequests.h"
#include "TextEntries.h"
#include "UiText.h"
#include "WorldListsWindow.h"

namespace vantor {
namespace {

constexpr int CycleLength = 20;

// The list chosen last among tables 2 to 4, for the next opening.
int& LastWorldTable() {
  static int table = WorldListsWindow::ThisPlatformTable;
  return table;
}

}  // namespace

void StartOnline(Settings& settings, const std::string& startCountMarker,
                 std::function<void()> writeSettings) {
  online::SetUpEndpoints(settings);
  online::FetchServiceConfig([&settings](const online::ServiceConfig& config) {
    const auto notice = online::ApplyServiceConfig(config, settings);
    if (notice)
      ShowNotice(QString::fromStdString((*notice)[0]), QString::fromStdString((*notice)[1]),
                 QString::fromStdString((*notice)[2]));
  });
  online::CountStart(startCountMarker, settings, std::move(writeSettings));
}

void ReportGame(const online::FinishedGame& game) {
  online::SendGameReport(online::CountersOf(game));
}

bool OffersWorldResult(bool lan, bool account, bool tournament, int gamesCounter) {
  return !lan && !account && !tournament && gamesCounter > 0 && gamesCounter % CycleLength == 0;
}

void OpenWorldLists(const Settings& settings, bool fromEliteClub, QWidget* parent) {
  if (!online::CurrentOnline().WorldListsOn && !fromEliteClub) {
    ShowNotice(UiText(texts::WorldTopTenTournamentIsTemporarilyUnavailable));
    return;
  }
  const int table = !fromEliteClub     ? LastWorldTable()
                    : settings.LanMode ? WorldListsWindow::NetClubTable
                                       : WorldListsWindow::LocalClubTable;
  WorldListsWindow window(settings, settings.PackWindows, table, parent);
  window.exec();
  if (window.Table() >= 2 && window.Table() <= 4) LastWorldTable() = window.Table();
}

}  // namespace vantor
