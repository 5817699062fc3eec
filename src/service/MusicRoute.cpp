#include "MusicRoute.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace vantor::service {
namespace {

namespace fs = std::filesystem;

// A plain MP3 file name: no folder, nothing hidden, no control characters,
// so that no request reaches a file outside the music folder.
bool IsTrackName(std::string_view name) {
  return name.size() > 4 && name.ends_with(".mp3") && name.front() != '.' &&
         std::none_of(name.begin(), name.end(), [](char c) {
           return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
         });
}

fs::path MusicFolder(const std::string& base) { return fs::path(base) / MusicFolderName; }

std::vector<std::string> Tracks(const fs::path& folder) {
  std::vector<std::string> tracks;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (IsTrackName(name) && entry.is_regular_file(error)) tracks.push_back(name);
  }
  std::sort(tracks.begin(), tracks.end());
  return tracks;
}

}  // namespace

void SeedMusicFolder(const ServiceFolders& folders) {
  const fs::path target = MusicFolder(folders.Data);
  std::error_code error;
  if (fs::exists(target, error) || !fs::create_directories(target, error)) return;
  for (const std::string& track : Tracks(MusicFolder(folders.Packs)))
    fs::copy_file(MusicFolder(folders.Packs) / track, target / track, error);
}

HttpReply MusicReply(std::string_view file, const ServiceFolders& folders) {
  const fs::path folder = MusicFolder(folders.Data);
  if (file == PlaylistFileName) {
    std::string playlist;
    for (const std::string& track : Tracks(folder)) playlist += track + "\n";
    return {200, playlist, "text/plain; charset=utf-8", {}};
  }
  std::error_code error;
  if (!IsTrackName(file) || !fs::is_regular_file(folder / file, error)) return Refused(404);
  return {200, {}, "audio/mpeg", (folder / file).string()};
}

}  // namespace vantor::service
