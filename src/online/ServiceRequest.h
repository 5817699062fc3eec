#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ServiceWire.h"

namespace vantor::online {

inline constexpr char UserAgent[] = "QelSpecAccess";
// No exchange with the service waits longer than this for its reply.
inline constexpr int ReplyTimeoutMs = 3000;

// One post to the service; the reply is the whole body (code page 1251 on
// the wire, UTF-8 here), nothing when the exchange failed in any way (no
// connection, an HTTP error status, the time-out).
struct ServiceRequest {
  QString Endpoint;
  WireRequest Wire;
};

using Reply = std::optional<std::string>;

// Waits for the reply. Windows keep painting meanwhile, but no click or key
// reaches the game until the exchange is over.
Reply Exchange(const ServiceRequest& request);
// Sends the request and hands the reply to `done` when it arrives.
// A GET of `address`; the reply is the body's bytes as they came.
Reply Download(const QString& address);
void DownloadInBackground(const QString& address, std::function<void(const Reply&)> done);

// One part of a multipart form post: its name and its bytes as they go.
struct FilePart {
  std::string Name;
  std::string Bytes;
};
// Posts the parts as a multipart form and waits for the reply.
Reply PostParts(const QString& endpoint, const std::vector<FilePart>& parts);

void ExchangeInBackground(const ServiceRequest& request, std::function<void(const Reply&)> done);

}  // namespace vantor::online
