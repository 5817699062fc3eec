#include "Countries.h"

#include <array>

#include "TextEntries.h"

namespace vantor {
namespace {

constexpr std::array<const TextEntry*, 49> europe{
    &texts::Europe,        &texts::Russia,
    &texts::Albania,       &texts::Andorra,
    &texts::Austria,       &texts::Belarus,
    &texts::Belgium,       &texts::BosniaAndHerzegovina,
    &texts::Bulgaria,      &texts::Croatia,
    &texts::CzechRepublic, &texts::Denmark,
    &texts::Estonia,       &texts::FaroeIslands,
    &texts::Finland,       &texts::France,
    &texts::Germany,       &texts::Gibraltar,
    &texts::Greece,        &texts::Guernsey,
    &texts::Hungary,       &texts::Iceland,
    &texts::Ireland,       &texts::IsleOfMan,
    &texts::Italy,         &texts::Montenegro,
    &texts::Latvia,        &texts::Liechtenstein,
    &texts::Lithuania,     &texts::Luxembourg,
    &texts::Malta,         &texts::NorthMacedonia,
    &texts::Moldova,       &texts::Monaco,
    &texts::Netherlands,   &texts::Norway,
    &texts::Poland,        &texts::Portugal,
    &texts::Romania,       &texts::SanMarino,
    &texts::Serbia,        &texts::Slovakia,
    &texts::Slovenia,      &texts::Spain,
    &texts::Sweden,        &texts::Switzerland,
    &texts::Ukraine,       &texts::VaticanCity,
    &texts::UnitedKingdom,
};

constexpr std::array<const TextEntry*, 52> asia{
    &texts::Asia,
    &texts::Afghanistan,
    &texts::Armenia,
    &texts::Azerbaijan,
    &texts::Bahrain,
    &texts::Bangladesh,
    &texts::Bhutan,
    &texts::Brunei,
    &texts::Myanmar,
    &texts::Cambodia,
    &texts::China,
    &texts::Cyprus,
    &texts::EastTimor,
    &texts::Georgia,
    &texts::HongKong,
    &texts::India,
    &texts::Indonesia,
    &texts::Iran,
    &texts::Iraq,
    &texts::Israel,
    &texts::Japan,
    &texts::Jordan,
    &texts::Kazakhstan,
    &texts::Kuwait,
    &texts::Kyrgyzstan,
    &texts::Laos,
    &texts::Lebanon,
    &texts::Macao,
    &texts::Malaysia,
    &texts::Maldives,
    &texts::Mongolia,
    &texts::Nepal,
    &texts::NorthKorea,
    &texts::Oman,
    &texts::Pakistan,
    &texts::Palestine,
    &texts::Philippines,
    &texts::Qatar,
    &texts::SaudiArabia,
    &texts::Singapore,
    &texts::SouthKorea,
    &texts::SriLanka,
    &texts::Syria,
    &texts::Taiwan,
    &texts::Tajikistan,
    &texts::Thailand,
    &texts::Turkey,
    &texts::Turkmenistan,
    &texts::UnitedArabEmirates,
    &texts::Uzbekistan,
    &texts::Vietnam,
    &texts::Yemen,
};

constexpr std::array<const TextEntry*, 36> northAmerica{
    &texts::NorthAmerica,
    &texts::Anguilla,
    &texts::AntiguaAndBarbuda,
    &texts::Aruba,
    &texts::Bahamas,
    &texts::Barbados,
    &texts::Belize,
    &texts::Bermuda,
    &texts::BritishVirginIslands,
    &texts::Canada,
    &texts::CaymanIslands,
    &texts::CostaRica,
    &texts::Cuba,
    &texts::Dominica,
    &texts::DominicanRepublic,
    &texts::ElSalvador,
    &texts::Greenland,
    &texts::Grenada,
    &texts::Guadeloupe,
    &texts::Guatemala,
    &texts::Haiti,
    &texts::Honduras,
    &texts::Jamaica,
    &texts::Martinique,
    &texts::Mexico,
    &texts::Montserrat,
    &texts::Nicaragua,
    &texts::Panama,
    &texts::PuertoRico,
    &texts::SaintKittsAndNevis,
    &texts::SaintLucia,
    &texts::SaintVincentAndTheGrenadines,
    &texts::TrinidadAndTobago,
    &texts::TurksAndCaicosIslands,
    &texts::USA,
    &texts::USVirginIslands,
};

constexpr std::array<const TextEntry*, 15> southAmerica{
    &texts::SouthAmerica, &texts::Argentina, &texts::Bolivia,   &texts::Brazil,
    &texts::Chile,        &texts::Colombia,  &texts::Ecuador,   &texts::FalklandIslands,
    &texts::FrenchGuiana, &texts::Guyana,    &texts::Paraguay,  &texts::Peru,
    &texts::Suriname,     &texts::Uruguay,   &texts::Venezuela,
};

constexpr std::array<const TextEntry*, 24> oceania{
    &texts::Oceania,
    &texts::AmericanSamoa,
    &texts::Australia,
    &texts::CookIslands,
    &texts::Fiji,
    &texts::FrenchPolynesia,
    &texts::Guam,
    &texts::Kiribati,
    &texts::MarshallIslands,
    &texts::Micronesia,
    &texts::Nauru,
    &texts::NewCaledonia,
    &texts::NewZealand,
    &texts::Niue,
    &texts::NorfolkIsland,
    &texts::NorthernMarianaIslands,
    &texts::Palau,
    &texts::PapuaNewGuinea,
    &texts::PitcairnIslands,
    &texts::Samoa,
    &texts::SolomonIslands,
    &texts::Tonga,
    &texts::Tuvalu,
    &texts::Vanuatu,
};

constexpr std::array<const TextEntry*, 55> africa{
    &texts::Africa,      &texts::Algeria,
    &texts::Angola,      &texts::Benin,
    &texts::Botswana,    &texts::BurkinaFaso,
    &texts::Burundi,     &texts::Cameroon,
    &texts::CapeVerde,   &texts::CentralAfricanRepublic,
    &texts::Chad,        &texts::Comoros,
    &texts::Congo,       &texts::DRCongo,
    &texts::IvoryCoast,  &texts::Djibouti,
    &texts::Egypt,       &texts::EquatorialGuinea,
    &texts::Eritrea,     &texts::Eswatini,
    &texts::Ethiopia,    &texts::Gabon,
    &texts::Gambia,      &texts::Ghana,
    &texts::Guinea,      &texts::GuineaBissau,
    &texts::Kenya,       &texts::Lesotho,
    &texts::Liberia,     &texts::Libya,
    &texts::Madagascar,  &texts::Malawi,
    &texts::Mali,        &texts::Mauritania,
    &texts::Mauritius,   &texts::Morocco,
    &texts::Mozambique,  &texts::Namibia,
    &texts::Niger,       &texts::Nigeria,
    &texts::Rwanda,      &texts::SaoTomeAndPrincipe,
    &texts::Senegal,     &texts::Seychelles,
    &texts::SierraLeone, &texts::Somalia,
    &texts::SouthAfrica, &texts::SouthSudan,
    &texts::Sudan,       &texts::Tanzania,
    &texts::Togo,        &texts::Tunisia,
    &texts::Uganda,      &texts::Zambia,
    &texts::Zimbabwe,
};

}  // namespace

std::span<const TextEntry* const> CountryList(int continent) {
  switch (continent) {
    case 1: return europe;
    case 2: return asia;
    case 3: return northAmerica;
    case 4: return southAmerica;
    case 5: return oceania;
    case 6: return africa;
    default: return {};
  }
}

}  // namespace vantor
