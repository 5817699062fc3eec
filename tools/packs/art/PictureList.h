#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

namespace vantor::art {

// One named picture of a pack, drawn and encoded only when the pack is written.
struct PackEntry {
  QString Name;
  std::function<QByteArray()> Encode;
};
using PictureList = std::vector<PackEntry>;

QByteArray EncodePng(const QImage& image);
QByteArray EncodeJpeg(const QImage& image, int quality = 88);

void AddPng(PictureList& list, const QString& name, std::function<QImage()> draw);
void AddJpeg(PictureList& list, const QString& name, std::function<QImage()> draw);
// An animated GIF made from the frames by ImageMagick's convert (its path is
// set once with SetGifMaker); frames follow each other after delayMs.
void AddGif(PictureList& list, const QString& name, std::function<std::vector<QImage>()> frames,
            int delayMs);
void SetGifMaker(const QString& convertPath);

// The built-in pictures of the program and the named pictures of the table
// and menu screens, the buttons and the card marks.
void AddTablePictures(PictureList& list);
void AddMenuPictures(PictureList& list);
void AddButtonPieces(PictureList& list);
void AddMenuAnimations(PictureList& list);
// "GOpt", the turning cog of the options dialog.
void AddOptionsAnimation(PictureList& list);
// The purple graphics design: "BGLilu", window headers, frames, clock faces.
void AddGraphicsDesign(PictureList& list);
// The menu clocks: "GClockBG", digits "GBClock0".."9", "GBClockP", the seven
// faces "GAClock".."GYClock" and their minute hands ("...M"). The menu shows
// them in every design, so the program has them as well as the design pack.
void AddClockPictures(PictureList& list);
// The club account, chat and news: lamps, stars, the account badge, the sex
// signs, "GNew" and the news and chat indicators.
void AddAccountPictures(PictureList& list);

}  // namespace vantor::art
