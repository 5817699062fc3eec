#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <optional>
#include <string>

#include "ServiceConfigText.h"

namespace vantor {
struct Settings;
}

namespace vantor::online {

// Where vantor-service listens when nobody says otherwise, so a player who
// starts it on his own machine is online at once.
inline constexpr char DefaultServiceAddress[] = "http://127.0.0.1:8085";

// The one base address of the service: "Service=" under "[Online]" in
// vantor.conf, or the default.
QUrl ServiceBase();

// The nick of the club's president, whose profile the account window shows:
// "President=" under "[Online]" in vantor.conf.
inline constexpr char DefaultPresident[] = "Vantor";
std::string PresidentNick();

struct ServiceEndpoints {
  QString WorldList;
  QString Statistics;
  QString Account;
  QString Tournament;
  QString Config;
  QString News;
  QString Photos;
};
ServiceEndpoints EndpointsUnder(const QUrl& base);

// The service as this run knows it: set at start-up, changed only by the
// service's configuration text.
struct OnlineState {
  ServiceEndpoints Endpoints;
  bool ChatOn = true;
  bool WorldListsOn = true;
  QString DownloadLink;
  QString StoreLink;
};
OnlineState& CurrentOnline();

// Endpoints from the base address, then from the settings file where it
// names its own (lines 26 and 31).
void SetUpEndpoints(const Settings& settings);
// Applies the configuration text: switches, endpoints (the world-list and
// statistics endpoints also reach the settings), links. Gives the start-up
// notice when the service has one.
std::optional<std::array<std::string, 3>> ApplyServiceConfig(const ServiceConfig& config,
                                                             Settings& settings);

}  // namespace vantor::online
