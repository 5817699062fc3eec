#pragma once

#include "HttpExchange.h"
#include "RequestContext.h"
#include "ServiceWire.h"

namespace vantor::service {

// Whether a world-list request is about the chat list.
bool IsChatRequest(const online::Fields& fields);

// The chat on the world-list endpoint: the ten newest messages, and sending
// one. The service numbers the messages itself and lets one line through
// per fifteen seconds from a nick and from an address.
HttpReply ChatReply(const online::Fields& fields, RequestContext& context);

}  // namespace vantor::service
