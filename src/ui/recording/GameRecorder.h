#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>

#include "GifWriter.h"

class QWidget;

namespace vantor {

// Records a game as an animated GIF: every `delay` ms the main window (or the whole screen)
// is looked at, and a frame is added when the table changed. A file that cannot be written
// stops the recording with one notice; the game goes on undisturbed.
class GameRecorder : public QObject {
  Q_OBJECT

 public:
  // What is captured: the main window alone, or the whole screen it is on.
  enum class Area { MainWindow = 1, WholeScreen = 2 };

  explicit GameRecorder(QWidget* window);

  // Starts a file named after `started` in `folder` (made when missing). False, after the
  // notice, when the file cannot be made.
  bool Start(const QString& folder, const QDateTime& started, Area area, int delayMs);
  // Ends the file; nothing happens when no recording runs.
  void Stop();
  bool Recording() const { return writer_.IsOpen(); }
  QString File() const { return file_; }
  // Looks at the table now, as the timer does.
  void Capture();
  // The program's message box unless a test listens instead.
  void SetNoticeSink(std::function<void(const QString&)> sink) { notice_ = std::move(sink); }

 private:
  QImage Picture() const;
  void GiveUp();

  QWidget* window_;
  QTimer timer_;
  GifWriter writer_;
  Area area_ = Area::MainWindow;
  int delayMs_ = 1000;
  QString file_;
  QImage last_;
  std::function<void(const QString&)> notice_;
};

// The file of a game recording begun at `started`: "yyyy-MM-dd_HH-mm-ss.gif" in `folder`,
// with "-2", "-3", ... when a game of the same second is already there.
QString RecordingFile(const QString& folder, const QDateTime& started);

}  // namespace vantor
