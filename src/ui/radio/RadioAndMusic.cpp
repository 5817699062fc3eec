#include "RadioAndMusic.h"

#include "NoticeBox.h"
#include "OneAtATime.h"
#include "PackDownload.h"
#include "RadioFiles.h"
#include "RadioWindow.h"
#include "ServiceEndpoints.h"
#include "Settings.h"
#include "Sound.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {

QString RadioMissingNotice() {
  return UiText(texts::CantFind) + radio::DiskStationListFile + " + " + radio::RadioPackFile;
}

RadioAndMusic::RadioAndMusic(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
  radio::KeepApart(radio_, music_);
  connect(&radio_, &radio::Radio::Changed, this, &RadioAndMusic::Changed);
  connect(&music_, &radio::OnlineMusic::Changed, this, &RadioAndMusic::Changed);
}

QUrl RadioAndMusic::ListServer() {
  const QUrl downloads = pictures::DownloadServer();
  return downloads.isValid() && !downloads.isRelative() ? downloads : online::ServiceBase();
}

void RadioAndMusic::CheckRadio() {
  radio_.StartRadio(settings_.StationListFromServer, ListServer());
}

void RadioAndMusic::StartMusic() { music_.StartOnlineMusic(online::ServiceBase()); }

void RadioAndMusic::ResumeAtMenu() {
  if (!radio_.Available() || !radio_.State().On) return;
  if (MusicOn()) {
    SetMusicOn(false);
    settings_.Music = false;
    PlayMelody(false);
  }
  radio_.StartStream();
}

void RadioAndMusic::ToggleRadio(QWidget* parent) {
  if (!radio_.Available()) {
    ShowNotice(RadioMissingNotice(), {}, {}, parent);
    return;
  }
  radio_.Switch(!radio_.State().On);
}

void RadioAndMusic::OpenRadioWindow(QWidget* parent) {
  if (!radio_.Available()) {
    ShowNotice(RadioMissingNotice(), {}, {}, parent);
    return;
  }
  RadioWindow window(radio_, parent);
  window.exec();
}

void RadioAndMusic::Close() {
  radio_.Stream().Close();
  music_.Stream().Close();
  radio_.SaveRadioState();
}

}  // namespace vantor
