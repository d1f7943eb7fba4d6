#pragma once
// The extraction of tests by criteria: which tests the tests list shows, set from the resources of
// their service, a period, a date range and their compulsory or optional kind. The criteria are
// kept for the whole run, so each opening starts from the previous choices. The extracted flag is
// a working flag of the tests table, never journalled.
#include <cstdint>
#include <vector>

namespace tvl {

struct CriteresExtractionDevoir {
    std::vector<uint32_t> Matieres, Professeurs, Groupes, Classes;  // in the order picked
    bool AuMoinsUne = true;  // "Toutes ces ressources" is the opposite
    bool ToutesLesDates = true;
    bool Obligatoires = false, CommeUneNote = false, CommeUnBonus = false;
    bool LimiterAuxExtraits = false;
    double DateDebut = 0, DateFin = 0;
    uint8_t GenrePeriode = 0;  // 0 all, 1-6 the standard periods, 7 a period of the table
    uint32_t Periode = 0;
};
extern CriteresExtractionDevoir CriteresExtractionDevoirs;

enum ActionExtraction : int { aeAjouter = 0, aeEnlever = 1, aeExtraire = 2 };
// The action of the last button pressed.
extern int DerniereActionExtractionDevoirs;

// Start values; on a base's reset the dates also become those of the period selection.
void InitialiserCriteresExtractionDevoirs(CriteresExtractionDevoir& c);
void ReinitialiserCriteresExtractionDevoirs(CriteresExtractionDevoir& c);

// Whether the current test passes each criterion (services cursor kept).
bool DevoirDansPeriode(uint8_t restreindre, uint32_t periode);
bool DevoirDansDates(bool toutes, double fin, double debut);
bool DevoirSelonObligation(bool obligatoire, bool commeNote, bool commeBonus);
bool DevoirRepondAuxCriteres(const CriteresExtractionDevoir& c);

// The action over every test, then the list refreshed; the calculation period follows on closing.
void DefinirActionExtraction(int action, const CriteresExtractionDevoir& c);
void FermerExtractionDevoirs(const CriteresExtractionDevoir& c);

} // namespace tvl
