#pragma once

#include <functional>

#include "ServiceConfigText.h"

namespace vantor::online {

// Fetches the service's configuration text once, in the background, and hands
// it to `arrived` when it comes. Nothing happens when it never does: the
// switches stay on and the endpoints keep their values.
void FetchServiceConfig(std::function<void(const ServiceConfig&)> arrived);

}  // namespace vantor::online
