#include "basefile/CalendrierEntete.h"

#include "basefile/EnteteBase.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetBases.h"
#include "tables/ChangementHorsEnregistrements.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/TvlJoursFeries.h"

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

void EcrireParametres(const CalendrierBase& c) {
    ParametresBase& p = ParametresBaseCourante();
    p.PremierJour = c.PremierJour;
    p.DernierJour = c.DernierJour;
    p.Date1 = c.NotationDebut;
    p.Date2 = c.NotationFin;
    p.DatesAnneeScolaire = c.Bornes;
    p.DemiJournees = c.DemiJournees;
}

void Ecrire(const CalendrierBase& c) {
    const CalendrierBase l = Lire();
    if (l.PremierJour == c.PremierJour && l.DernierJour == c.DernierJour && l.NotationDebut == c.NotationDebut &&
        l.NotationFin == c.NotationFin && l.Bornes == c.Bornes && l.DemiJournees == c.DemiJournees)
        return;
    // In the bracket once the station is connected to its shared base: the next bracket reads the
    // header again, and a calendar written outside would be lost. Before that (a new base, the
    // defaults of a base about to be read) there is nothing to read again.
    if (ConnexionEtablie) ChangerHorsEnregistrements(0, [&c] { EcrireParametres(c); });
    else if (!ReseauRefuserChangement()) EcrireParametres(c);
}

// Like the calendar: in the bracket once connected, nothing written when nothing changes.
void EcrireJoursOuvres(const std::array<uint8_t, 7>& jours) {
    if (ParametresBaseCourante().JoursOuvres == jours) return;
    const auto ecrire = [&jours] { ParametresBaseCourante().JoursOuvres = jours; };
    if (ConnexionEtablie) ChangerHorsEnregistrements(0, ecrire);
    else if (!ReseauRefuserChangement()) ecrire();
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
    g.SemainesA = p.Grille.SemainesA;
    g.Debut = &p.LibellesDebut;
    g.Fin = &p.LibellesFin;
    return g;
}

} // namespace

void InitialiserCalendrierEntete() {
    FichierBaseTables.LireCalendrier = Lire;
    FichierBaseTables.EcrireCalendrier = Ecrire;
    FichierBaseTables.GrilleHeures = Grille;
    FichierBaseTables.EcrireJoursOuvres = EcrireJoursOuvres;
    FichierBaseDonnees.AnneeScolaire = [](double& premier, double& dernier) {
        const ParametresBase& p = ParametresBaseCourante();
        if (p.PremierJour <= 0) return; // no year yet: no bounds
        premier = p.PremierJour;
        dernier = p.DernierJour;
    };
}

void FinaliserCalendrierEntete() {
    FichierBaseTables.LireCalendrier = FichierBasePourTables{}.LireCalendrier;
    FichierBaseTables.EcrireCalendrier = FichierBasePourTables{}.EcrireCalendrier;
    FichierBaseTables.GrilleHeures = FichierBasePourTables{}.GrilleHeures;
    FichierBaseTables.EcrireJoursOuvres = FichierBasePourTables{}.EcrireJoursOuvres;
    FichierBaseDonnees.AnneeScolaire = FichierBasePourDonnees{}.AnneeScolaire;
}

} // namespace tvl
