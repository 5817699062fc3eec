#pragma once

#include <string>

namespace vantor::service {

// A request as the core sees it: no sockets, no headers it does not need.
struct HttpRequest {
  std::string Method;  // "GET" or "POST"
  std::string Path;
  std::string Body;  // the raw bytes
};

struct HttpReply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=windows-1251";
  std::string File;  // when set, the reply is this file's content
};

// What every refused request gets: a status the game reads as a failure and
// a body that no reply reader takes for success.
HttpReply Refused(int status = 400);

}  // namespace vantor::service
