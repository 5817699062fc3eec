#include "WebAddress.h"

namespace vantor {

QUrl WebAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  const bool web =
      url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  return web ? url : QUrl();
}

bool IsWebAddress(const QString& text) { return !WebAddress(text).isEmpty(); }

}  // namespace vantor
