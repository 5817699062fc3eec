#include "Radio.h"

#include <QNetworkReply>
#include <QSaveFile>

#include "RadioCountries.h"
#include "RadioFiles.h"
#include "ResourcePack.h"

namespace vantor::radio {
namespace {

constexpr int FetchTimeoutMs = 15000;
constexpr char UnknownStationLogo[] = "RRADIO_LOGO_RADIOUN";

QUrl ServerListAddress(QUrl server) {
  QString path = server.path();
  if (path.endsWith('/')) path.chop(1);
  server.setPath(path + "/downloads/progr/cards/" + QString(DiskStationListFile));
  return server;
}

bool RadioPackOpens() { return pictures::ResourcePack::Open(RadioPackFile) != nullptr; }

}  // namespace

Radio::Radio(QObject* parent) : QObject(parent) {}

void Radio::StartRadio(bool listFromServer, const QUrl& server) {
  const bool sameSource = listFromServer == listFromServer_;
  listFromServer_ = listFromServer;
  if (fetch_) fetch_->abort();
  if (!listFromServer) {
    Decide(RadioPackOpens() && !DiskStationList().isEmpty());
    return;
  }
  // The server's list fetched once more leaves a playing radio playing until
  // the fetch has ended; any other radio waits for the list.
  if (!sameSource || !available_) Decide(false);
  if (!server.isValid() || server.isRelative()) return;
  QNetworkRequest request(ServerListAddress(server));
  request.setTransferTimeout(FetchTimeoutMs);
  QNetworkReply* reply = network_.get(request);
  fetch_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { FetchFinished(reply); });
}

void Radio::FetchFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != fetch_) return;  // an earlier fetch, superseded
  fetch_ = nullptr;
  const bool arrived = reply->error() == QNetworkReply::NoError &&
                       reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  const QByteArray list = arrived ? reply->readAll() : QByteArray();
  QSaveFile file(RadioFile(ServerStationListFile));
  const bool stored = !list.isEmpty() && file.open(QIODevice::WriteOnly) &&
                      file.write(list) == list.size() && file.commit();
  Decide(stored && RadioPackOpens());
}

void Radio::Decide(bool available) {
  available_ = available;
  if (!available) {
    if (state_.On) stream_.Stop();
    state_.On = false;
  } else if (!stateRead_) {
    // Only the first time: a later check (the options dialog asks again after
    // every download) must not turn back what the person has changed since.
    stateRead_ = true;
    state_ = ReadRadioState(RadioFile(RadioStateFile)).value_or(DefaultRadioState());
  }
  emit Changed();
}

void Radio::Switch(bool on) {
  state_.On = on;
  if (on)
    StartStream();
  else
    stream_.Stop();
  emit Changed();
}

void Radio::StartStream() {
  stream_.Create(QUrl::fromEncoded(state_.Current.Address));
  stream_.SetVolume(state_.Volume);
  stream_.Play();
  emit Started();
}

void Radio::StepVolume(int direction) {
  const int volume = state_.Volume + direction * RadioVolumeStep;
  if (volume >= 0 && volume <= 100) state_.Volume = volume;
  stream_.SetVolume(state_.Volume);
  emit Changed();
}

std::optional<std::vector<StationLine>> Radio::StationList() const {
  return ReadStationList(listFromServer_ ? RadioFile(ServerStationListFile) : DiskStationList());
}

std::optional<CountryStations> Radio::ChooseCountry(int country) {
  if (country < 0 || country >= RadioCountryCount) return std::nullopt;
  state_.Country = country;
  const auto list = StationList();
  if (!list) return std::nullopt;
  CountryStations shown{StationsOfCountry(*list, RadioCountries()[std::size_t(country)].Code)};
  shown.Chosen = LastStationNamed(shown.Stations, state_.Current.Name);
  if (shown.Chosen < 0 && !shown.Stations.empty()) {
    shown.Chosen = 0;
    SelectStation(shown.Stations.front().Id);
  }
  return shown;
}

void Radio::SelectStation(const std::string& id) {
  state_.Current.Logo = UnknownStationLogo;
  if (const auto list = StationList())
    if (const auto station = StationWithId(*list, id)) state_.Current = *station;
  stream_.Stop();
  if (state_.On) StartStream();
  emit Changed();
}

bool Radio::SaveRadioState() const { return WriteRadioState(RadioFile(RadioStateFile), state_); }

}  // namespace vantor::radio
