#pragma once
// The program's folders. Texts are 1252 paths, like every path of the program.
#include <string>

namespace tvl::win {

// The executable's folder: what ships with the program (language module, Config.lng).
std::string ProgramFolder();

// Where the program writes what it kept beside itself on Windows (photos, letters, profiles,
// images): TAVELIN_DATA_DIR when set, else the program's folder when writable, else
// $XDG_DATA_HOME/Tavelin ($HOME/.local/share/Tavelin). Created when missing.
std::string DataFolder();

// The folder of the settings file: TAVELIN_CONFIG_DIR when set, else $XDG_CONFIG_HOME/Tavelin
// ($HOME/.config/Tavelin). Created when missing.
std::string SettingsFolder();

} // namespace tvl::win
