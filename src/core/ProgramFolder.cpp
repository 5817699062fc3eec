#include "ProgramFolder.h"

#include <cstdlib>
#include <system_error>

namespace vantor {

std::filesystem::path ProgramFolder() {
  if (const char* home = std::getenv("VANTOR_HOME"); home != nullptr && *home != '\0') {
    return home;
  }
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path();
  return executable.parent_path();
}

}  // namespace vantor
