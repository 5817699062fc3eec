#include "ServiceCore.h"

#include <chrono>

#include "AccountRoute.h"
#include "ChatRoute.h"
#include "FormFields.h"
#include "MusicRoute.h"
#include "PhotoRoute.h"
#include "ServiceRoutes.h"
#include "StatisticsRoute.h"
#include "WorldListRoute.h"

namespace vantor::service {
namespace {

constexpr std::string_view DownloadsPath = "/downloads/progr/cards/";
constexpr std::string_view MusicPath = "/musik/";
constexpr std::string_view PhotosPath = "/photos/";
constexpr std::string_view AccountPath = "/account";
constexpr std::string_view NewsPath = "/news.html";

using FieldsHandler = HttpReply (*)(const online::Fields&, RequestContext&);

// The endpoints the game posts fields to. The tournament joins here as it comes.
struct PostRoute {
  std::string_view Path;
  FieldsHandler Handle;
};

constexpr PostRoute PostRoutes[] = {
    {"/worldlist",
     [](const online::Fields& fields, RequestContext& context) {
       return IsChatRequest(fields) ? ChatReply(fields, context)
                                    : WorldListReply(fields, context.Store);
     }},
    {"/stat", [](const online::Fields& fields,
                 RequestContext& context) { return StatisticsReply(fields, context.Store); }},
    {AccountPath, AccountReply},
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
  RequestContext context{store_, limits_, request.Address, std::chrono::steady_clock::now(),
                         folders_.Data};
  if (!request.Parts.empty()) {
    if (path != AccountPath || request.Method != "POST") return Refused(404);
    return PhotoUpload(request.Parts, context);
  }
  for (const PostRoute& route : PostRoutes) {
    if (path != route.Path) continue;
    if (request.Method != "POST") return Refused(405);
    if (request.Body.size() > MostFieldBytes) return Refused(413);
    const auto fields = ParseFields(request.Body);
    return fields ? route.Handle(*fields, context) : Refused();
  }
  if (path.starts_with(MusicPath)) {
    if (request.Method != "GET") return Refused(405);
    return MusicReply(path.substr(MusicPath.size()), folders_);
  }
  const bool photo = path.starts_with(PhotosPath), download = path.starts_with(DownloadsPath);
  if (path != "/config.txt" && path != NewsPath && !photo && !download) return Refused(404);
  if (request.Method != "GET") return Refused(405);
  if (photo) return PhotoFile(path.substr(PhotosPath.size()), folders_.Data);
  if (download) return DownloadReply(path.substr(DownloadsPath.size()), folders_);
  return path == NewsPath ? NewsReply(folders_) : ConfigReply(folders_);
}

}  // namespace vantor::service
