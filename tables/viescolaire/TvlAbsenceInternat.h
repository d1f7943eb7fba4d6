#pragma once
// The days a boarder is away from the boarding house, one record a pupil and day, with a reason of
// the absence reasons or none. The table changes only through the orders of
// tables/viescolaire/TvlOrdresAbsenceInternat.h. "The pupil" of a routine is the one the pupils table
// is on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AbsenceInternat {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve; // record number, 0 none
    uint32_t Motif; // ".MOS" record number, 0 none
    double Date;    // the day, without time
};
static_assert(offsetof(AbsenceInternat, Motif) == 12 && offsetof(AbsenceInternat, Date) == 16 && sizeof(AbsenceInternat) == 24);

constexpr uint32_t kTailleAbsenceInternat = 24;

TVL_DECLARER_UNITE(AbsenceInternat, AbsencesInternat, AbsenceInternatCourante)

// Reports and deletes a boarding absence whose pupil no longer exists.
class TVerificateurAbsenceInternat : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurAbsenceInternat)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

// 0 when the record does not exist; cursor kept.
uint32_t AbsenceInternatIdentDe(uint32_t numero);
uint32_t AbsenceInternatNumeroCourant();
// The pupil's absence of that day, the table then on it.
bool AbsencesInternatTrouverEleveDate(uint32_t eleve, double date);
// The pupil's absences in date order; cursor kept.
std::vector<uint32_t> AbsencesInternatDeLEleve(uint32_t eleve);

using RappelAbsencesInternat = int (*)(void* donnees);
// Each of the pupil's absences made current until the callback answers non-zero, which is
// returned; the next one is found first. Cursor kept.
int EleveParcourirAbsencesInternat(RappelAbsencesInternat rappel, void* donnees);
// The pupil's absences dated from `debut` to `fin`, both included.
uint32_t EleveCompterAbsencesInternat(double debut, double fin);
// The earliest and latest dates; 2^63 and 0 for none.
void AbsencesInternatBornes(double& premiere, double& derniere);
// The day of the current absence; False without one.
bool DatesAbsenceInternatCourant(double& debut, double& fin);

} // namespace tvl
