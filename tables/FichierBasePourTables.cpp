/*
 * Supplies the hooks' default answers from memory, with one calendar, one optional set of worked
 * days and one pair of label lists per open base number. NumeroBaseCourante chooses the slot at
 * each call.
 */
#include "tables/FichierBasePourTables.h"

#include <optional>

#include "tables/EtatBase.h"

namespace tvl {

FichierBasePourTables FichierBaseTables;

namespace {

struct GrilleLocale {
    std::vector<LibellePlace> Debut, Fin;
};

CalendrierBase CalendriersLocaux[kNombreBasesOuvertes];
std::optional<std::array<uint8_t, 7>> JoursOuvresLocaux[kNombreBasesOuvertes];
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
    // Monday (j = 0) reads half-days 0 and 1, Sunday (j = 6) reads 12 and 13.
    for (size_t j = 0; j < 7; ++j) g.JoursOuvres[j] = (c.DemiJournees[2 * j] || c.DemiJournees[2 * j + 1]) ? 1 : 0;
    // Days written explicitly win over those drawn from the half-days.
    if (JoursOuvresLocaux[NumeroBaseCourante]) g.JoursOuvres = *JoursOuvresLocaux[NumeroBaseCourante];
    // The caller gets the kept lists themselves, so its edits last, and the pointers stay on this
    // base after a switch.
    g.Debut = &GrillesLocales[NumeroBaseCourante].Debut;
    g.Fin = &GrillesLocales[NumeroBaseCourante].Fin;
    return g;
}

void EcrireJoursOuvresSansEntete(const std::array<uint8_t, 7>& jours) { JoursOuvresLocaux[NumeroBaseCourante] = jours; }

// Both go together, or old worked days would still hide the fresh calendar's half-days.
void OublierCalendriersSansEntete() {
    for (CalendrierBase& c : CalendriersLocaux) c = CalendrierBase{};
    for (auto& j : JoursOuvresLocaux) j.reset();
}

void OublierGrillesSansEntete() {
    for (GrilleLocale& g : GrillesLocales) g = GrilleLocale{};
}

} // namespace tvl
