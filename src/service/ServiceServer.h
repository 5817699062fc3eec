#pragma once

#include <memory>
#include <string>

#include "ServiceCore.h"

namespace httplib {
class Server;
}

namespace vantor::service {

struct ServerLimits {
  int Threads = 8;
  // A photo with its form around it; the core holds every other request to
  // a few kilobytes.
  std::size_t MostBodyBytes = 256 * 1024;
  int ReadTimeoutSeconds = 5;
  int WriteTimeoutSeconds = 5;
  // An idle connection holds a worker thread: let it go soon.
  int KeepAliveSeconds = 2;
};

// The HTTP server around the core: a pool of worker threads, a body limit
// (413 beyond it), read and write time-outs, one log line per request.
class ServiceServer {
 public:
  ServiceServer(const ServiceCore& core, ServerLimits limits);
  ~ServiceServer();

  // The port bound (a free one for port 0), or -1.
  int Bind(const std::string& host, int port);
  // Serves until Stop(); returns false when serving failed.
  bool Serve();
  void Stop();

 private:
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace vantor::service
