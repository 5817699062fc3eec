#include "ServiceOptions.h"

#include <charconv>

namespace vantor::service {
namespace {

bool ReadNumber(const std::string& text, int low, int high, int& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

bool ReadListen(const std::string& text, ServiceOptions& options) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  options.Host = text.substr(0, colon);
  return ReadNumber(text.substr(colon + 1), 0, 65535, options.Port);
}

}  // namespace

ParsedOptions ParseServiceOptions(const std::vector<std::string>& arguments) {
  ServiceOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    if (name == "--help" || name == "-h") {
      options.Help = true;
      continue;
    }
    if (i + 1 == arguments.size()) return {std::nullopt, "missing value after " + name};
    const std::string& value = arguments[++i];
    if (name == "--listen") {
      if (!ReadListen(value, options)) return {std::nullopt, "--listen wants HOST:PORT"};
    } else if (name == "--db") {
      options.Database = value;
    } else if (name == "--data") {
      options.DataFolder = value;
    } else if (name == "--packs") {
      options.PacksFolder = value;
    } else if (name == "--threads") {
      if (!ReadNumber(value, 1, 256, options.Threads))
        return {std::nullopt, "--threads wants 1..256"};
    } else {
      return {std::nullopt, "unknown option " + name};
    }
  }
  return {options, {}};
}

std::string ServiceHelp() {
  return "Usage: vantor-service [options]\n"
         "The online service of Vantor: world lists, results and statistics over HTTP.\n"
         "\n"
         "  --listen HOST:PORT  address to listen on (default 127.0.0.1:8085; port 0 picks a\n"
         "                      free one and prints it)\n"
         "  --db STORE          an SQLite file, or postgresql://user:password@host:port/db\n"
         "                      (default: vantor-service.sqlite in the data folder)\n"
         "  --data FOLDER       data folder: the SQLite file and config.txt, the configuration\n"
         "                      text the game fetches (default ~/.local/share/vantor-service)\n"
         "  --packs FOLDER      folder of the files under /downloads/progr/cards/\n"
         "                      and of the music (default: ../share/vantor-service beside\n"
         "                      this program when installed, else the program's folder)\n"
         "  --threads N         worker threads (default 8)\n"
         "  --help              this text\n";
}

}  // namespace vantor::service
