#pragma once

#include <QImage>
#include <stdexcept>

namespace vantor::pictures {

// Raised for a picture that is neither RGB nor RGBA (palette, grey, mono).
class UnsupportedPictureFormat : public std::runtime_error {
 public:
  UnsupportedPictureFormat()
      : std::runtime_error("Only COLOR_RGBALPHA and COLOR_RGB formats are supported") {}
};

// Bilinear resampling, alpha included: each target pixel maps back to
// (x * (source width - 1) / target width, likewise y) and blends the four
// source pixels around that point. A picture or target of width or height 1
// or less is returned as it is.
QImage ResizePicture(const QImage& picture, int width, int height);

}  // namespace vantor::pictures
