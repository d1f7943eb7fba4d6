#include "schoollife/recap/SelectionsRecapitulatifs.h"

#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

BlocsCriteresRecapAbsRet SelectionsAbsences;
DatesRecapitulatifs DatesRecapitulatifsAbsences{};
bool AfficherAbsencesRecap = true, AfficherRetardsRecap = true;

namespace {
SelectionsSuivies SuiviesAvant_{};
}

void CalculerAffichageMotifsRecap() {
    const CriteresRecapAbsRet& c = CriteresRecapitulatifs();
    AfficherAbsencesRecap = CompterMotifsAbsenceUtilisesDe(c.MotifsAbsence) > 0;
    AfficherRetardsRecap = CompterMotifsRetardUtilisesDe(c.MotifsRetard) > 0;
}

void InitialiserSelectionsRecapitulatifs() {
    SuiviesAvant_ = SuivreSelectionsAbsences({&SelectionsAbsences, &DatesRecapitulatifsAbsences,
                                              [] { AfficherAbsencesRecap = AfficherRetardsRecap = true; }});
}

void FinaliserSelectionsRecapitulatifs() {
    // the sets freed while still followed, then no longer followed
    SelectionsAbsencesLiberer();
    SuivreSelectionsAbsences(SuiviesAvant_);
    SuiviesAvant_ = {};
    AfficherAbsencesRecap = AfficherRetardsRecap = true;
}

} // namespace tvl
