#pragma once

#include <functional>
#include <string>

class QWidget;

namespace vantor {

struct Settings;

namespace online {
struct FinishedGame;
}

// The online steps of the game's start and end, for the main window to call.

// At start-up, once the settings and the club files have been read: the
// endpoints, the configuration text fetched in the background (its start-up
// notice shown when it comes), and the start count, after which the settings
// are written. Nothing here waits for the service.
void StartOnline(Settings& settings, const std::string& startCountMarker,
                 std::function<void()> writeSettings);

// At the end of every game, before the end-of-cycle window; nobody waits.
void ReportGame(const online::FinishedGame& game);

// Whether the world result window follows the end-of-cycle window: a game
// against the computer (not LAN, account or tournament) that ends a cycle.
bool OffersWorldResult(bool lan, bool account, bool tournament, int gamesCounter);

// The menu's world top ten entry, and in the styled look its elite club
// entry: the world lists, or the notice that they are paused.
void OpenWorldLists(const Settings& settings, bool fromEliteClub, QWidget* parent);

}  // namespace vantor
