#pragma once

#include <map>
#include <string>
#include <utility>

namespace vantor::service {

// A request as the core sees it: no sockets, no headers it does not need.
struct HttpRequest {
  HttpRequest(std::string method, std::string path, std::string body = {}, std::string address = {})
      : Method(std::move(method)),
        Path(std::move(path)),
        Body(std::move(body)),
        Address(std::move(address)) {}

  std::string Method;  // "GET" or "POST"
  std::string Path;
  std::string Body;     // the raw bytes
  std::string Address;  // the caller's address, for the limits per address
  // The parts of a multipart form post by name (the photo upload); the body
  // is empty then.
  std::map<std::string, std::string> Parts;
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
