#include "GameSounds.h"

namespace vantor {

std::string_view GameSoundName(GameSound sound) {
  switch (sound) {
    case GameSound::Deal: return "WTasoKo";
    case GameSound::Bid: return "WDing_1";
    case GameSound::NilBid: return "WPlMore";
    case GameSound::Card: return "WHodsDo";
    case GameSound::TrumpBroken: return "WSays40";
    case GameSound::CardRefused: return "WWrongs";
    case GameSound::HandWon: return "WKoGutX";
    case GameSound::HandLost: return "WKoBadX";
    case GameSound::GameWon: return "WKoGood";
    case GameSound::GameLost: return "WKoBads";
    case GameSound::ChatLine: return "WToMenK";
    case GameSound::GameInterrupted: return "WWrongs";
  }
  return {};
}

}  // namespace vantor
