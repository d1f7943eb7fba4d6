/*
 * Changes the year's last date, the marking range and the six period boundaries, and keeps them
 * consistent with one another. Each setter works on a copy of the calendar that is read and
 * written back inside one command. Moving the last date pulls the boundaries, then the period
 * records, back inside the year. The boundary calculations run either through the journalled
 * setters or, when already inside a command, on a plain copy written once at the end.
 */
#include "tables/structure/CalendrierPeriodes.h"

#include <cmath>

#include "foundation/DateHeure.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/UniteTable.h"

namespace tvl {


namespace {

// The copy is written back after changer returns, so a changer that calls other code writing the
// calendar must write c first and read it again afterwards; otherwise this last write would undo
// that code's changes.
template <class F>
bool ChangerCalendrierPeriodes(uint32_t commande, F&& changer) {
    return ChangerHorsEnregistrements(commande, [&] {
        CalendrierBase c = LireCalendrier();
        changer(c);
        EcrireCalendrier(c);
    });
}

// Whole days between the year's first and last dates.
int32_t Jours(const CalendrierBase& c) { return static_cast<int32_t>(std::trunc(c.DernierJour - c.PremierJour)); }

// With journalise, the setter writes the calendar and c is refreshed to match; without it, only
// the caller's copy changes and the caller must write it.
void EcrireCalendrierPeriodes(CalendrierBase& c, bool journalise, int indice, double date) {
    if (journalise) {
        ModifierDateTableauPeriodes(indice, date);
        c = LireCalendrier();
    } else {
        c.Bornes[size_t(indice)] = date;
    }
}

void EcrireNotation(CalendrierBase& c, bool journalise, double debut, double fin) {
    if (journalise) {
        ModifierDateNotationDebut(debut);
        ModifierDateNotationFin(fin);
        c = LireCalendrier();
    } else {
        c.NotationDebut = debut;
        c.NotationFin = fin;
    }
}

} // namespace

bool ModifierDateNotationDebut(double date) {
    if (LireCalendrier().NotationDebut == date) return false;
    return ChangerCalendrierPeriodes(CM_MODIFIER_DATENOTATIONDEBUT, [date](CalendrierBase& c) { c.NotationDebut = date; });
}

bool ModifierDateNotationFin(double date) {
    if (LireCalendrier().NotationFin == date) return false;
    return ChangerCalendrierPeriodes(CM_MODIFIER_DATENOTATIONFIN, [date](CalendrierBase& c) { c.NotationFin = date; });
}

bool ModifierDateTableauPeriodes(int indice, double date) {
    if (indice < 0 || indice > 5) return false;
    const double ancienne = LireCalendrier().Bornes[size_t(indice)];
    if (ancienne == date) return false;
    return ChangerCalendrierPeriodes(CM_MODIFIER_TABLEAUDATE, [&](CalendrierBase& c) {
        c.Bornes[size_t(indice)] = date;
        // Written before the links are moved, so that code reading the calendar meanwhile sees the
        // new boundary.
        EcrireCalendrier(c);
        ReporterBorneSurRelationsPeriodeClasse(indice, ancienne, date);
        c = LireCalendrier();
    });
}

bool ModifierDateFinAnnee(double date) {
    const CalendrierBase avant = LireCalendrier();
    // The origin counts as day one, so origin + 363 is the last day of 52 full weeks. An unchanged
    // date is not refused here: the boundaries are adjusted again.
    if (!(date > avant.PremierJour) || date > OrigineGrille() + 363) return false;
    return ChangerCalendrierPeriodes(CM_MODIFIER_ANNEESCOLAIRE, [date](CalendrierBase& c) {
        c.DernierJour = date;
        EcrireCalendrier(c);
        // The new last date must already be written, because the adjustment reads it from the
        // calendar. It is not journalled, since this command already covers it.
        AjusterBornesPeriodes(false);
        c = LireCalendrier();
    });
}

void CalculerBornesPeriodesParDefaut(bool journalise) {
    CalendrierBase c = LireCalendrier();
    const double F = c.PremierJour, L = c.DernierJour;
    // Integer division drops the remainder. A year from 1000 to 1300 gives q = 75 and h = 150,
    // hence the boundaries 1075, 1150, 1300, 1150, 1300, 1300.
    const int32_t q = Jours(c) / 4, h = Jours(c) / 2;
    EcrireNotation(c, journalise, F, L);
    const double bornes[6] = {F + q, F + 2 * q, L, F + h, L, L};
    for (int i = 0; i < 6; ++i) EcrireCalendrierPeriodes(c, journalise, i, bornes[i]);
    if (!journalise) EcrireCalendrier(c);
}

void AjusterBornesPeriodes(bool journalise) {
    CalendrierBase c = LireCalendrier();
    const double F = c.PremierJour, L = c.DernierJour;
    const int32_t q = Jours(c) / 4, h = Jours(c) / 2;
    if (journalise) {
        ModifierDateNotationFin(L);
        c = LireCalendrier();
    } else {
        c.NotationFin = L;
    }
    // A boundary equal to the last date is kept. With F = 1000, L = 1200, b0 = 1120 and b1 = 1220,
    // b1 becomes 1100, and b0, now past it, becomes 1050.
    double b0 = c.Bornes[0], b1 = c.Bornes[1];
    if (L < b0) b0 = F + q;
    if (L < b1) {
        b1 = F + 2 * q;
        // A boundary of T2 kept from the longer year could fall on or after the new start of T3:
        // T2 would end before it begins. Both quarters are taken again.
        if (b0 >= b1) b0 = F + q;
    }
    EcrireCalendrierPeriodes(c, journalise, 0, b0);
    EcrireCalendrierPeriodes(c, journalise, 1, b1);
    EcrireCalendrierPeriodes(c, journalise, 2, L);
    if (L < c.Bornes[3]) EcrireCalendrierPeriodes(c, journalise, 3, F + h);
    EcrireCalendrierPeriodes(c, journalise, 4, L);
    EcrireCalendrierPeriodes(c, journalise, 5, L);
    if (!journalise) EcrireCalendrier(c);
    TTableStockage* t = UnitePeriodes().Table();
    if (!t) return;
    ParcourirNumeros(t, [L] {
        const Periode& p = PeriodeCourante();
        // A period starting on or after the new last date shrinks to that single day; one that
        // merely runs past it loses its end.
        if (p.DateDebut >= L) {
            ModifierDateDebutPeriode(L);
            ModifierDateFinPeriode(L);
        } else if (p.DateFin > L) {
            ModifierDateFinPeriode(L);
        }
        return false;
    });
}

void CalculerDebutSemaineAnnee() {
    const CalendrierBase c = LireCalendrier();
    const double origine = OrigineCalendrier(c);
    // Fixed first, because ModifierDateFinAnnee checks its date against this origin.
    FixerOrigineGrille(origine);
    if (origine + 363 < c.DernierJour) ModifierDateFinAnnee(origine + 363);
}

void InitialiserCalendrierPeriodes() { InitialiserCalendrierAnnee(); }

void FinaliserCalendrierPeriodes() { FinaliserCalendrierAnnee(); }

} // namespace tvl
