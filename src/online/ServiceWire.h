#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantor::online {

inline constexpr int GameNumber = 85;
inline constexpr int ThisPlatformList = GameNumber + 720;   // 805, also the statistics "gid"
inline constexpr int MobileList = ThisPlatformList + 100;   // 905
inline constexpr int AccountList = ThisPlatformList + 300;  // 1105
inline constexpr int ChatList = 100;
inline constexpr char VersionText[] = "5.7f";
inline constexpr char NoValue[] = "#";

struct Field {
  std::string Name;
  std::string Value;  // UTF-8
};
using Fields = std::vector<Field>;

enum class BodyStyle {
  Form,  // a standard form post, values percent-encoded (code page 1251 bytes)
  Raw,   // name=value joined by "&", values as they are, in code page 1251
};

struct WireRequest {
  Fields Body;
  BodyStyle Style = BodyStyle::Form;
  std::string Ending;  // appended to a raw body ("*" after a posted result)
};

// The request body as it goes on the wire, in code page 1251.
std::string EncodeBody(const WireRequest& request);

}  // namespace vantor::online
