#include "WebAddress.h"

#include <QFileInfo>

namespace vantor {

QUrl WebAddress(const QString& text) {
  const QUrl url(text.trimmed(), QUrl::StrictMode);
  const bool web =
      url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
  return web ? url : QUrl();
}

bool IsWebAddress(const QString& text) { return !WebAddress(text).isEmpty(); }

QUrl HelpAddress(const QString& configured, const QUrl& ownPage) {
  if (IsWebAddress(configured)) return WebAddress(configured);
  const QUrl url(configured.trimmed(), QUrl::StrictMode);
  const QFileInfo file(url.toLocalFile());
  const bool helpFile = url.isValid() && url.isLocalFile() && file.isFile() &&
                        (file.suffix().toLower() == "html" || file.suffix().toLower() == "htm");
  return helpFile ? url : ownPage;
}

}  // namespace vantor
