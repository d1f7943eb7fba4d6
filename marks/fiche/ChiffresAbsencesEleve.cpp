/*
 * Counts the current pupil's absences and lateness for each period of his class and for twelve
 * months starting from the school year's first month. DefinirLibellesPeriodesClasse resets the
 * shared AbsencesVS, chooses the periods from the class's grading kind, then fills the months and
 * finally the periods. The pupil must be the current record of the pupils table beforehand, as no
 * function here receives him.
 */
#include "marks/fiche/ChiffresAbsencesEleve.h"

#include <cmath>

#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ComptesEntreDates.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/Referentiels.h"
#include "tables/UniteTable.h"

namespace tvl {

ChiffresAbsencesVS AbsencesVS;

namespace {

// The unjustified count is a difference: 7 half-days of which 4 justified leave 3. Lateness has
// its own end date because the whole-year line counts it up to another day than the absences.
void Chiffrer(TypeAffichageAbsencesVS& ligne, double premier, double dernier, double finRetards) {
    ligne.DemiJournees = CompterAbsencesEleveEntreDates(false, premier, dernier);
    ligne.Justifiees = CompterAbsencesEleveEntreDates(true, premier, dernier);
    ligne.NonJustifiees = ligne.DemiJournees - ligne.Justifiees;
    ligne.Retards = float(EleveCompterRetards(premier, finRetards));
}

// Month from 0 to 11, the numbering NomMois expects: a day in March gives 2.
int32_t MoisDe(double date) {
    int32_t a = 0, m = 1, j = 1;
    DecoderDate(std::trunc(date), a, m, j);
    return m - 1;
}

} // namespace

void NomMois(int32_t mois, std::string& texte) {
    static const char* const kCles[12] = {"TvlMoisJanvier", "TvlMoisFevrier", "TvlMoisMars",     "TvlMoisAvril",
                                          "TvlMoisMai",     "TvlMoisJuin",    "TvlMoisJuillet",  "TvlMoisAout",
                                          "TvlMoisSeptembre", "TvlMoisOctobre", "TvlMoisNovembre", "TvlMoisDecembre"};
    // Outside 0 to 11 the caller's text is left as it was.
    if (mois < 0 || mois > 11) return;
    texte = TraduireCle(kCles[mois]);
}

void BornesMoisScolaire(uint32_t decalage, double& premier, double& dernier) {
    const CalendrierBase c = LireCalendrier();
    int32_t a = 0, m = 1, j = 1;
    DecoderDate(std::trunc(c.PremierJour), a, m, j);
    // Months are counted from January of the first day's year, so passing 11 moves into the next
    // year. With a September start, offset 5 gives 8 + 5 = 13: year a + 1, month 2, February.
    const int32_t rang = (m - 1) + int32_t(decalage % 12);
    const int32_t annee = a + rang / 12, mois = rang % 12 + 1;
    const double debut = EncoderDate(annee, mois, 1);
    // The month's last day is the day before the next month's first, which spares any table of
    // month lengths.
    const double suivant = mois == 12 ? EncoderDate(annee + 1, 1, 1) : EncoderDate(annee, mois + 1, 1);
    // Both ends are cut to the school year. If it ends on 5 July, August runs from 1 August to 5
    // July: a first day after the last marks a month with nothing to count, and the caller tests
    // for it.
    premier = debut < c.PremierJour ? std::trunc(c.PremierJour) : debut;
    dernier = suivant - 1 > c.DernierJour ? std::trunc(c.DernierJour) : suivant - 1;
}

void DefinirLibellesPeriodesClasse() {
    AbsencesVS = ChiffresAbsencesVS{};
    const CalendrierBase c = LireCalendrier();
    const double debutAnnee = std::trunc(c.PremierJour);
    const uint32_t eleve = NumeroCourant(UniteEleves());

    // Without a current pupil or a class in these 365 days, no period is labelled, but the months
    // still are.
    const uint32_t classe = eleve ? LireClasseEleveEntreDates(eleve, debutAnnee, debutAnnee + 364) : 0;
    if (classe != 0) {
        switch (LireGenreNotationClasse(classe)) {
        case 1:
            AbsencesVS.NombrePeriodes = 3;
            AbsencesVS.Periodes[0].Libelle = TraduireCle("TvlFicheTrimestre1");
            AbsencesVS.Periodes[1].Libelle = TraduireCle("TvlFicheTrimestre2");
            AbsencesVS.Periodes[2].Libelle = TraduireCle("TvlFicheTrimestre3");
            break;
        case 2:
            AbsencesVS.NombrePeriodes = 2;
            AbsencesVS.Periodes[0].Libelle = TraduireCle("TvlFicheSemestre1");
            AbsencesVS.Periodes[1].Libelle = TraduireCle("TvlFicheSemestre2");
            break;
        default:
            AbsencesVS.NombrePeriodes = 1;
            AbsencesVS.Periodes[0].Libelle = TraduireCle("TvlFicheAnnee");
            break;
        }
    }

    const int32_t premierMois = MoisDe(debutAnnee);
    for (uint32_t k = 0; k < 12; ++k) {
        const int32_t mois = (premierMois + int32_t(k)) % 12;
        NomMois(mois, AbsencesVS.Mois[k].Libelle);
        // Indexed by calendar month, with a rank from 1: for a September start, September (8)
        // holds 1 and January (0) holds 5.
        AbsencesVS.PositionsMois[mois] = k + 1;
        double premier = 0, dernier = 0;
        BornesMoisScolaire(k, premier, dernier);
        if (premier <= dernier) Chiffrer(AbsencesVS.Mois[k], premier, dernier, dernier);
    }

    // B0 and B1 open trimesters 2 and 3, B3 opens semester 2; B2, B4 close trimester 3 and semester 2.
    const auto& b = c.Bornes;
    switch (AbsencesVS.NombrePeriodes) {
    case 3:
        // Each period stops the day before the next one opens, so no day is counted twice; the
        // last one includes its closing day.
        Chiffrer(AbsencesVS.Periodes[0], debutAnnee, b[0] - 1, b[0] - 1);
        Chiffrer(AbsencesVS.Periodes[1], b[0], b[1] - 1, b[1] - 1);
        Chiffrer(AbsencesVS.Periodes[2], b[1], b[2], b[2]);
        break;
    case 2:
        Chiffrer(AbsencesVS.Periodes[0], debutAnnee, b[3] - 1, b[3] - 1);
        Chiffrer(AbsencesVS.Periodes[1], b[3], b[4], b[4]);
        break;
    case 1:
        // Lateness over 365 days from the first day, whatever the year's last day.
        Chiffrer(AbsencesVS.Periodes[0], debutAnnee, std::trunc(c.DernierJour), debutAnnee + 364);
        break;
    default:
        break;
    }
}

} // namespace tvl
