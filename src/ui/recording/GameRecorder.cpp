#include "GameRecorder.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "NoticeBox.h"
#include "TextEntries.h"
#include "UiText.h"

namespace vantor {

QString RecordingFile(const QString& folder, const QDateTime& started) {
  const QString stem = started.toString("yyyy-MM-dd_HH-mm-ss");
  QString name = stem + ".gif";
  for (int copy = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++copy)
    name = QString("%1-%2.gif").arg(stem).arg(copy);
  return QDir(folder).filePath(name);
}

GameRecorder::GameRecorder(QWidget* window)
    : QObject(window), window_(window), notice_([window](const QString& line) {
        ShowNotice(UiText(texts::TheGameIsNoLongerRecorded), line, {}, window);
      }) {
  connect(&timer_, &QTimer::timeout, this, &GameRecorder::Capture);
}

bool GameRecorder::Start(const QString& folder, const QDateTime& started, Area area, int delayMs) {
  Stop();
  area_ = area;
  delayMs_ = delayMs;
  last_ = QImage();
  file_ = folder;
  if (!QDir().mkpath(folder)) {
    GiveUp();
    return false;
  }
  const QImage first = Picture();
  file_ = RecordingFile(folder, started);
  if (first.isNull() || !writer_.Open(file_, first.size())) {
    GiveUp();
    return false;
  }
  Capture();
  if (Recording()) timer_.start(delayMs_);
  return Recording();
}

void GameRecorder::Stop() {
  timer_.stop();
  if (Recording() && !writer_.Close()) GiveUp();
}

QImage GameRecorder::Picture() const {
  if (area_ == Area::WholeScreen) {
    QScreen* screen =
        window_->screen() != nullptr ? window_->screen() : QGuiApplication::primaryScreen();
    const QImage whole = screen != nullptr ? screen->grabWindow(0).toImage() : QImage();
    if (!whole.isNull()) return whole;
  }
  return window_->grab().toImage();
}

void GameRecorder::Capture() {
  if (!Recording()) return;
  QImage picture = Picture();
  if (picture == last_) return;
  last_ = picture;
  if (!writer_.AddFrame(picture, delayMs_)) GiveUp();
}

void GameRecorder::GiveUp() {
  timer_.stop();
  const QString reason = writer_.Error();
  writer_.Close();
  notice_(QDir::toNativeSeparators(file_) + (reason.isEmpty() ? QString() : ": " + reason));
}

}  // namespace vantor
