#include "ServiceCore.h"

#include "FormFields.h"
#include "MusicRoute.h"
#include "ServiceRoutes.h"
#include "StatisticsRoute.h"
#include "WorldListRoute.h"

namespace vantor::service {
namespace {

constexpr std::string_view DownloadsPath = "/downloads/progr/cards/";
constexpr std::string_view MusicPath = "/musik/";

using FieldsHandler = HttpReply (*)(const online::Fields&, ServiceStore&);

// The endpoints the game posts fields to. The club account, chat and the
// tournament join here as they come.
struct PostRoute {
  std::string_view Path;
  FieldsHandler Handle;
};

constexpr PostRoute PostRoutes[] = {
    {"/worldlist", WorldListReply},
    {"/stat", StatisticsReply},
};

}  // namespace

ServiceCore::ServiceCore(ServiceStore& store, ServiceFolders folders)
    : store_(store), folders_(std::move(folders)) {}

HttpReply ServiceCore::Handle(const HttpRequest& request) const {
  try {
    return Route(request);
  } catch (const StoreError&) {
    // The store could not answer: the game reads this as a failed request
    // and nothing was half-written.
    return Refused(503);
  }
}

HttpReply ServiceCore::Route(const HttpRequest& request) const {
  const std::string_view path = request.Path;
  for (const PostRoute& route : PostRoutes) {
    if (path != route.Path) continue;
    if (request.Method != "POST") return Refused(405);
    const auto fields = ParseFields(request.Body);
    return fields ? route.Handle(*fields, store_) : Refused();
  }
  if (path.starts_with(MusicPath)) {
    if (request.Method != "GET") return Refused(405);
    return MusicReply(path.substr(MusicPath.size()), folders_);
  }
  const bool config = path == "/config.txt";
  if (!config && !path.starts_with(DownloadsPath)) return Refused(404);
  if (request.Method != "GET") return Refused(405);
  return config ? ConfigReply(folders_)
                : DownloadReply(path.substr(DownloadsPath.size()), folders_);
}

}  // namespace vantor::service
