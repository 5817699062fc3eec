#pragma once

#include <QImage>

namespace vantor {

// The pictures of the club windows, drawn by code: the end-of-cycle pictures
// in frames (they move while animation is on), the medal with a club place
// on it, and the emblems of the elite club window.
inline constexpr int RecordPictureFrames = 30;
inline constexpr int RecordPictureSize = 120;

// The end-of-cycle picture for club place 0..10 at a frame 0..29: a cup for
// the best result, a star for a place in the club, a cloud with falling
// rain for none.
QImage EndOfCyclePicture(int place, int frame);
// The frame shown when animation is off.
int StillFrame(int place);

// A medal with its ribbon and the place 1..10 on it, 64 x 84.
QImage MedalPicture(int place);

// The elite club window's emblems: the cup, and the club's shield (a spade
// for games against the computer, two for LAN games).
QImage TopTenEmblem();
QImage ClubEmblem(bool lanMode);

}  // namespace vantor
