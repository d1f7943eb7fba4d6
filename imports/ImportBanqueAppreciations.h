#pragma once
// The appraisal bank exchanged through its ".app" file: a file added to the bank for the connected
// teacher, with the count of what it brought, and the bank written to a file; the commands of the
// exchanges menu and of the file search that reach them. The file's format is the base files'
// (basefile/FichiersAnnexes).
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

// Adds the file's families and appraisals to the bank, as the connected teacher's, and says how
// many came (or why none did); nothing is said when the file was refused with its own message.
// The base's history keeps the import. False when the file was refused.
bool ImporterBanqueAppreciations(const std::string& chemin);
// Writes the connected teacher's bank (the common one without a teacher) to the path with the
// extension ".app" and says how many appraisals went; False when the file could not be written.
bool ExporterBanqueAppreciations(const std::string& chemin);
// Writes each teacher's bank (his own and the common one) into the folder under his bank file
// name, and says how many appraisals went into how many files, and which files could not be
// written; False when one could not.
bool ExporterBanquesProfesseurs(const std::string& dossier, const std::vector<uint32_t>& professeurs);
// The name proposed for that file: the teacher's bank file name, else the base's shown name.
std::string NomFichierBanqueProposee();

// The commands change the bank: a base open in modification.
bool BanqueAppreciationsModifiable();

void InitialiserImportBanqueAppreciations();
void FinaliserImportBanqueAppreciations();

} // namespace tvl
