#pragma once

#include <array>
#include <string_view>

namespace vantor {

// The files the download server offers, by download number 1..9: the packs
// and the radio's station list.
inline constexpr std::array<std::string_view, 9> DownloadFiles{
    "QelCards06A.dll", "QelCards06B.dll", "QelBackG03.dll",  "QelCalendar01.dll", "QelRadio.rad",
    "QelRadio02.dll",  "QelCVoice3.dll",  "QelCards06C.dll", "QelCGraph1.dll"};

}  // namespace vantor
