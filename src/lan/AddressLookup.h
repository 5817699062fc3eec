#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;

namespace vantor {

// This computer's IPv4 interface addresses, loopback left out (it has a box of its own).
QStringList InterfaceAddresses();

// Asks the address-lookup service (a configured address) which address the
// outside world sees: a GET of "/get_ip.php" under it. `done` receives the
// reply body as it came, or an empty text when the request failed.
void LookupExternalAddress(QNetworkAccessManager& network, const QUrl& service,
                           std::function<void(const QString&)> done);

}  // namespace vantor
