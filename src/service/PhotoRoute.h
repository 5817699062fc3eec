#pragma once

#include <map>
#include <string>
#include <string_view>

#include "HttpExchange.h"
#include "RequestContext.h"

namespace vantor::service {

inline constexpr std::size_t PhotoUploadLimit = 200 * 1024;
inline constexpr int PhotoSide = 160;  // photos are kept square, this many pixels wide
inline constexpr char PhotoFolder[] = "photos";

// A photo posted as a multipart form with the parts "nick", "pw" and
// "photo": a JPEG that decodes, at most 200 KB, stored re-encoded at a fixed
// size, so nothing of the sent file but its picture is ever served.
HttpReply PhotoUpload(const std::map<std::string, std::string>& parts, RequestContext& context);
// The photo of `file` (the nick + ".jpg"); 404 while there is none.
HttpReply PhotoFile(std::string_view file, const std::string& dataFolder);

}  // namespace vantor::service
