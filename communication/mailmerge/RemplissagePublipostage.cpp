/*
 * Joins the screen's stored criteria to the mail-merge rows: DemandeLignesPublipostageEcran fills
 * a request from VieScolaire with the pupil filter as its callback, and PublipostageRemplir passes
 * it on.
 */
#include "communication/mailmerge/RemplissagePublipostage.h"

#include "dialogs/EtatVieScolaire.h"
#include "people/pupils/ExtractionEleves.h"

namespace tvl {

bool EleveSatisfaitCriteresPublipostage(const CriteresCourrier& absences, const CriteresCourrier& retards) {
    const CriteresPublipostageEleve& c = CriteresPublipostageEleves;
    // The comparison is strict: with Seuil at 3, a count of 3 is rejected and 4 goes on to the
    // other tests.
    if (c.FiltreNombre && !(EleveCompterPourFiltrePublipostage(c.GenreNombre, absences, retards) > c.Seuil))
        return false;
    return EleveRespecteCriteresPublipostage(c);
}

DemandeLignesPublipostage DemandeLignesPublipostageEcran() {
    DemandeLignesPublipostage d;
    d.Absences = VieScolaire.CriteresAbsences;
    d.Retards = VieScolaire.CriteresRetards;
    d.EleveRetenu = EleveSatisfaitCriteresPublipostage;
    return d;
}

void PublipostageRemplir() {
    PublipostageRemplirPour(DemandeLignesPublipostageEcran());
}

} // namespace tvl
