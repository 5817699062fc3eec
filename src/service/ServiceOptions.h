#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantor::service {

inline constexpr char DefaultListenHost[] = "127.0.0.1";
inline constexpr int DefaultListenPort = 8085;
inline constexpr char DatabaseFileName[] = "vantor-service.sqlite";

// The command line of vantor-service.
struct ServiceOptions {
  std::string Host = DefaultListenHost;
  int Port = DefaultListenPort;  // 0: any free port, printed at start
  std::string Database;          // an SQLite file or a postgresql:// address
  std::string DataFolder;
  std::string PacksFolder;
  int Threads = 8;
  bool Help = false;
};

struct ParsedOptions {
  std::optional<ServiceOptions> Options;
  std::string Error;  // why the command line was refused
};

// Unset folders and the database are filled in by the caller.
ParsedOptions ParseServiceOptions(const std::vector<std::string>& arguments);
std::string ServiceHelp();

}  // namespace vantor::service
