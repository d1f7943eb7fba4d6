/*
 * Turns week numbers into dates clipped to the school year, counting from a grid origin kept per
 * open base. The origin is one fixed earlier or, while its slot is 0, worked out from the calendar
 * at each request. Calendar reads and writes pass through the hooks of FichierBaseTables, which
 * the finaliser resets to their defaults.
 */
#include "tables/temps/CalendrierAnnee.h"

#include <algorithm>
#include <cmath>

#include "foundation/DateHeure.h"
#include "tables/EtatBase.h"

namespace tvl {

namespace {
// One slot per open base; 0 means not fixed, as FixerOrigineGrille(0) makes it again.
double Origines[kNombreBasesOuvertes];
} // namespace

CalendrierBase LireCalendrier() { return FichierBaseTables.LireCalendrier(); }

void EcrireCalendrier(const CalendrierBase& c) { FichierBaseTables.EcrireCalendrier(c); }

// Six steps back reach every weekday: a damaged first weekday stops there.
double OrigineCalendrier(const CalendrierBase& c) {
    double origine = std::trunc(c.PremierJour);
    for (int pas = 0; pas < 6; ++pas) {
        if (JourDeLaSemaine(origine) == c.PremierJourSemaine) break;
        origine -= 1;
    }
    return origine;
}

double OrigineGrille() {
    const double o = Origines[NumeroBaseCourante];
    if (o != 0) return o;
    const CalendrierBase c = LireCalendrier();
    return c.PremierJour > 0 ? OrigineCalendrier(c) : 0;
}
void FixerOrigineGrille(double origine) { Origines[NumeroBaseCourante] = origine; }

void DomaineDonnerDates(const TypeDomaineHebdomadaire& semaines, double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    const int32_t f = TMethodesDomaine::PremiereSemaine(semaines), l = TMethodesDomaine::DerniereSemaine(semaines);
    if (f == 0 || l == 0) {
        debut = fin = c.DernierJour;
        return;
    }
    SemainesDonnerDates(f, l, debut, fin);
}

void SemainesDonnerDates(int32_t premiere, int32_t derniere, double& debut, double& fin) {
    const CalendrierBase c = LireCalendrier();
    const double o = OrigineGrille();
    // Weeks count from 1: week 1 covers o to o + 6, so weeks 2 to 3 run from o + 7 to o + 20
    // before clipping.
    debut = std::max(o + 7.0 * (premiere - 1), c.PremierJour);
    fin = std::min(o + 7.0 * derniere - 1, c.DernierJour);
}

void InitialiserCalendrierAnnee() {
    OublierCalendriersSansEntete();
    for (double& o : Origines) o = 0;
}

void FinaliserCalendrierAnnee() {
    FichierBaseTables.LireCalendrier = FichierBasePourTables{}.LireCalendrier;
    FichierBaseTables.EcrireCalendrier = FichierBasePourTables{}.EcrireCalendrier;
}

} // namespace tvl
