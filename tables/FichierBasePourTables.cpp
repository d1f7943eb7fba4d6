#include "tables/FichierBasePourTables.h"

#include "tables/EtatBase.h"

namespace tvl {

FichierBasePourTables FichierBaseTables;

namespace {

struct GrilleLocale {
    std::vector<LibellePlace> Debut, Fin;
};

CalendrierBase CalendriersLocaux[kNombreBasesOuvertes];
GrilleLocale GrillesLocales[kNombreBasesOuvertes];

} // namespace

CalendrierBase CalendrierSansEntete() { return CalendriersLocaux[NumeroBaseCourante]; }

void EcrireCalendrierSansEntete(const CalendrierBase& c) { CalendriersLocaux[NumeroBaseCourante] = c; }

GrilleLibelles GrilleSansEntete() {
    GrilleLibelles g;
    g.PlacesParHeure = 2;
    g.PlacesParJour = 20;
    g.HeuresParJour = 10;
    g.PremierePlaceApresMidi = 10;
    // Without a header a day is worked when one of its half-days is.
    const CalendrierBase c = FichierBaseTables.LireCalendrier();
    for (size_t j = 0; j < 7; ++j) g.JoursOuvres[j] = (c.DemiJournees[2 * j] || c.DemiJournees[2 * j + 1]) ? 1 : 0;
    g.Debut = &GrillesLocales[NumeroBaseCourante].Debut;
    g.Fin = &GrillesLocales[NumeroBaseCourante].Fin;
    return g;
}

void OublierCalendriersSansEntete() {
    for (CalendrierBase& c : CalendriersLocaux) c = CalendrierBase{};
}

void OublierGrillesSansEntete() {
    for (GrilleLocale& g : GrillesLocales) g = GrilleLocale{};
}

} // namespace tvl
