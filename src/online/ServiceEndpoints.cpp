#include "ServiceEndpoints.h"

#include "ConfigValues.h"
#include "ProgramFolder.h"
#include "Settings.h"

namespace vantor::online {
namespace {

QString Under(QUrl base, const QString& path) {
  QString basePath = base.path();
  if (basePath.endsWith('/')) basePath.chop(1);
  base.setPath(basePath + path);
  return base.toString();
}

QString Configured(const std::optional<std::string>& value, const QString& fallback) {
  return value && !value->empty() ? QString::fromStdString(*value) : fallback;
}

}  // namespace

QUrl ServiceBase() {
  const QUrl configured = ConfiguredAddress("Online/Service");
  return configured.isValid() && !configured.isRelative() ? configured
                                                          : QUrl(DefaultServiceAddress);
}

std::string PresidentNick() {
  const QString configured = ConfiguredValue("Online", "President");
  return configured.isEmpty() ? DefaultPresident : configured.toStdString();
}

ServiceEndpoints EndpointsUnder(const QUrl& base) {
  return {Under(base, "/worldlist"),  Under(base, "/stat"),       Under(base, "/account"),
          Under(base, "/tournament"), Under(base, "/config.txt"), Under(base, "/news.html"),
          Under(base, "/photos/")};
}

OnlineState& CurrentOnline() {
  static OnlineState state = [] {
    OnlineState fresh;
    fresh.Endpoints = EndpointsUnder(QUrl(DefaultServiceAddress));
    return fresh;
  }();
  return state;
}

void SetUpEndpoints(const Settings& settings) {
  OnlineState& online = CurrentOnline();
  online = OnlineState();
  online.Endpoints = EndpointsUnder(ServiceBase());
  if (settings.WorldListEndpoint != UnsetEndpoint)
    online.Endpoints.WorldList = settings.WorldListEndpoint;
  if (settings.StatisticsEndpoint != UnsetEndpoint)
    online.Endpoints.Statistics = settings.StatisticsEndpoint;
}

std::optional<std::array<std::string, 3>> ApplyServiceConfig(const ServiceConfig& config,
                                                             Settings& settings) {
  OnlineState& online = CurrentOnline();
  online.ChatOn = config.ChatOn;
  online.WorldListsOn = config.WorldListsOn;
  online.Endpoints.WorldList = Configured(config.WorldListEndpoint, online.Endpoints.WorldList);
  online.Endpoints.Statistics = Configured(config.StatisticsEndpoint, online.Endpoints.Statistics);
  online.Endpoints.Account = Configured(config.AccountEndpoint, online.Endpoints.Account);
  if (config.WorldListEndpoint && !config.WorldListEndpoint->empty())
    settings.WorldListEndpoint = online.Endpoints.WorldList;
  if (config.StatisticsEndpoint && !config.StatisticsEndpoint->empty())
    settings.StatisticsEndpoint = online.Endpoints.Statistics;
  online.DownloadLink = QString::fromStdString(config.DownloadLink);
  online.StoreLink = QString::fromStdString(config.StoreLink);
  return config.StartupNotice;
}

}  // namespace vantor::online
