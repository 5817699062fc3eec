#include "GifWriter.h"

#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vantor {
namespace {

constexpr int PaletteSize = 256;
constexpr int CentisecondMs = 10;  // GIF delays count hundredths of a second

// The extension that makes viewers play the frames over and over.
bool PutLoopForever(GifFileType* gif) {
  static const GifByteType application[] = "NETSCAPE2.0";
  static const GifByteType loop[] = {1, 0, 0};  // sub-block 1, count 0 = forever
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool RowsEqual(const QImage& a, const QImage& b, int y, int left, int right) {
  const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
  const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
  return std::equal(rowA + left, rowA + right, rowB + left);
}

bool ColumnEqual(const QImage& a, const QImage& b, int x, int top, int bottom) {
  for (int y = top; y < bottom; ++y) {
    if (reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] !=
        reinterpret_cast<const QRgb*>(b.constScanLine(y))[x])
      return false;
  }
  return true;
}

}  // namespace

QRect ChangedArea(const QImage& before, const QImage& after) {
  int top = 0;
  int bottom = after.height();
  int left = 0;
  int right = after.width();
  while (top < bottom && RowsEqual(before, after, top, 0, right)) ++top;
  if (top == bottom) return {};
  while (RowsEqual(before, after, bottom - 1, 0, right)) --bottom;
  while (ColumnEqual(before, after, left, top, bottom)) ++left;
  while (ColumnEqual(before, after, right - 1, top, bottom)) --right;
  return QRect(left, top, right - left, bottom - top);
}

GifWriter::~GifWriter() { Close(); }

bool GifWriter::Fail(int code) {
  error_ = QString::fromLatin1(GifErrorString(code));
  int ignored = 0;
  EGifCloseFile(gif_, &ignored);
  gif_ = nullptr;
  return false;
}

bool GifWriter::Open(const QString& path, QSize size) {
  Close();
  int code = 0;
  gif_ = EGifOpenFileName(path.toLocal8Bit().constData(), false, &code);
  if (gif_ == nullptr) {
    error_ = QString::fromLatin1(GifErrorString(code));
    return false;
  }
  EGifSetGifVersion(gif_, true);
  if (EGifPutScreenDesc(gif_, size.width(), size.height(), 8, 0, nullptr) != GIF_OK ||
      !PutLoopForever(gif_))
    return Fail(gif_->Error);
  last_ = QImage();
  return true;
}

bool GifWriter::AddFrame(const QImage& picture, int delayMs) {
  if (gif_ == nullptr) return false;
  const QImage frame = picture.convertToFormat(QImage::Format_RGB32);
  QRect area = frame.rect();
  if (!last_.isNull()) {
    area = ChangedArea(last_, frame);
    // Nothing changed: a one-pixel frame still carries the delay.
    if (area.isEmpty()) area = QRect(0, 0, 1, 1);
  }
  last_ = frame;
  return WriteImage(frame.copy(area), area.topLeft(), delayMs);
}

bool GifWriter::WriteImage(const QImage& piece, QPoint at, int delayMs) {
  const int width = piece.width();
  const int height = piece.height();
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x);
      red[i] = static_cast<GifByteType>(qRed(row[x]));
      green[i] = static_cast<GifByteType>(qGreen(row[x]));
      blue[i] = static_cast<GifByteType>(qBlue(row[x]));
    }
  }
  const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
      GifMakeMapObject(PaletteSize, nullptr), GifFreeMapObject);
  int colours = PaletteSize;
  if (palette == nullptr ||
      GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &colours,
                        red.data(), green.data(), blue.data(), indices.data(),
                        palette->Colors) != GIF_OK)
    return Fail(E_GIF_ERR_NOT_ENOUGH_MEM);

  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
  control.DelayTime = std::max(1, delayMs / CentisecondMs);
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK ||
      EGifPutImageDesc(gif_, at.x(), at.y(), width, height, false, palette.get()) != GIF_OK)
    return Fail(gif_->Error);
  for (int y = 0; y < height; ++y) {
    if (EGifPutLine(gif_, indices.data() + static_cast<std::size_t>(y) * width, width) != GIF_OK)
      return Fail(gif_->Error);
  }
  return true;
}

bool GifWriter::Close() {
  if (gif_ == nullptr) return true;
  int code = 0;
  const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
  gif_ = nullptr;
  if (!closed) error_ = QString::fromLatin1(GifErrorString(code));
  return closed;
}

}  // namespace vantor
