#pragma once

#include <string>

#include "EventLimit.h"
#include "HttpExchange.h"
#include "ServiceStore.h"

namespace vantor::service {

struct ServiceFolders {
  std::string Data;   // holds the configuration text "config.txt" (and the SQLite file)
  std::string Packs;  // the files the downloads serve
};

inline constexpr char ConfigTextFile[] = "config.txt";
// The news page the operator keeps in the data folder, with its "QelNews" number.
inline constexpr char NewsFile[] = "news.html";
// Every request of fields fits in a few hundred bytes; only a photo is larger.
inline constexpr std::size_t MostFieldBytes = 4096;

// Maps a request to its reply, knowing no sockets: the server around it and
// the tests and fuzzers call the same Handle. Safe to call from several
// threads at once when the store is.
class ServiceCore {
 public:
  ServiceCore(ServiceStore& store, ServiceFolders folders);
  HttpReply Handle(const HttpRequest& request) const;

 private:
  HttpReply Route(const HttpRequest& request) const;

  ServiceStore& store_;
  ServiceFolders folders_;
  mutable RequestLimits limits_;
};

}  // namespace vantor::service
