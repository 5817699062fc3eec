#include "ServiceRoutes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DownloadFiles.h"

namespace vantor::service {

HttpReply ConfigReply(const ServiceFolders& folders) {
  std::ifstream file(std::filesystem::path(folders.Data) / ConfigTextFile, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  return {200, text.str(), "text/plain; charset=utf-8", {}};
}

HttpReply NewsReply(const ServiceFolders& folders) {
  const std::filesystem::path path = std::filesystem::path(folders.Data) / NewsFile;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Refused(404);
  return {200, {}, "text/html; charset=utf-8", path.string()};
}

HttpReply DownloadReply(std::string_view file, const ServiceFolders& folders) {
  // Only the names of the list, so no request reaches another file.
  if (std::find(DownloadFiles.begin(), DownloadFiles.end(), file) == DownloadFiles.end())
    return Refused(404);
  const std::filesystem::path path = std::filesystem::path(folders.Packs) / file;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Refused(404);
  return {200, {}, "application/octet-stream", path.string()};
}

}  // namespace vantor::service
