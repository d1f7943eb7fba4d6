#pragma once
// The rows of the recap list: for every pupil concerned in the display period, the absences and
// lateness counted under the recaps' criteria, the amount of absence in the counting mode and that
// amount split receivable or not, outside or inside, health or not. The rows are values that the
// recap list shows, sorts and sums.
#include <cstdint>

#include "foundation/LongSet.h"
#include "schoollife/recap/TableauLignesRecap.h"
#include "tables/viescolaire/SelectionsAbsences.h"

namespace tvl {

// Pupils and classes are their positions in their name orders; a class row has pupil 0.
struct LigneRecapListeAbsRet {
    uint32_t Eleve;
    uint32_t Classe;
    uint32_t NombreClasses;
    uint32_t Total;
    int32_t Absences;
    uint32_t Recevable, NonRecevable;
    uint32_t HorsEtab, DansEtab;
    uint32_t Sante, NonSante;
    int32_t Retards;
    int32_t CleTri;
    int32_t SecondeCle;
    uint8_t Visible;
};

struct ContexteRecapListeAbsRet {
    TableauLignesRecap<LigneRecapListeAbsRet> Lignes;
    uint32_t PremierePlace = 0, DernierePlace = 0;
    LongSet Classes{}, MotifsAbsence{}, MotifsRetard{};
    uint8_t Comptabilisation = 1;
    bool MinimumParEleveActif = false;
    uint32_t MinimumParEleve = 0;
    bool NonReglesSeulement = false;
    bool MinimumParAbsenceActif = false;
    uint32_t MinimumParAbsence = 0;
};
extern ContexteRecapListeAbsRet RecapListeAbsRet;
// The context while the recap list is the view shown, else null; the row getters read it.
extern ContexteRecapListeAbsRet* RecapListeAbsRetActif;

// The rows emptied.
void LibererTableRecapListeAbsRet();
// The row at a position (from 1) of the display order, or none.
const LigneRecapListeAbsRet* LigneRecapListeALaPosition(uint32_t position);

// The rows of the context's window and criteria, their class rows and sort keys. The lateness are
// taken under the criteria given (the recaps' record), which also say whether pupil rows start hidden.
void ConstruireRecapListeAbsRet(const CriteresRecapAbsRet& criteres);

} // namespace tvl
