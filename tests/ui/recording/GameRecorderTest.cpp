// A game recorded while it is played: one frame per change of the table, one
// file per game named by its start, and a failing disk that stops the
// recording with one notice.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QWidget>

#include "GameRecorder.h"
#include "RecordFolder.h"

namespace vantor {
namespace {

using testing_support::FileSizeLimit;

// A window whose whole picture is one colour, changed by the test as a table changes.
class ColourWindow : public QWidget {
 public:
  ColourWindow() {
    resize(160, 100);
    SetColour(Qt::darkGreen);
  }
  void SetColour(QColor colour) {
    QPalette palette;
    palette.setColor(QPalette::Window, colour);
    setPalette(palette);
    setAutoFillBackground(true);
  }
};

class GameRecorderTest : public testing::Test {
 protected:
  GameRecorderTest() {
    recorder.SetNoticeSink([this](const QString& line) { notices << line; });
  }
  QString Folder() const { return dir.filePath("GIF"); }

  QTemporaryDir dir;
  ColourWindow window;
  GameRecorder recorder{&window};
  QStringList notices;
  const QDateTime started{QDate(2026, 12, 13), QTime(9, 5, 7)};
};

TEST_F(GameRecorderTest, OneFramePerChangeOfTheTable) {
  ASSERT_TRUE(recorder.Start(Folder(), started, GameRecorder::Area::MainWindow, 250));
  recorder.Capture();  // nothing changed: no frame
  for (QColor colour : {QColor(Qt::red), QColor(Qt::red), QColor(Qt::blue)}) {
    window.SetColour(colour);
    recorder.Capture();
  }
  recorder.Stop();
  EXPECT_FALSE(recorder.Recording());
  EXPECT_EQ(recorder.File(), QDir(Folder()).filePath("2026-12-13_09-05-07.gif"));
  QImageReader reader(recorder.File(), "gif");
  EXPECT_EQ(reader.imageCount(), 3);  // green, red, blue
  EXPECT_EQ(reader.size(), window.size());
  EXPECT_TRUE(notices.isEmpty());
}

TEST_F(GameRecorderTest, GamesOfTheSameSecondKeepTheirOwnFiles) {
  QDir().mkpath(Folder());
  const QStringList expected = {"2026-12-13_09-05-07.gif", "2026-12-13_09-05-07-2.gif",
                                "2026-12-13_09-05-07-3.gif"};
  for (const QString& name : expected) {
    const QString file = RecordingFile(Folder(), started);
    EXPECT_EQ(file, QDir(Folder()).filePath(name));
    QFile(file).open(QIODevice::WriteOnly);
  }
}

TEST_F(GameRecorderTest, AFolderThatCannotBeMadeGivesOneNotice) {
  QFile blocker(dir.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  EXPECT_FALSE(
      recorder.Start(dir.filePath("blocker/GIF"), started, GameRecorder::Area::MainWindow, 100));
  EXPECT_FALSE(recorder.Recording());
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains("blocker")) << notices.front().toStdString();
}

TEST_F(GameRecorderTest, AFullDiskStopsTheRecordingWithOneNotice) {
  ASSERT_TRUE(recorder.Start(Folder(), started, GameRecorder::Area::MainWindow, 100));
  {
    const FileSizeLimit fullDisk(2048);
    for (int step = 0; step < 40; ++step) {
      window.SetColour(QColor::fromHsv((step * 37) % 360, 200, 200));
      recorder.Capture();
    }
    recorder.Stop();
  }
  EXPECT_FALSE(recorder.Recording());
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices.front().contains("2026-12-13_09-05-07.gif"));
}

}  // namespace
}  // namespace vantor
