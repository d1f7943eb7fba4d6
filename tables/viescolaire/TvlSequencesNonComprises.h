#pragma once
// The hour sequences of the older administrative database that the sequences table could not turn
// into places of the day grid (a time that is no boundary of the grid, or equal start and end): one
// row each, kept for the import's matching screen, where the user gives each its range of places.
// The store is a process-wide record table of the record store, never saved with the base: it lives
// from CreerSequencesNonComprises (the start of every run of that import) to the next creation or
// the end of the program.
//
// Entry points for the import: CreerSequencesNonComprises at the start of its run,
// DefinirSequenceDeLibelles for each sequence read (it fills the store), then, when NombreSequencesNonComprises() > 0,
// MettreEnCorrespondanceSequences (dialogs/FicheCorrespondanceSequence.h) shows the screen.
#include <cstdint>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

struct LigneSequenceNonComprise {
    ShortString<15> Libelle;
    ShortString<2> Code;
    ShortString<5> DebutGEP; // as read, normalised as the sequences table does
    ShortString<5> FinGEP;
    ShortString<5> Debut; // start label of the range's first place; empty: no range
    ShortString<5> Fin;   // start label of the place after the range (the day's end label last)
};

extern TTableStockage* SequencesNonComprises;
// Unique on the code, case ignored: the order of the screen's list.
constexpr uint32_t kIndexSequencesNonComprisesCode = 1;

void CreerSequencesNonComprises();
void LibererSequencesNonComprises();
// A row for that sequence; its range taken from the sequences table when the code is there with
// places. A second row of the same code is refused by the index.
void AjouterSequenceNonComprise(const std::string& debutGEP, const std::string& finGEP, const std::string& code,
                                const std::string& libelle);
// The store's cursor stack; nothing while the store does not exist or the stack is empty.
void SequencesNonComprisesSauverPosition();
void SequencesNonComprisesRestaurerPosition();

uint32_t NombreSequencesNonComprises();
// The rows in the order of the code index (the screen's list), each with its record number.
struct SequenceNonComprise {
    uint32_t Numero;
    LigneSequenceNonComprise Ligne;
};
std::vector<SequenceNonComprise> LireSequencesNonComprises();
// A row's range saved: both labels, or both empty.
bool ModifierPlageSequenceNonComprise(uint32_t numero, const std::string& debut, const std::string& fin);
// Whether the code has a row.
bool CodeSequenceNonComprise(const std::string& code);

// The import of one sequence into the sequences table: both times normalised (a 4-character time
// gets a leading 0, the third character of a 5-character time becomes "h") and looked up as places
// of the day; two boundaries that differ create the sequence with those places. Otherwise the
// sequence is created with no places when its code is new, and a row of the store is added when it
// was new or already had no places.
void DefinirSequenceDeLibelles(const std::string& code, const std::string& debut, const std::string& fin,
                               const std::string& texte);
// After the import: every sequence whose code has no row of the store is deleted.
void NettoyerSequences();

// The validation: each row in record order gives its sequence of the sequences table (a code missing
// there is skipped) its range, or no places when it has none. The number of sequences rewritten.
uint32_t AppliquerSequencesNonComprises();

void InitialiserSequencesNonComprises();
void FinaliserSequencesNonComprises();

} // namespace tvl
