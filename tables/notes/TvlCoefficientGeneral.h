#pragma once
// The general coefficients: the weight of a subject in a pupil's general average, per class and
// subject, refined for a coefficient set, for a special period, or belonging to a simulation. A
// subject without a record weighs 1.00, so setting a class's coefficient back to 1.00 deletes its
// record. The ordinary periods (handles 1 to 6) all carry their coefficients on period 1. The unit
// announces created, modified and deleted through the common path of TUniteTable.
//
// What the averages call: CoefficientGeneralChercher on the current service (then
// CoefficientGeneralCourant().Valeur), or CoefficientGeneralDuService, which answers 1.00 when no
// record applies.
#include <cstddef>
#include <cstdint>

#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct CoefficientGeneral {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Matiere;    // record number of the subject
    uint32_t Simulation; // record number of the simulation, 0 for a real coefficient
    uint32_t Jeu;        // record number of the coefficient set, 0 for the class's standard ones
    uint32_t Classe;     // record number of the class, 0 for a simulation's coefficient
    uint32_t Periode;    // 1 for the ordinary periods, else a special period's handle
    TNote Valeur;        // 1.00 = 256
    uint8_t Remplissage[2];
};
static_assert(sizeof(CoefficientGeneral) == 32 && offsetof(CoefficientGeneral, Matiere) == 8 &&
              offsetof(CoefficientGeneral, Periode) == 24 && offsetof(CoefficientGeneral, Valeur) == 28);

constexpr uint32_t CM_CREER_COEFFICIENTS_GENERAUX_PAR_DEFAUT = 0x803C0000;
constexpr uint32_t CM_CREER_COEFFICIENT_GENERAL = 0x803C0100;
constexpr uint32_t CM_MODIFIER_COEFFICIENT_GENERAL = 0x803C0200;
constexpr uint32_t CM_MODIFIER_VALEUR_COEFFICIENT_GENERAL = 0x803C0201;
constexpr uint32_t CM_SUPPRIMER_COEFFICIENT_GENERAL = 0x803C0300;

// The period handles 1 to 6 (trimesters, semesters, year) and 0 become 1, the handle that carries
// the ordinary periods' coefficients; a special period (above 6) stays.
inline void NormaliserPeriodeCoefficient(uint32_t& periode) {
    if (periode <= 6) periode = 1;
}
inline uint32_t PeriodeCoefficient(uint32_t periode) {
    NormaliserPeriodeCoefficient(periode);
    return periode;
}
// The period handle of the current period selection, as stored (not normalised).
uint32_t PeriodeDeLaSelection();

TVL_DECLARER_UNITE(CoefficientGeneral, CoefficientsGeneraux, CoefficientGeneralCourant)

// The buffer cleared: value 1.00, every other field 0.
void CoefficientsGenerauxViderBuffer();
bool CoefficientsGenerauxChercherParPlace(int32_t place);
uint32_t CoefficientsGenerauxNombre();
uint32_t CoefficientsGenerauxTailleDisque(uint32_t nombre);
void CoefficientsGenerauxAjusterCompteur();

// False, with the counter unchanged, for a missing subject, or a class, period, simulation or set
// given and missing, or a second coefficient of the same subject, simulation, set, class and
// period. The period is normalised.
bool CoefficientGeneralCreer(uint32_t matiere, uint32_t simulation, uint32_t jeu, uint32_t classe, TNote coefficient,
                             uint32_t periode);
// Changes the value of the current record.
bool CoefficientGeneralModifierValeur(TNote coefficient);
// Deletes the current record. Always False, so that it serves as a walk's routine.
bool CoefficientGeneralSupprimer(void* donnees = nullptr);

// Positions the table on the coefficient that applies to the current service (the service it is
// attached to, when it is): a simulation's (any class), a set's or the class's own; for a service
// without class, the one record shared by the classes of its sub-services. False: use 1.00.
bool CoefficientGeneralChercher(uint32_t simulation, uint32_t jeu, uint32_t periode);
// The value that applies to the current service, 1.00 when no record does; every cursor kept.
TNote CoefficientGeneralDuService(uint32_t simulation, uint32_t jeu, uint32_t periode);
// The class's own coefficient of the current service's subject for the period, as the services list
// shows it: for a service without class, the one its sub-services' classes share. `existe` false
// when the service has no class at all, `indetermine` when those classes weigh the subject apart.
// Every cursor kept.
TNote CoefficientGeneralCommunDuService(uint32_t periode, bool& existe, bool& indetermine);
// The coefficient of the current service's subject in its class, for the set (0: the class's own)
// and the period of the current period selection: 1.00 deletes the record, another value changes
// or creates it. A service without class has no such record.
void ServiceAffecterCoefficientGeneral(uint32_t jeu, TNote coefficient);
// The class's own coefficient of the subject for the period (normalised): set, changed, or deleted
// by 1.00. False when a record to create is refused.
bool EcrireCoefficientGeneralClasse(uint32_t classe, uint32_t matiere, uint32_t periode, TNote coefficient);
// The class's own coefficients stored with the source period, copied into the set for the given
// period.
void ClasseCopierCoefficientsDansJeu(uint32_t classe, uint32_t jeu, uint32_t source, uint32_t periode);

// Walks: the routine is called with `donnees` for each coefficient made current and stops the walk
// by answering True, which the walk answers. Position kept; the next record is found first, so the
// routine may delete the current one. Of the current class, subject, simulation, set or period;
// the `…De` forms take a record number.
using RappelCoefficientGeneral = bool (*)(void* donnees);
bool ClasseParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees);
bool MatiereParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees);
bool JeuParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees);
bool PeriodeParcourirCoefficientsGeneraux(RappelCoefficientGeneral rappel, void* donnees);
bool ClasseParcourirCoefficientsGenerauxDe(uint32_t classe, RappelCoefficientGeneral rappel, void* donnees);
bool MatiereParcourirCoefficientsGenerauxDe(uint32_t matiere, RappelCoefficientGeneral rappel, void* donnees);
bool SimulationParcourirCoefficientsGenerauxDe(uint32_t simulation, RappelCoefficientGeneral rappel, void* donnees);
bool JeuParcourirCoefficientsGenerauxDe(uint32_t jeu, RappelCoefficientGeneral rappel, void* donnees);
bool PeriodeParcourirCoefficientsGenerauxDe(uint32_t periode, RappelCoefficientGeneral rappel, void* donnees);
// Every coefficient of the class, subject, simulation, set or period deleted (when that record is).
void ClasseSupprimerCoefficientsGeneraux(uint32_t classe);
void MatiereSupprimerCoefficientsGeneraux(uint32_t matiere);
void SimulationSupprimerCoefficientsGeneraux(uint32_t simulation);
void JeuSupprimerCoefficientsGeneraux(uint32_t jeu);
void PeriodeSupprimerCoefficientsGeneraux(uint32_t periode);

} // namespace tvl
