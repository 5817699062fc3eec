#pragma once

#include <string_view>

#include "HttpExchange.h"
#include "ServiceCore.h"

namespace vantor::service {

// The configuration text the operator keeps in the data folder; empty (every
// switch on, nothing replaced) while there is none.
HttpReply ConfigReply(const ServiceFolders& folders);
// The operator's news page; 404 while there is none, which the game takes
// for no fresh news.
HttpReply NewsReply(const ServiceFolders& folders);
// A file of the download list from the packs folder; anything else is 404.
HttpReply DownloadReply(std::string_view file, const ServiceFolders& folders);

}  // namespace vantor::service
