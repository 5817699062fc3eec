#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor::online {

// A real value as the service expects it: the shortest decimal form, always
// with ".", and 0 for anything closer to zero than 0.00001.
std::string WriteReal(double value);
// A real value from a reply: the first character that is not a space, "-" or
// a digit is the decimal separator, whatever it is; an empty token is 0.
// Nothing when the text is not a number.
std::optional<double> ReadReal(std::string_view token);
// A whole number from a reply token; nothing when it is not one.
std::optional<long long> ReadInteger(std::string_view token);

}  // namespace vantor::online
