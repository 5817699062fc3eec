#pragma once

#include <QImage>
#include <QRect>
#include <QString>

struct GifFileType;

namespace vantor {

// An animated GIF written frame by frame as the game goes on, so that a long game never sits
// in memory. Each frame carries the part of the picture that changed since the one before and
// its own palette.
class GifWriter {
 public:
  GifWriter() = default;
  ~GifWriter();
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  // Creates the file for pictures of `size`; false with Error() when it cannot.
  bool Open(const QString& path, QSize size);
  // Adds `picture` (of the opened size), shown for `delayMs`; only the part that differs from
  // the previous frame is written. False with Error() when the file cannot take it.
  bool AddFrame(const QImage& picture, int delayMs);
  // Ends the file; false when the end could not be written.
  bool Close();
  bool IsOpen() const { return gif_ != nullptr; }
  QString Error() const { return error_; }

 private:
  bool Fail(int code);
  bool WriteImage(const QImage& piece, QPoint at, int delayMs);

  GifFileType* gif_ = nullptr;
  QImage last_;
  QString error_;
};

// The smallest rectangle holding every pixel in which the two pictures differ; empty when
// they are equal. Both have the same size and format.
QRect ChangedArea(const QImage& before, const QImage& after);

}  // namespace vantor
