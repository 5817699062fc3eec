#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FormFields.h"
#include "HttpExchange.h"
#include "ServiceStore.h"
#include "ServiceWire.h"

namespace vantor::service {

// One request of an endpoint, known by the names of its fields; the handler
// gets the values in the order of `Names` and what the endpoint works with.
template <class Context>
struct RequestOf {
  std::vector<std::string_view> Names;
  HttpReply (*Handle)(const std::vector<std::string>& values, Context& context);
};

// The reply of the request whose names the fields carry, refused when none does.
template <class Context>
HttpReply DispatchTo(std::span<const RequestOf<Context>> requests, const online::Fields& fields,
                     Context& context) {
  for (const RequestOf<Context>& request : requests) {
    if (const auto values = FieldsNamed(fields, request.Names))
      return request.Handle(*values, context);
  }
  return Refused();
}

using FieldRequest = RequestOf<ServiceStore>;

inline HttpReply Dispatch(std::span<const FieldRequest> requests, const online::Fields& fields,
                          ServiceStore& store) {
  return DispatchTo(requests, fields, store);
}

}  // namespace vantor::service
