#pragma once

#include <QUrl>
#include <functional>

namespace vantor::testing_support {

// Every request of the game goes to the service at `base`, past any proxy
// named in the environment, with the service's switches as at a fresh start.
void UseService(const QUrl& base);
// An address on 127.0.0.1 where nobody listens: a service that is down.
QUrl NobodyListening();
// Lets the event loop run until `done` says so or the time is up.
bool WaitFor(const std::function<bool()>& done, int ms = 5000);

}  // namespace vantor::testing_support
