#pragma once

#include <QString>
#include <optional>
#include <string>

namespace vantor::online {

// "QelUser.qel" in the folder above the program's, shared with the maker's
// other games: the account that logs in by itself at start-up.
inline constexpr char UserFileName[] = "QelUser.qel";

struct SavedLogin {
  std::string Nick;
  std::string Password;
};

QString UserFilePath();
bool UserFileExists();
// Nothing when the file is missing or is not a user file.
std::optional<SavedLogin> ReadUserFile();
// Written whole or not at all, readable by its owner only.
bool WriteUserFile(const SavedLogin& login);
// True when no user file is left (also when there was none).
bool DeleteUserFile();

}  // namespace vantor::online
