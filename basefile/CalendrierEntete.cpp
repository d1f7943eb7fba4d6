#include "basefile/CalendrierEntete.h"

#include "basefile/EnteteBase.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/structure/TvlJoursFeries.h"

namespace tvl {

namespace {

// Word 20 of the settings words: the first weekday of a grid week (1 Sunday ... 7 Saturday).
constexpr size_t kMotPremierJourSemaine = 20;
// Words of the supplementary parameters: the sequence length, the afternoon restart.
constexpr size_t kDureeSequence = 6, kRepriseApresMidi = 7;

CalendrierBase Lire() {
    const ParametresBase& p = ParametresBaseCourante();
    CalendrierBase c;
    c.PremierJour = p.PremierJour;
    c.DernierJour = p.DernierJour;
    c.NotationDebut = p.Date1;
    c.NotationFin = p.Date2;
    c.Bornes = p.DatesAnneeScolaire;
    const uint16_t jour = Entete.Reglages[kMotPremierJourSemaine];
    c.PremierJourSemaine = jour == 0 ? 2 : jour;
    c.DemiJournees = p.DemiJournees;
    return c;
}

void Ecrire(const CalendrierBase& c) {
    ParametresBase& p = ParametresBaseCourante();
    p.PremierJour = c.PremierJour;
    p.DernierJour = c.DernierJour;
    p.Date1 = c.NotationDebut;
    p.Date2 = c.NotationFin;
    p.DatesAnneeScolaire = c.Bornes;
    p.DemiJournees = c.DemiJournees;
}

GrilleLibelles Grille() {
    ParametresBase& p = ParametresBaseCourante();
    GrilleLibelles g;
    g.PlacesParHeure = p.Grille.Valeurs[1];
    g.HeuresParJour = p.Grille.Valeurs[2];
    g.PlacesParJour = p.Grille.Valeurs[3];
    g.PremierePlaceApresMidi = p.Grille.Valeurs[7];
    g.DureeSequence = Entete.Supplementaires[kDureeSequence];
    g.RepriseApresMidi = Entete.Supplementaires[kRepriseApresMidi] != 0;
    g.JoursOuvres = p.JoursOuvres;
    g.Debut = &p.LibellesDebut;
    g.Fin = &p.LibellesFin;
    return g;
}

} // namespace

void InitialiserCalendrierEntete() {
    FichierBaseDonnees.LireCalendrier = Lire;
    FichierBaseDonnees.EcrireCalendrier = Ecrire;
    FichierBaseDonnees.GrilleHeures = Grille;
    FichierBaseDonnees.AnneeScolaire = [](double& premier, double& dernier) {
        const ParametresBase& p = ParametresBaseCourante();
        if (p.PremierJour <= 0) return; // no year yet: no bounds
        premier = p.PremierJour;
        dernier = p.DernierJour;
    };
}

void FinaliserCalendrierEntete() {
    FichierBaseDonnees.LireCalendrier = nullptr;
    FichierBaseDonnees.EcrireCalendrier = nullptr;
    FichierBaseDonnees.GrilleHeures = nullptr;
    FichierBaseDonnees.AnneeScolaire = FichierBasePourDonnees{}.AnneeScolaire;
}

} // namespace tvl
