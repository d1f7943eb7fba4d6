#pragma once
// The journal of the update bracket in a base of table files: the record images a bracket makes are
// kept until its outermost level closes, written together into one file beside the base whose last
// bytes commit them, then written into their table files. The next station that opens the bracket
// after a crash finishes a committed journal or drops one that is not: a bracket reaches the files
// whole or not at all.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// One record image of a journal, for that slot of that table's file; Ancien is the slot as the
// file held it before a recovery wrote the image (empty past the file's end).
struct ImageJournal {
    std::string Tag;
    uint32_t TailleDisque = 0;
    uint32_t Slot = 0;
    std::vector<uint8_t> Octets;
    std::vector<uint8_t> Ancien;
};

// Differee: the tables are not declared yet, the journal is left for an opening that knows them.
// Rejetee: committed, but an image fits no table of the base (unknown tag, size not the table's,
// slot past the file's end and the journal's new slots): nothing was written, a copy is kept
// among the previous versions and the journal is set aside. Endommagee: the journal is damaged or
// does not fit after its images had begun to go in (or its mark is none this program writes): the
// files may be half written, it stays in place and a copy is kept.
enum class RepriseJournal { Aucune, Terminee, Annulee, Echec, Differee, Rejetee, Endommagee };
// Run as the bracket opens, before anything is read: a committed journal that a crash left is
// checked whole against the tables, then written into the table files (Terminee); one never
// committed, or damaged before its images began to go in, is set aside (Annulee); a wiped one is
// nothing to do (Aucune). With reprises, the images written are given back.
RepriseJournal ReprendreJournal(const std::string& cheminBase, std::vector<ImageJournal>* reprises = nullptr);
// The images of a committed journal that fits the tables, read without writing anything (what a
// station that must write nothing reads the files through); empty for any other journal.
std::vector<ImageJournal> JournalImagesEngagees(const std::string& cheminBase);
// Whether the last journal found Rejetee or Endommagee was copied among the previous versions.
extern bool CopieJournalGardee;

// Test seam, set by nothing in the program (a station program of the tests sets it to stop at a
// chosen step): called at each step of a bracket's writing, "changement" for each change made,
// then "journal", "engage", "avis", "marque" (the application's start on the disk), "table" for
// each image written to its file, and "fin".
extern std::function<void(const char* etape)> EtapeJournal;
inline void SignalerEtapeJournal(const char* etape) {
    if (EtapeJournal) EtapeJournal(etape);
}

} // namespace tvl
