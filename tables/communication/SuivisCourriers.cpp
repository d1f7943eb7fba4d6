#include "tables/communication/SuivisCourriers.h"

#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace tvl {

namespace {

uint32_t CompterLettres(uint8_t genre, uint32_t fait, bool sansStages) {
    uint32_t n = 0;
    if (fait == 0) return 0;
    for (const uint32_t numero : SuivisDuFait(genre, fait)) {
        const auto s = LireEnregistrement<Suivi>(numero);
        if (!s || s->LettreType == 0) continue;
        if (sansStages && EstLettreTypeMaitreDeStage(s->LettreType)) continue;
        ++n;
    }
    return n;
}

} // namespace

uint32_t AbsenceCompterLettres(bool sansStages) { return CompterLettres(kSuiviAbsence, NumeroCourant(UniteAbsences()), sansStages); }
uint32_t RetardCompterLettres(bool sansStages) { return CompterLettres(kSuiviRetard, NumeroCourant(UniteRetards()), sansStages); }

} // namespace tvl
