#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include "OnlineMusic.h"
#include "Radio.h"

class QWidget;

namespace vantor {

struct Settings;

// "Can`t find QelRadio.rad + QelRadio02.dll": the radio cannot play.
QString RadioMissingNotice();

// The internet radio and the online music player of the main window: what
// they do at start-up, when the start screen goes, on the menu's clicks and
// at the end. The two never play together.
class RadioAndMusic : public QObject {
  Q_OBJECT

 public:
  explicit RadioAndMusic(Settings& settings, QObject* parent = nullptr);

  radio::Radio& Radio() { return radio_; }
  const radio::Radio& Radio() const { return radio_; }
  radio::OnlineMusic& Music() { return music_; }
  const radio::OnlineMusic& Music() const { return music_; }

  // Decides again whether the radio can play, from the list source the
  // settings choose: at start-up, and when the options change the source or
  // the packs.
  void CheckRadio();
  // Fetches the music player's playlist from the service, at start-up.
  void StartMusic();
  // The start screen has gone: a radio that was on at the last exit plays
  // again, and the melody gives way to it for good ("Music" is cleared).
  void ResumeAtMenu();
  // A left click on the menu's radio: on or off, or the notice when the
  // radio cannot play.
  void ToggleRadio(QWidget* parent);
  // The menu item "Radio" and a right click on the menu's radio: the radio
  // window, or the notice when the radio cannot play.
  void OpenRadioWindow(QWidget* parent);
  // At the end: both fall silent and the radio's state is written.
  void Close();

  // The station list comes from here when the settings say "From the
  // server": the download server of vantor.conf, else the service.
  static QUrl ListServer();

 signals:
  // The radio or the music player changed: their pictures are drawn again.
  void Changed();

 private:
  Settings& settings_;
  radio::Radio radio_;
  radio::OnlineMusic music_;
};

}  // namespace vantor
