#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ServiceWire.h"

namespace vantor::service {

inline constexpr std::size_t MostFields = 24;

// The fields of a request body, in either style the game sends: a form
// (percent-encoded) or raw text (values as they are); both carry code page
// 1251 bytes. A posted result's closing "*" is dropped. Nothing when the body
// is not a list of name=value pairs, repeats a name, has a bad escape, or
// holds a control character or a byte code page 1251 does not define.
std::optional<online::Fields> ParseFields(std::string_view body);

// The fields by name, each name exactly once; nothing when the names differ
// from `names` in any way (missing, extra).
std::optional<std::vector<std::string>> FieldsNamed(const online::Fields& fields,
                                                    const std::vector<std::string_view>& names);

}  // namespace vantor::service
