#pragma once
// The exchanges menu's command that imports the ministry's pupils extract into the open base, for
// an administrator in modification mode: the import, its entry in the base's history, the
// end-of-import report, the current view refreshed.
#include <string>

namespace tvl {

inline constexpr char kCmdImporterElevesDepuisSconet[] = "CmdImporterElevesDepuisSconet";

// The history entry's text for the two options of the dialog: "0" both, "1" new pupils only, "2"
// otherwise.
std::string TexteHistoriqueImportSconet(bool importerNouveaux, bool mettreAJour);

// The command's run; false when the import was abandoned (nothing written, no entry).
bool ImporterElevesDepuisSconet();

void InitialiserCommandeImportSconet();
void FinaliserCommandeImportSconet();

} // namespace tvl
