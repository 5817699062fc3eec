#include "OneAtATime.h"

#include "OnlineMusic.h"
#include "Radio.h"

namespace vantor::radio {

void KeepApart(Radio& radio, OnlineMusic& music) {
  QObject::connect(&radio, &Radio::Started, &music, &OnlineMusic::Stop);
  QObject::connect(&music, &OnlineMusic::Started, &radio, [&radio] {
    if (radio.State().On) radio.Switch(false);
  });
}

}  // namespace vantor::radio
