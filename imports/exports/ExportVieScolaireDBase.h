#pragma once
// The dBase exports of the school-life data: the former absence module's ten files (mode 0), the
// absences still to settle for the ministry's exchange (mode 2). Every file of a run is built in
// memory, then all of them are put in the chosen folder together: a run that fails anywhere leaves
// the folder's files as they were.
#include <cstdint>
#include <string>
#include <vector>

namespace tvl {

constexpr uint8_t kExportVieScolaireModule = 0, kExportAppreciationsDBase = 1, kExportAbsencesNonReglees = 2,
                  kExportCahiersDeTextesDBase = 3;

// The files of a mode, in the order they are built.
std::vector<std::string> FichiersExportVieScolaire(uint8_t mode);

struct FichierExportPrepare {
    std::string Nom;    // the file's name in the folder
    std::string Octets; // the whole table
};

// The files of the mode built from the current base; EchecDBase when one cannot be built.
std::vector<FichierExportPrepare> PreparerExportVieScolaire(uint8_t mode);

struct BilanExportVieScolaire {
    bool Reussi = false;
    std::string Fichier; // the file that failed
    std::string Message; // the end message, or why nothing was replaced
};

// Writes every file beside its target (readable by its owner only), and only when all are whole
// on the disk gives them their names; a file already there stays as its ".BAK". Any failure, of a
// write or of a rename, puts back the old files and removes the new ones.
BilanExportVieScolaire PoserFichiersExport(const std::string& dossier, const std::vector<FichierExportPrepare>& fichiers);

// One run of the mode into the folder: the files built, then put in place together.
BilanExportVieScolaire ExporterVieScolaireDBase(uint8_t mode, const std::string& dossier);

} // namespace tvl
