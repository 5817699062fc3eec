#pragma once

#include <filesystem>

namespace vantor {

// The folder the program keeps its files and packs in: $VANTOR_HOME when it
// is set (tests and packaging), else the folder of the running executable.
// Its parent folder is where shared files and downloaded packs may also lie.
std::filesystem::path ProgramFolder();

}  // namespace vantor
