#include "FieldRequest.h"

#include "FormFields.h"

namespace vantor::service {

HttpReply Dispatch(std::span<const FieldRequest> requests, const online::Fields& fields,
                   ServiceStore& store) {
  for (const FieldRequest& request : requests) {
    if (const auto values = FieldsNamed(fields, request.Names))
      return request.Handle(*values, store);
  }
  return Refused();
}

}  // namespace vantor::service
