#include "FormFields.h"

#include <algorithm>

#include "Cp1251.h"

namespace vantor::service {
namespace {

constexpr unsigned char UndefinedCp1251Byte = 0x98;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

bool IsPrintableCp1251(std::string_view bytes) {
  return std::none_of(bytes.begin(), bytes.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7F || c == UndefinedCp1251Byte;
  });
}

std::optional<std::string> FieldText(std::string_view encoded) {
  const auto bytes = PercentDecoded(encoded);
  if (!bytes || !IsPrintableCp1251(*bytes)) return std::nullopt;
  return Cp1251ToUtf8(*bytes);
}

}  // namespace

std::optional<online::Fields> ParseFields(std::string_view body) {
  if (body.ends_with('*')) body.remove_suffix(1);
  online::Fields fields;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    const std::string_view pair = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos || eq == 0 || fields.size() == MostFields) return std::nullopt;
    auto name = FieldText(pair.substr(0, eq));
    auto value = FieldText(pair.substr(eq + 1));
    if (!name || !value) return std::nullopt;
    const bool repeated = std::any_of(fields.begin(), fields.end(),
                                      [&](const online::Field& f) { return f.Name == *name; });
    if (repeated) return std::nullopt;
    fields.push_back({std::move(*name), std::move(*value)});
  }
  return fields;
}

std::optional<std::vector<std::string>> FieldsNamed(const online::Fields& fields,
                                                    const std::vector<std::string_view>& names) {
  if (fields.size() != names.size()) return std::nullopt;
  std::vector<std::string> values;
  for (const std::string_view name : names) {
    const auto field = std::find_if(fields.begin(), fields.end(),
                                    [&](const online::Field& f) { return f.Name == name; });
    if (field == fields.end()) return std::nullopt;
    values.push_back(field->Value);
  }
  return values;
}

}  // namespace vantor::service
