#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Record files, settings and wire messages are code page 1251; everything
// inside the program is UTF-8. These two are the only crossing points.
std::string Cp1251ToUtf8(std::string_view bytes);
// Characters code page 1251 cannot hold become "?".
std::string Utf8ToCp1251(std::string_view text);

}  // namespace vantor
