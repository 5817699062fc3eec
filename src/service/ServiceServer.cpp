#include "ServiceServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace vantor::service {
namespace {

// No body and no form value is ever logged: a password must never reach a log.
void LogRequest(const httplib::Request& request, const httplib::Response& response) {
  const std::time_t now = std::time(nullptr);
  char time[32];
  std::strftime(time, sizeof time, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  std::fprintf(stderr, "%s %s %s %s %d %zu\n", time, request.remote_addr.c_str(),
               request.method.c_str(), request.path.c_str(), response.status, response.body.size());
}

void Answer(const ServiceCore& core, const httplib::Request& request, httplib::Response& response) {
  HttpRequest exchange(request.method, request.path, request.body, request.remote_addr);
  if (request.is_multipart_form_data()) {
    for (const auto& [name, part] : request.files) exchange.Parts[name] = part.content;
  }
  const HttpReply reply = core.Handle(exchange);
  response.status = reply.Status;
  if (reply.File.empty()) {
    response.set_content(reply.Body, reply.ContentType.c_str());
    return;
  }
  std::ifstream file(reply.File, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  if (!file) {
    response.status = 404;
    response.set_content("no#", "text/plain");
    return;
  }
  response.set_content(content.str(), reply.ContentType.c_str());
}

}  // namespace

ServiceServer::ServiceServer(const ServiceCore& core, ServerLimits limits)
    : server_(std::make_unique<httplib::Server>()) {
  const int threads = limits.Threads;
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_->set_payload_max_length(limits.MostBodyBytes);
  server_->set_read_timeout(limits.ReadTimeoutSeconds, 0);
  server_->set_write_timeout(limits.WriteTimeoutSeconds, 0);
  server_->set_keep_alive_timeout(limits.KeepAliveSeconds);
  // Replies are small: waiting to fill a packet would only add latency.
  server_->set_tcp_nodelay(true);
  server_->set_logger(LogRequest);
  const auto handler = [&core](const httplib::Request& request, httplib::Response& response) {
    Answer(core, request, response);
  };
  server_->Get(".*", handler);
  server_->Post(".*", handler);
  // Refusals the library makes itself (413, 400) read as failures too.
  server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) response.set_content("no#", "text/plain");
  });
  server_->set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 503;
        response.set_content("no#", "text/plain");
      });
}

ServiceServer::~ServiceServer() = default;

int ServiceServer::Bind(const std::string& host, int port) {
  if (port == 0) return server_->bind_to_any_port(host);
  return server_->bind_to_port(host, port) ? port : -1;
}

bool ServiceServer::Serve() { return server_->listen_after_bind(); }

void ServiceServer::Stop() { server_->stop(); }

}  // namespace vantor::service
