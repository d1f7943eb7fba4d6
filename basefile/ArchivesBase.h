#pragma once
// Zip archives of a base: the base's own files, with its photos, letter templates and letters sent
// (kept under the data folder, keyed by the base identifier) and its attached documents (in the
// folder beside it, stored as "DocJoint/<identifier>/..."), packed into one archive; and an archive
// unpacked into a base ready to be opened, its documents into the restored base's own folder. Every name of an archive is
// checked before anything is written; what comes out goes first to staging folders and is moved
// in only once every entry came out whole, so a hostile or damaged archive changes nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "recordstore/CoquillePourDonnees.h"

namespace tvl {

// The shell's dialogs and the archive form are the shell's port (recordstore/CoquillePourDonnees.h).

// The working values of one command.
struct TravailArchive {
    std::string Base;           // the base to archive
    std::string Archive;        // the archive to write
    std::string ArchiveALire;   // the archive to restore
    std::string BaseRestauree;  // the base to restore into
    std::array<bool, 4> Options{};
    std::string Resultat;       // the restored base, empty when nothing was restored
};
extern TravailArchive TravailArchivage;

// mode 0 restores, 1 archives. True when the dialogs went through.
bool TraiterArchiveBase(int mode, bool baseChargee);
bool ChoisirFichiersArchive(int mode, bool baseChargee);
bool ChoisirBaseDecompactee(const std::string& cheminArchive);
// The zip work; false (with the message shown) when it failed, nothing changed by a restore.
bool ExecuterArchivage(int mode);

// The journal of a restore into the base, beside it: while it exists the base's files may be half
// old, half restored.
std::string CheminJournalRestauration(const std::string& cheminBase);
// Run before a base is opened: a restore into it that a crash cut short is undone, the old base
// put back whole, and the staging folders that restores killed while they unpacked left beside it
// and in the data folder are taken away. False, with the message shown, when that could not be
// done (the base is then not to be opened) or another program holds the base meanwhile.
bool ReprendreRestaurationInterrompue(const std::string& cheminBase);

// The base's own files alone (no photos, letters or documents) packed into the archive under the
// archive form with its caption; the previous archive of that name is replaced only once the new
// one is complete. False, with the message shown, when it failed.
bool CompacterBaseSeule(const std::string& cheminBase, const std::string& archive, const std::string& titre);

// "X.TVL" -> "X(TVL).zip".
std::string NomArchiveParDefaut(const std::string& cheminBase);
std::string NomBaseRestaureeParDefaut(const std::string& cheminArchive);
// The folder part of a photo's stored name, without PHOTO/, ELEVES/ and ENSEIGNANTS/.
void SousDossierPhoto(const std::string& nomEntree, std::string& sousDossier);
void ExtensionEntreParentheses(const std::string& nom, std::string& texte);

// Packs one file into the archive named like it with ".zip"; nomArchive receives that name. The
// previous archive of that name is replaced only once the new one is complete.
bool CompacterFichier(std::string& nomArchive, const std::string& fichier);
// For a ".zip" name, unpacks every entry into the folder and gives the first entry's name; any other
// name: true, unchanged. False (nothing written) for an archive refused.
bool DecompacterFichierProfesseur(std::string& nom, const std::string& dossier);

void InitialiserArchivesBase();
void FinaliserArchivesBase();

} // namespace tvl
