#pragma once
// The orders of the boarding absences (create, change the day or the reason, delete one, delete an
// array), the routines that build them, the days each table of dates moves with, and the absences
// of a deleted pupil.
#include <cstdint>
#include <vector>

#include "recordstore/OrdresReseau.h"
#include "tables/OrdresTables.h"

namespace tvl {

class TTableauIndices;

#define TVL_ORDRE_INTERNAT(Nom, Base)              \
    class Nom : public Base {                       \
        TVL_CLASSE(Nom)                             \
    public:                                         \
        explicit Nom(TVierge v) : Base(v) {}        \
        TErreur* Executer() override;

// The new absence's ident is the answer, at rank 0. A reason of 0 is none.
TVL_ORDRE_INTERNAT(TOrdreCreerAbsenceInternat, TOrdreReseau)
    TOrdreCreerAbsenceInternat(uint32_t eleve, double date, uint32_t motif);
};
TVL_ORDRE_INTERNAT(TOrdreModifierDateAbsenceInternat, TOrdreReseau)
    TOrdreModifierDateAbsenceInternat(uint32_t absence, double date);
};
TVL_ORDRE_INTERNAT(TOrdreModifierMotifAbsenceInternat, TOrdreReseau)
    TOrdreModifierMotifAbsenceInternat(uint32_t absence, uint32_t motif);
};
TVL_ORDRE_INTERNAT(TOrdreSupprimerAbsenceInternat, TOrdreReseau)
    explicit TOrdreSupprimerAbsenceInternat(uint32_t absence);
};
TVL_ORDRE_INTERNAT(TOrdreSupprimerTableauAbsenceInternat, TOrdreReseauTavelin)
    // The array of idents is owned by the order.
    explicit TOrdreSupprimerTableauAbsenceInternat(TTableauIndices* idents);
    ~TOrdreSupprimerTableauAbsenceInternat() override;

private:
    TTableauIndices* possede_ = nullptr;
};
#undef TVL_ORDRE_INTERNAT

// On success the table is on the new absence.
bool CreerAbsenceInternat(uint32_t eleve, uint32_t motif, double date);
// The current absence.
IssueOrdre SupprimerAbsenceInternat();
// True for an empty list; cursor kept.
bool SupprimerTableauAbsencesInternat(const std::vector<uint32_t>& absences);

// The grid's origin moved: dated by day, the absences keep their days; those the grid's year no
// longer holds go.
void AbsencesInternatSuivreOrigine();

void InitialiserOrdresAbsenceInternat();
void FinaliserOrdresAbsenceInternat();

} // namespace tvl
