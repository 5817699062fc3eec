#pragma once

namespace vantor::radio {

class Radio;
class OnlineMusic;

// The radio and the music player never play together: when one begins, the
// other stops (the radio is switched off).
void KeepApart(Radio& radio, OnlineMusic& music);

}  // namespace vantor::radio
