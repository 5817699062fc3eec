#include "ButtonColours.h"

#include <cmath>

#include "WindowScale.h"

namespace vantor {
namespace {

int Round(double x) { return WindowScale::Round(x); }

// Shading tables are written as Windows colours, 0x00BBGGRR.
QRgb FromBgr(unsigned value) {
  return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// A pale highlight run from `peak` down to `end`, channel by channel.
void AddRun(std::vector<QRgb>& rows, QRgb peak, QRgb end, int count) {
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0.0 : static_cast<double>(i) / (count - 1);
    auto mix = [t](int a, int b) { return Round(a + (b - a) * t); };
    rows.push_back(qRgb(mix(qRed(peak), qRed(end)), mix(qGreen(peak), qGreen(end)),
                        mix(qBlue(peak), qBlue(end))));
  }
}

std::vector<QRgb> Table30() {
  std::vector<QRgb> rows;
  for (const unsigned value :
       {128u,     17u,      5987207u, 11382248u, 10724319u, 10066391u, 9540047u, 8947912u,
        8355778u, 7697852u, 7105720u, 6513588u,  5855666u,  5263536u,  2368664u, 136u,
        144u,     153u,     161u,     170u,      178u,      187u,      195u,     204u,
        212u,     221u,     229u,     238u,      128u}) {
    rows.push_back(FromBgr(value));
  }
  return rows;
}

// The larger classes follow the 30-pixel shape: dark rows, a pale highlight
// falling off to the end colour of the 30-pixel run, a dark edge, then reds
// growing lighter.
std::vector<QRgb> LargerTable(unsigned secondRow, unsigned first, unsigned peak, unsigned edge,
                              int highlights, int redFrom, int redTo, int reds, bool truncateReds) {
  std::vector<QRgb> rows{FromBgr(128), FromBgr(secondRow), FromBgr(first)};
  AddRun(rows, FromBgr(peak), FromBgr(5263536u), highlights - 2);
  rows.push_back(FromBgr(edge));
  for (int i = 0; i < reds; ++i) {
    const double red = redFrom + static_cast<double>(redTo - redFrom) * i / (reds - 1);
    rows.push_back(qRgb(truncateReds ? static_cast<int>(red) : Round(red), 0, 0));
  }
  rows.push_back(FromBgr(128));
  return rows;
}

}  // namespace

int HeightOf(ButtonShading height) {
  switch (height) {
    case ButtonShading::D45: return 45;
    case ButtonShading::D60: return 60;
    default: return 30;
  }
}

QRgb Recolour(QRgb pixel, ButtonScheme scheme, int lightPercent, bool newLook) {
  int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  const bool nearRed = std::sqrt((r - 255.0) * (r - 255.0) + g * g + b * b) < 180.0;
  const bool changes = !newLook || nearRed;
  switch (scheme) {
    case ButtonScheme::DRed: break;
    case ButtonScheme::DGreen: std::swap(r, g); break;
    case ButtonScheme::DBlue:
      r = qBlue(pixel);
      g = b = qRed(pixel);
      break;
    case ButtonScheme::DNavy: std::swap(r, b); break;
    case ButtonScheme::DYellow: g = r; break;
    case ButtonScheme::DViolet: b = r; break;
    case ButtonScheme::DOrang:
      if (g < r && b < r) {
        b = Round(0.7 * b);
        g = b + Round(0.4 * (r - b));
      }
      break;
    case ButtonScheme::DCards:
      if (!newLook) {
        const int red = r;
        r = Round(0.7 * red);
        g = 0;
        b = red;
      } else if (changes) {
        const int red = r;
        r = Round(0.6 * red);
        g = Round(0.7 * g);
        b = red;
      }
      break;
  }
  if (lightPercent > 0 && changes) {
    auto lighten = [lightPercent](int c) { return Round(lightPercent / 100.0 * (255 - c) + c); };
    r = lighten(r);
    g = lighten(g);
    b = lighten(b);
  }
  return qRgba(r, g, b, qAlpha(pixel));
}

const std::vector<QRgb>& ShadingTable(int height) {
  static const std::vector<QRgb> table30 = Table30();
  static const std::vector<QRgb> table45 =
      LargerTable(11, 6118788u, 11842799u, 2237081u, 21, 136, 244, 20, true);
  static const std::vector<QRgb> table60 =
      LargerTable(9, 6184579u, 12040179u, 2171286u, 28, 132, 246, 28, false);
  static const std::vector<QRgb> none;
  switch (height) {
    case 30: return table30;
    case 45: return table45;
    case 60: return table60;
    default: return none;
  }
}

int ClassHeight(int height) {
  if (height <= 30) return 30;
  if (height <= 45) return 45;
  return 60;
}

int EndPieceBaseWidth(int height) {
  switch (ClassHeight(height)) {
    case 30: return 8;
    case 45: return 13;
    default: return 17;
  }
}

int EndPieceWidth(int height) {
  return Round(static_cast<double>(EndPieceBaseWidth(height)) * height / ClassHeight(height));
}

QColor FocusPenColour(ButtonScheme scheme) {
  switch (scheme) {
    case ButtonScheme::DRed:
    case ButtonScheme::DYellow: return QColor(255, 200, 200);
    case ButtonScheme::DGreen: return QColor(200, 200, 255);
    case ButtonScheme::DBlue:
    case ButtonScheme::DNavy: return QColor(200, 255, 200);
    case ButtonScheme::DViolet: return QColor(255, 255, 200);
    case ButtonScheme::DOrang: return QColor(255, 128, 64);
    case ButtonScheme::DCards: return QColor(200, 175, 50);
  }
  return QColor(255, 200, 200);
}

QColor FocusDotColour(ButtonScheme scheme) {
  switch (scheme) {
    case ButtonScheme::DRed: return QColor(Qt::yellow);
    case ButtonScheme::DYellow: return QColor(Qt::red);
    case ButtonScheme::DGreen:
    case ButtonScheme::DBlue: return QColor(Qt::blue);
    case ButtonScheme::DNavy: return QColor(0, 128, 0);
    case ButtonScheme::DViolet:
    case ButtonScheme::DOrang: return QColor(Qt::white);
    case ButtonScheme::DCards: return QColor(220, 180, 255);
  }
  return QColor(Qt::yellow);
}

}  // namespace vantor
