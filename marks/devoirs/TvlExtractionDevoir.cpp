// The tests' extraction by criteria. The walks keep the tests' and services' cursors.
#include "marks/devoirs/TvlExtractionDevoir.h"

#include <algorithm>
#include <cmath>

#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/devoirs/TvlLstDevoir.h"
#include "recordstore/Stockage.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"
#include "tables/UniteTable.h"

namespace tvl {

// Marks in the tests table which tests the list shows, by setting each test's EstExtraitListe flag
// from a set of criteria. DefinirActionExtraction walks the tests, asks DevoirRepondAuxCriteres
// about the current one, writes the flag where it has to change, then has the list rebuilt. The
// criteria functions read the current test and its service, so the tests cursor must already stand
// on the test to judge. FermerExtractionDevoirs uses the last action and the same criteria to
// choose the calculation period.
CriteresExtractionDevoir CriteresExtractionDevoirs;
// Starts at aeAjouter, so closing before any action has run selects ChoisirPeriodeCalcul(0, 0).
int DerniereActionExtractionDevoirs = aeAjouter;

namespace {

bool ContientED(const std::vector<uint32_t>& v, uint32_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

struct ServiceED {
    uint32_t Matiere = 0, Professeur = 0, Groupe = 0, Classe = 0;
};

// Copies the four values out while the services cursor stands on the test's service, since
// ServiceDonnerMatiere and ServiceCourant read the current record. The fields start at 0.
ServiceED ServiceDuDevoirED() {
    ServiceED s;
    SurEnregistrement(UniteServices(), DevoirEnCours().Service, [&] {
        const Service& x = ServiceCourant();
        s.Matiere = ServiceDonnerMatiere();
        s.Professeur = x.Professeur;
        s.Groupe = x.Groupe;
        s.Classe = x.Classe;
    });
    return s;
}

} // namespace

void InitialiserCriteresExtractionDevoirs(CriteresExtractionDevoir& c) { c = CriteresExtractionDevoir{}; }

// ToutesLesDates comes back as true, so the dates copied here filter nothing until that flag is
// cleared.
void ReinitialiserCriteresExtractionDevoirs(CriteresExtractionDevoir& c) {
    c = CriteresExtractionDevoir{};
    c.DateDebut = AffichagePeriodes.Selection.DateDebut;
    c.DateFin = AffichagePeriodes.Selection.DateFin;
}

// A non-zero restreindre is enough to compare with periode; its exact value matters only in
// FermerExtractionDevoirs. A test with no relation to its own service fails the criterion.
bool DevoirDansPeriode(uint8_t restreindre, uint32_t periode) {
    if (restreindre == 0) return true;
    const uint32_t devoir = NumeroCourant(UniteTableDevoirs()), service = DevoirEnCours().Service;
    TPositionSauvee garde(UniteRelationsDevoirService().Table());
    if (!RelationsDevoirServiceTrouver(devoir, service)) return false;
    const RelationDevoirService& r = Courant<RelationDevoirService>(UniteRelationsDevoirService());
    return periode == r.PeriodePrincipale || periode == r.PeriodeSecondaire;
}

// The end date comes before the start date in the parameters. Both bounds are included.
bool DevoirDansDates(bool toutes, double fin, double debut) {
    if (toutes) return true;
    const double d = DevoirEnCours().Date;
    return debut <= d && d <= fin;
}

bool DevoirSelonObligation(bool obligatoire, bool commeNote, bool commeBonus) {
    const bool o = DevoirEnCours().Facultatif != 0, b = DevoirEnCours().FacultatifCommeBonus != 0;
    bool r = obligatoire && !o;
    if (o) r = r || (commeBonus && b) || (commeNote && !b);
    // With neither of these two asked for, commeBonus alone decides: if it is off too, nothing is
    // ticked and any test passes; if it is on, only optional tests counted as a bonus pass.
    if (obligatoire || commeNote) return r;
    return r || !commeBonus;
}

bool DevoirRepondAuxCriteres(const CriteresExtractionDevoir& c) {
    const ServiceED s = ServiceDuDevoirED();
    bool ressources;
    // One match in any list is enough here, and four empty lists let any test through. In the
    // other branch an empty list sets no condition, and each filled list must contain the
    // service's value.
    if (c.AuMoinsUne) {
        ressources = ContientED(c.Matieres, s.Matiere) || ContientED(c.Professeurs, s.Professeur) ||
                     ContientED(c.Groupes, s.Groupe) || ContientED(c.Classes, s.Classe) ||
                     (c.Matieres.empty() && c.Professeurs.empty() && c.Groupes.empty() && c.Classes.empty());
    } else {
        if (!c.Matieres.empty() && !ContientED(c.Matieres, s.Matiere)) return false;
        if (!c.Professeurs.empty() && !ContientED(c.Professeurs, s.Professeur)) return false;
        ressources = (c.Groupes.empty() || ContientED(c.Groupes, s.Groupe)) && (c.Classes.empty() || ContientED(c.Classes, s.Classe));
    }
    return ressources && DevoirDansPeriode(c.GenrePeriode, c.Periode) && DevoirDansDates(c.ToutesLesDates, c.DateFin, c.DateDebut) &&
           DevoirSelonObligation(c.Obligatoires, c.CommeUneNote, c.CommeUnBonus);
}

void DefinirActionExtraction(int action, const CriteresExtractionDevoir& c) {
    // An unknown action or an absent table leaves the remembered action as it was.
    if (action < aeAjouter || action > aeExtraire || !UniteTableDevoirs().Table()) return;
    DerniereActionExtractionDevoirs = action;
    {
        // The block ends before the list is refreshed, so both cursors are back in place when
        // ActualiserListeDevoirs runs.
        TPositionSauvee garde(UniteTableDevoirs().Table());
        TPositionSauvee gs(UniteServices().Table());
        ParcourirIndex(UniteTableDevoirs(), 0, [&] {
            const bool extrait = DevoirEnCours().EstExtraitListe != 0;
            switch (action) {
            case aeAjouter:
                // The flag is tested first, which spares the criteria for tests already in the
                // wanted state and writes only real changes.
                if (!extrait && DevoirRepondAuxCriteres(c)) ModifierEstExtraitListeDevoir(true);
                break;
            case aeEnlever:
                if (extrait && DevoirRepondAuxCriteres(c)) ModifierEstExtraitListeDevoir(false);
                break;
            default: {
                // with the limit, the tests not extracted stay out
                const bool dedans = (!c.LimiterAuxExtraits || extrait) && DevoirRepondAuxCriteres(c);
                if (dedans != extrait) ModifierEstExtraitListeDevoir(dedans);
                break;
            }
            }
            return false;
        });
    }
    ListeDevoirs().Reconstruire = true;
    ActualiserListeDevoirs();
}

void FermerExtractionDevoirs(const CriteresExtractionDevoir& c) {
    // Only an extraction limited to a period carries that period over. GenrePeriode 3 gives
    // ChoisirPeriodeCalcul(2, 3), while 7 with Periode 12 gives ChoisirPeriodeCalcul(4, 12).
    if (DerniereActionExtractionDevoirs != aeExtraire || c.GenrePeriode == 0) ChoisirPeriodeCalcul(0, 0);
    else if (c.GenrePeriode <= 6) ChoisirPeriodeCalcul(2, c.GenrePeriode);
    else ChoisirPeriodeCalcul(4, c.Periode);
}

} // namespace tvl
