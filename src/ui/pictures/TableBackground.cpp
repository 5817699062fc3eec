#include "TableBackground.h"

#include <array>

#include "PictureNames.h"
#include "PictureNotice.h"
#include "ProgramPictures.h"
#include "ResourcePack.h"

namespace vantor::pictures {
namespace {

const QString GraphicsPack = QStringLiteral("QelCGraph1.dll");
const QString BackgroundPack = QStringLiteral("QelBackG03.dll");

QImage Stretch(const QImage& picture, QSize clientArea) {
  if (picture.isNull() || picture.size() == clientArea) return picture;
  return picture.scaled(clientArea, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The chosen pattern and colour; false when their pack is missing.
bool LoadPattern(BackgroundChoice& choice, bool smallWindow, QImage& picture) {
  if (choice.Pattern <= 0) {
    picture = QImage();
    return true;
  }
  if (choice.Pattern == 2 && choice.Colour == 0) {
    picture = ProgramPicture(BuiltInBackgroundName(smallWindow));
    return true;
  }
  const std::unique_ptr<ResourcePack> pack = ResourcePack::Open(BackgroundPack);
  if (!pack) {
    NoticeMissingPack(BackgroundPack);
    choice.Pattern = 2;
    choice.Colour = 0;
    picture = ProgramPicture(BuiltInBackgroundName(smallWindow));
    return false;
  }
  picture = pack->Picture(BackgroundName(choice.Pattern, choice.Colour, smallWindow));
  return true;
}

}  // namespace

QColor BackgroundColour(const BackgroundChoice& choice, bool graphicsDesign) {
  static const std::array<QColor, 7> plain{
      QColor(0, 128, 0),   QColor(128, 0, 0), QColor(128, 64, 0), QColor(128, 128, 0),
      QColor(0, 128, 128), QColor(0, 0, 128), QColor(128, 0, 128)};
  if (graphicsDesign) return QColor(120, 0, 200);
  if (choice.Pattern <= 0 || choice.Colour < 0 || choice.Colour >= 7) return plain[0];
  return plain[choice.Colour];
}

bool LoadBackground(bool graphicsDesign, BackgroundChoice& choice, bool smallWindow,
                    QSize clientArea, Background& background) {
  bool found = true;
  QImage picture;
  if (graphicsDesign) {
    const std::unique_ptr<ResourcePack> pack = ResourcePack::Open(GraphicsPack);
    if (pack) {
      picture = pack->Picture(QStringLiteral("BGLilu"));
    } else {
      NoticeMissingPack(GraphicsPack);
      choice.MenuDesign = choice.TableDesign = false;
      graphicsDesign = false;
      found = false;
    }
  }
  if (!graphicsDesign) found = LoadPattern(choice, smallWindow, picture) && found;
  background.Picture = Stretch(picture, clientArea);
  background.Colour = BackgroundColour(choice, graphicsDesign);
  return found;
}

}  // namespace vantor::pictures
