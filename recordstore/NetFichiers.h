#pragma once
// The files of a base as a set: preparing the fixed files, checking and creating the per-table
// files, regenerating one from memory, copies under "_ancien" names, deletion and archiving.
#include <cstdint>
#include <string>

namespace tvl {

// What the record-file layer needs of the zip archiver that the base-file layer drives.
class ArchiveurBase {
public:
    virtual ~ArchiveurBase() = default;
    virtual void DefinirNomFichier(const std::string& nom) = 0;
    virtual void AjouterFichier(const std::string& chemin) = 0;
};

bool ReseauPreparerFichiersBase(const std::string& chemin, int32_t mode, bool avecFichiersTables);
bool ReseauVerifierFichiersTables();
bool ReseauCreerFichierTable(int32_t index);
// True when the file was rewritten; on failure the previous file is kept as it was.
bool ReseauRegenererFichierTable(int32_t index, bool garderAncien);
void ReseauReecrireFichierTable(int32_t index);
void ReseauSauverFichiersFixesAncien();
bool ReseauSupprimerBase(const std::string& chemin);
void ReseauSupprimerFichiersTables();
void ReseauSupprimerParametresUtilisateurs(const std::string& chemin);
void ReseauArchiverBase(const std::string& chemin, const std::string& nomArchive, ArchiveurBase& archiveur);
void ReseauArchiverFichiersTables(ArchiveurBase& archiveur);
void ReseauArchiverParametresUtilisateurs(const std::string& chemin, ArchiveurBase& archiveur);
// Copies beside the destination, then renames: a failure never loses an existing destination.
bool CopierFichier(const std::string& source, const std::string& destination, bool creerDossiers);
// The previous version of a file kept by a save: in the folder of previous versions beside it,
// its name followed by "_ancien" ("/d/Ecole.ELE" -> "/d/Versions précédentes/Ecole_ancien.ELE").
// Together they form a whole base that opens like any other; the open dialogs and the search for
// bases do not offer them among the bases.
void NomFichierAncien(std::string& chemin);
// The name of that folder, and the folder beside a base's path.
extern const char* const kDossierVersionsPrecedentes;
std::string DossierVersionsPrecedentes(const std::string& chemin);
// Creates the folder of the previous version's path; False when it cannot be made.
bool PreparerDossierAncien(const std::string& ancien);
// The folder of previous versions beside the base, removed when nothing is left in it.
void SupprimerDossierAnciensVide(const std::string& chemin);
// An absolute form of the path (a name without folder is taken in the current folder).
std::string CheminAbsolu(const std::string& chemin);

} // namespace tvl
