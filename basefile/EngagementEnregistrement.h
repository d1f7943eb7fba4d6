#pragma once
// Saving a base of many files without ever leaving a mix of old and new files: every new file is
// written beside its target under a provisional name and flushed; then a commit marker listing the
// files is written, flushed and put in place by a rename; then the files are renamed into place
// (the replaced ones kept under their "_ancien" names in the folder of previous versions when
// asked) and the marker is removed. A crash before the marker leaves the old base (its provisional
// files are deleted at the next opening); a crash after it leaves a marker that the next opening
// follows to the end.
#include <functional>
#include <string>
#include <vector>

#include "recordstore/RemplacementFichier.h"

namespace tvl {

// A file of a save: its new content, complete at Provisoire, is to take the place of Final.
struct FichierEnregistre {
    std::string Provisoire;
    std::string Final;
    bool GarderAncien = false; // the replaced file is kept under its "_ancien" name
};

// The provisional name of a file of a save, beside it.
std::string CheminProvisoire(const std::string& final);
// The commit marker of a base: its path with the extension ".ENREG".
std::string CheminMarqueEnregistrement(const std::string& cheminBase);

// Puts the files in place. False when the marker could not be written: nothing was replaced and
// the provisional files are deleted. False too when a rename failed after the marker was written:
// the marker stays, and the next opening finishes the save.
bool EngagerEnregistrement(const std::string& cheminBase, const std::vector<FichierEnregistre>& fichiers);

// Deletes the provisional files of a save that is not to be committed.
void AbandonnerEnregistrement(const std::vector<FichierEnregistre>& fichiers);

enum class RepriseEnregistrement {
    Aucune,   // no unfinished save
    Terminee, // a committed save was finished
    Annulee,  // the provisional files of an uncommitted save were deleted
    Echec,    // a committed save could not be finished (a rename failed): the base is not to be opened
};
// Run at opening, under the base's update bracket, before its files are read; the journal of a
// bracket that a stopped station left is settled first (recordstore/JournalCrochet.h).
RepriseEnregistrement ReprendreEnregistrementInterrompu(const std::string& cheminBase);

// Test seam, set by nothing in the program (tests replace it through a guard that puts it back):
// called after each step of a save with the step's name ("provisoire" after each table file,
// "provisoires", "marque", "renomme", "fin"); the crash tests kill the process there.
extern std::function<void(const char* etape)> EtapeEnregistrement;
void SignalerEtapeEnregistrement(const char* etape);


} // namespace tvl
