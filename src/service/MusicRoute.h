#pragma once

#include <string_view>

#include "HttpExchange.h"
#include "ServiceCore.h"

namespace vantor::service {

// The music player's tracks live in this folder of the data folder.
inline constexpr char MusicFolderName[] = "musik";
inline constexpr char PlaylistFileName[] = "_playlist.html";

// When the data folder has no music folder yet, it gets one with the tracks
// shipped in the packs folder's music folder, so that the player has
// something to play out of the box; an operator's own folder is left alone.
void SeedMusicFolder(const ServiceFolders& folders);

// "_playlist.html": the names of the music folder's MP3 files, one a line,
// in UTF-8; an MP3 file of the folder by its name; anything else is 404.
HttpReply MusicReply(std::string_view file, const ServiceFolders& folders);

}  // namespace vantor::service
