#pragma once
// The two commands of the staff extract: "Échanges" brings its data into the open base, and the
// construction assistant's way builds a new base from it; with the program's screens in the slots
// of the import.
namespace tvl {

inline constexpr char kCmdImporterDonneesStsWeb[] = "CmdImporterDonneesStsWeb";
inline constexpr char kCmdConstruireBaseStsWeb[] = "CmdConstruireBaseStsWeb";

void InitialiserCommandeImportStsWeb();
void FinaliserCommandeImportStsWeb();

} // namespace tvl
