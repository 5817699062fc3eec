#include "ComputerLevelChoice.h"

#include "ConfigValues.h"

namespace vantor {
namespace {

constexpr std::string_view Section = "Game";
constexpr std::string_view Key = "ComputerLevel";
constexpr char ExpertName[] = "Expert";
constexpr char ClassicName[] = "Classic";

}  // namespace

PlayerLevel ConfiguredComputerLevel() {
  const bool expert =
      ConfiguredValue(Section, Key).compare(QLatin1String(ExpertName), Qt::CaseInsensitive) == 0;
  return expert ? PlayerLevel::Expert : PlayerLevel::Classic;
}

bool StoreComputerLevel(PlayerLevel level) {
  return StoreConfiguredValue(Section, Key,
                              level == PlayerLevel::Expert ? ExpertName : ClassicName);
}

}  // namespace vantor
