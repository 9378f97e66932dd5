#pragma once
// Where the settings file lies: beside the executable, with the executable's name and the
// extension ".ini".

#include <filesystem>

namespace parumin {

// The executable's path with the extension of its last component replaced by ".ini". The
// extension runs from the last "." after the last separator; a name without one gets ".ini"
// appended ("/opt/parumin/parumin" gives "/opt/parumin/parumin.ini").
std::filesystem::path SettingsPathFor(const std::filesystem::path& executable);

// The settings path of the running program, from the executable's real path (on Linux,
// /proc/self/exe with every symbolic link resolved).
std::filesystem::path SettingsPathOfThisProgram();

}  // namespace parumin
