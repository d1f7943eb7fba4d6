#pragma once
// The named hour sequences: short names (up to two characters) that the timetable product gives the
// hours of its day, each shown or not on screen and in print. The week grids label their hour rows
// with them, in ident order, while their display flag (lessons/TvlGrille.h) is set.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SequenceGrille {
    int32_t CleFichier;
    uint32_t Ident; // also the order of the sequences
    ShortString<2> Nom;
    uint8_t Ecran;      // nonzero: shown in the grids on screen
    uint8_t Impression; // nonzero: printed
    uint8_t Reserve[3];
};
static_assert(sizeof(SequenceGrille) == 16 && offsetof(SequenceGrille, Nom) == 8 && offsetof(SequenceGrille, Ecran) == 11 &&
              offsetof(SequenceGrille, Impression) == 12);

constexpr uint32_t kTailleSequenceGrille = 12;
constexpr uint32_t CM_CREER_SEQUENCEGRILLE = 0x80490100;
constexpr uint32_t CM_SUPPRIMER_SEQUENCEGRILLE = 0x80490300;

TVL_DECLARER_UNITE(SequenceGrille, SequencesGrille, SequenceGrilleCourante)

uint32_t SequencesGrilleNombre();
uint32_t SequencesGrilleTailleFichier();

// The name cut to 2; the cursor on the new record. False, the counter put back, on a refusal.
bool CreerSequenceGrille(const std::string& nom, uint8_t ecran, uint8_t impression);

// Every sequence deleted: an import of the product's hours reads them anew.
void SupprimerSequencesGrille();

// Each sequence in ident order, made current, until the callback answers True. Cursor kept.
using RappelSequenceGrille = bool (*)(void* donnees);
bool ParcourirSequencesGrille(RappelSequenceGrille rappel, void* donnees);
// The same walk read as values, for a grid that labels many rows at each paint.
std::vector<SequenceGrille> SequencesGrilleDansLOrdre();

} // namespace tvl
