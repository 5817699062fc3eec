#include "ServiceWire.h"

#include "Cp1251.h"

namespace vantor::online {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '*';
}

std::string PercentEncoded(std::string_view bytes) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += Hex[c >> 4];
      out += Hex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

std::string EncodeBody(const WireRequest& request) {
  const bool form = request.Style == BodyStyle::Form;
  std::string body;
  for (const Field& field : request.Body) {
    if (!body.empty()) body += '&';
    const std::string value = Utf8ToCp1251(field.Value);
    body += field.Name + "=" + (form ? PercentEncoded(value) : value);
  }
  return form ? body : body + request.Ending;
}

}  // namespace vantor::online
