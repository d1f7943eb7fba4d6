#pragma once
// The journal of the update bracket in a base of table files: the record images a bracket makes are
// kept until its outermost level closes, written together into one file beside the base whose last
// bytes commit them, then written into their table files. The next station that opens the bracket
// after a crash finishes a committed journal or drops one that is not: a bracket reaches the files
// whole or not at all.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

// The journal's tag beside the base's own ("College.JRN").
extern const char* const kTagJournal;

// One more record image of the open bracket, for that slot of that table's file; a later image of
// the same slot replaces it when written.
void JournalAjouterImage(const std::string& tag, uint32_t tailleDisque, uint32_t slot, const void* image);
bool JournalVide();
// The first slot past those the bracket's images give that table; 0 when it has none.
uint32_t JournalFinTable(const std::string& tag);
// The images are dropped: the files were written whole from memory, or the commit failed.
void JournalOublier();
// The bracket's images kept aside, then put back in their place: what was made since is dropped,
// what the bracket held before stays. Copies nest: each putting back or dropping ends the latest.
void JournalMemoriser();
void JournalRestaurer();
void JournalOublierMemoire();

// Writes the images beside the base and pushes them to the disk; once True, the bracket's changes
// belong to the base whatever happens next.
bool JournalEngager(const std::string& cheminBase);
// Writes the committed images into their table files, pushes those to the disk, then wipes the
// journal's opening mark (the file stays beside the base, written over by the next bracket). On
// failure the journal stays armed for the next opening of the bracket; the tag of the table file
// that failed is given.
bool JournalAppliquer(const std::string& cheminBase, std::string& tagEnEchec);

enum class RepriseJournal { Aucune, Terminee, Annulee, Echec };
// Run as the bracket opens, before anything is read: a committed journal that a crash left is
// written into the table files (Terminee), one that is not is set aside (Annulee); a wiped one is
// nothing to do (Aucune).
RepriseJournal ReprendreJournal(const std::string& cheminBase);

// Test seam, set by nothing in the program (a station program of the tests sets it to stop at a
// chosen step): called at each step of a bracket's writing, "changement" for each change made,
// then "journal", "engage", "avis", "table" for each image written to its file, and "fin".
extern std::function<void(const char* etape)> EtapeJournal;
inline void SignalerEtapeJournal(const char* etape) {
    if (EtapeJournal) EtapeJournal(etape);
}

} // namespace tvl
