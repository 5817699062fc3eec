#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <optional>
#include <vector>

#include "AudioStreams.h"
#include "RadioState.h"
#include "StationList.h"

namespace vantor::radio {

// The stations of the chosen country and the one to show as chosen (-1 none).
struct CountryStations {
  std::vector<StationLine> Stations;
  int Chosen = -1;
};

// The internet radio: whether it can play, what it plays, and its stream.
class Radio final : public QObject {
  Q_OBJECT

 public:
  explicit Radio(QObject* parent = nullptr);

  // Decides whether the radio can play: its pack must open, and the station
  // list must be on disk or, when `listFromServer`, be fetched from the
  // server. The fetch runs in the background: the radio is unavailable until
  // it has arrived, and stays so when it fails, even with a list on disk; a
  // radio that already plays from the server's list plays on meanwhile.
  // When available, the state comes back from the state file (defaults when
  // there is none); when not, the radio is off.
  void StartRadio(bool listFromServer, const QUrl& server);
  bool Available() const { return available_; }
  // A fetch of the server's list is under way.
  bool Fetching() const { return fetch_ != nullptr; }
  const RadioState& State() const { return state_; }

  // Switches the radio on or off, its stream with it.
  void Switch(bool on);
  // Starts the current station's stream; an address that cannot be opened is silence.
  void StartStream();
  // One step of ten up (+1) or down (-1) within 0 to 100, applied at once.
  void StepVolume(int direction);

  // The list in use ("QelRadio.ser" when it comes from the server); nothing
  // when it cannot be read.
  std::optional<std::vector<StationLine>> StationList() const;
  // Chooses a country and lists its stations. When the current station is
  // not among them, the first one is selected (and plays when the radio is
  // on); a country without stations keeps the current station. Nothing when
  // the list cannot be read: then nothing changes.
  std::optional<CountryStations> ChooseCountry(int country);
  // Tunes to the station of the list with this identifier; when the list has
  // none, the station stays but its logo becomes the unknown station's.
  void SelectStation(const std::string& id);

  // Writes the state file; false when it could not be written.
  bool SaveRadioState() const;
  AudioStreams& Stream() { return stream_; }

 signals:
  // Availability, station, on/off or volume changed.
  void Changed();
  // The radio has begun to play: other music should stop.
  void Started();

 private:
  void Decide(bool listPresent);
  void FetchFinished(QNetworkReply* reply);

  bool available_ = false;
  bool stateRead_ = false;
  bool listFromServer_ = false;
  RadioState state_ = DefaultRadioState();
  AudioStreams stream_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> fetch_;
};

}  // namespace vantor::radio
