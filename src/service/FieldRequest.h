#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "HttpExchange.h"
#include "ServiceStore.h"
#include "ServiceWire.h"

namespace vantor::service {

// One request of an endpoint, known by the names of its fields; the handler
// gets the values in the order of `Names`.
struct FieldRequest {
  std::vector<std::string_view> Names;
  HttpReply (*Handle)(const std::vector<std::string>& values, ServiceStore& store);
};

// The reply of the request whose names the fields carry, refused when none does.
HttpReply Dispatch(std::span<const FieldRequest> requests, const online::Fields& fields,
                   ServiceStore& store);

}  // namespace vantor::service
