#pragma once
// LongSet: the small sorted set of unsigned 32-bit values (record numbers, idents, free slots)
// that the whole program passes around. A plain record handled by free routines: the caller owns
// it and releases its block. The block grows and shrinks five slots at a time; positions are 1-based.
#include <cstdint>

namespace tvl {

struct LongSet {
    uint32_t Capacite;
    uint32_t Nombre;
    uint32_t* Valeurs;  // Capacite slots; nullptr for an unallocated set

    // Value at a 1-based position.
    uint32_t& operator[](uint32_t position) { return Valeurs[position - 1]; }
    uint32_t operator[](uint32_t position) const { return Valeurs[position - 1]; }
};
static_assert(sizeof(LongSet) == 16);

using TypeTableauIndices = LongSet;

// Callback of LongSetParcourir: True stops the walk.
using TLongSetVisiteur = bool (*)(uint32_t valeur, void* donnee);

// Empty set of 5 zeroed slots; an existing block is not released (release first, or LongSetVider).
void LongSetInitialiser(LongSet& ensemble);
void LongSetLiberer(LongSet& ensemble);
void LongSetVider(LongSet& ensemble);

// Binary search: True when held; the position is the value's, else where it would be inserted.
bool LongSetChercher(uint32_t valeur, const LongSet& ensemble, uint32_t& position);
// Linear search from position 1; the position is left untouched when the value is not found.
bool LongSetChercherSansTri(uint32_t valeur, const LongSet& ensemble, uint32_t& position);

bool LongSetAjouter(uint32_t valeur, LongSet& ensemble);
bool LongSetAjouterAvecDoublon(uint32_t valeur, LongSet& ensemble);
bool LongSetAjouterEnFin(uint32_t valeur, LongSet& ensemble);
// Inserts at a 1-based position; past the end the gap is filled with zeros. False for position 0.
bool LongSetInserer(uint32_t valeur, uint32_t position, LongSet& ensemble);

// Removes the value at a position from 1 to Nombre (other positions are ignored).
void LongSetSupprimerPosition(uint32_t position, LongSet& ensemble);
bool LongSetSupprimer(uint32_t valeur, LongSet& ensemble);
bool LongSetSupprimerSansTri(uint32_t valeur, LongSet& ensemble);

// The destination is overwritten (its own block, if any, is not released) with an independent copy.
void LongSetCopier(const LongSet& source, LongSet& destination);
// destination := destination ∪ source (an unallocated destination becomes a copy).
void LongSetReunir(const LongSet& source, LongSet& destination);
// destination := destination − source.
void LongSetSoustraire(const LongSet& source, LongSet& destination);
// a := a ∩ b; True when a is not empty afterwards.
bool LongSetIntersecter(LongSet& a, const LongSet& b);
// Removes the values held by both from both.
void LongSetRetirerCommuns(LongSet& a, LongSet& b);
// Slot-by-slot sum (32-bit wrap-around) when both hold as many values; a vector sum, not a set.
void LongSetAdditionner(const LongSet& source, LongSet& destination);
// Fewer values first; then the values as unsigned words.
int32_t LongSetComparer(const LongSet& a, const LongSet& b);
// Calls the visitor on each value in order until it answers True; position: where it stopped.
bool LongSetParcourir(const LongSet& ensemble, TLongSetVisiteur visiteur, void* donnee, uint32_t& position);
void LongSetTrier(LongSet& ensemble);

} // namespace tvl
