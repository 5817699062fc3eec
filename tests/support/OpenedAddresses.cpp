#include "OpenedAddresses.h"

#include <QDesktopServices>

namespace {

constexpr const char* Schemes[] = {"http", "https", "file", "ftp", "mailto"};

}  // namespace

OpenedAddresses::OpenedAddresses() {
  for (const char* scheme : Schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
}

OpenedAddresses::~OpenedAddresses() {
  for (const char* scheme : Schemes) QDesktopServices::unsetUrlHandler(scheme);
}
