/*
 * Gathers in one global structure what a table of coefficients shows for a class and a period, and
 * keeps it sorted. A rebuild loads the class's sets first, since a set's place in that list fixes
 * its column everywhere else: in the values of a service row, in the pupil counts and in the
 * labels. Service rows and pupils follow, and both sorts run last. The sorts can also be called
 * alone between rebuilds; they reorder the rows in place and remember the column chosen.
 */
#include "marks/examens/TvlAffJeuxCoefficients.h"

#include <algorithm>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ListeServices.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"
#include "tables/services/TvlService.h"

namespace tvl {

DonneesJeuxCoefficients JeuxCoefficientsEcran;

namespace {

DonneesJeuxCoefficients& D_AffJeuxCoefficients() { return JeuxCoefficientsEcran; }

// Returning false lets the walk go on, so that every set is collected.
bool AjouterJeu(void* p) {
    static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteJeuxCoefficients()));
    return false;
}

bool AjouterClasse(void* p) {
    static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteClasses()));
    return false;
}

// The rank of the pupil in index 2 of the pupils' table, which serves as the numeric key for
// sorting by name.
uint32_t PositionNomEleve(uint32_t eleve) {
    return StockagePositionDuRecord(UniteEleves().Table(), eleve, 2);
}

} // namespace

uint32_t PeriodeJeuxCoefficients() { return PeriodeCoefficient(PeriodeDeLaSelection()); }

// Period 1 takes every active extracted class; another period keeps only those whose level is
// among the levels collected for it.
std::vector<uint32_t> ClassesJeuxCoefficients(uint32_t periode) {
    std::vector<uint32_t> extraites, classes;
    if (!UniteClasses().Table()) return classes;
    ClassesParcourirExtraites(AjouterClasse, &extraites);
    LongSet niveaux;
    LongSetInitialiser(niveaux);
    if (periode != 1) PeriodeCollecterNiveauxDe(periode, niveaux);
    for (uint32_t c : extraites) {
        const auto classe = LireEnregistrement<Classe>(c);
        if (!classe || !classe->Active) continue;
        if (periode != 1) {
            uint32_t p;
            if (!LongSetChercher(classe->Niveau, niveaux, p)) continue;
        }
        classes.push_back(c);
    }
    // Released by hand, so an exit added after the initialisation must release the set too.
    LongSetLiberer(niveaux);
    return classes;
}

std::string LibelleColonneJeu(size_t i) {
    if (i == 0) {
        if (D_AffJeuxCoefficients().Periode == 1) {
            std::string t;
            JeuCoefficientsLibelle(PeriodeDeLaSelection(), 0, t);
            return t;
        }
        std::string nom;
        RecupererNomPeriode(D_AffJeuxCoefficients().Periode, nom);
        return nom;
    }
    // Column i is set i - 1: with three sets, column 3 reads Jeux[2] and column 4 has an empty
    // label.
    return i <= D_AffJeuxCoefficients().Jeux.size() ? LibelleJeuCoefficients(D_AffJeuxCoefficients().Jeux[i - 1]) : std::string();
}

// Columns are counted from 1 here because column 0 is the standard coefficient; a linear search is
// made at each call.
size_t ColonneDuJeu(uint32_t jeu) {
    for (size_t i = 0; i < D_AffJeuxCoefficients().Jeux.size(); ++i)
        if (D_AffJeuxCoefficients().Jeux[i] == jeu) return i + 1;
    return 0;
}

void ReconstruireDonneesJeuxCoefficients(uint32_t classe) {
    DonneesJeuxCoefficients& d = D_AffJeuxCoefficients();
    d.Classe = classe;
    d.Periode = PeriodeJeuxCoefficients();
    d.Jeux.clear();
    d.Lignes.clear();
    d.Eleves.clear();
    d.Comptes.clear();
    if (classe == 0) return;
    TPositionSauvee gc(UniteClasses().Table()), gs(UniteServices().Table()), ge(UniteEleves().Table());
    JeuxCoefficientsParcourirClasseDe(classe, d.Periode, AjouterJeu, &d.Jeux);
    const size_t n = d.Jeux.size();

    ConstruireListeServices(kListeParClasses, {classe}, true, classe);
    const std::vector<LigneService>& lignes = ListeServices().Lignes;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const LigneService& ls = lignes[i];
        // a sub-service weighs with its main service's subject: one row for both
        if (!ls.Gardee || ls.SousService) continue;
        // The coefficient calls below take no service, so the row's service has to be the current
        // record; a row whose service can't be reached is left out.
        if (!StockageAllerAuRecord(UniteServices().Table(), ls.Service)) continue;
        LigneJeuxCoefficients l;
        l.LigneListe = int32_t(i);
        l.Service = ls.Service;
        l.Valeurs.push_back(CoefficientGeneralDuService(0, 0, d.Periode));
        l.Differe.push_back(false);
        for (uint32_t jeu : d.Jeux) {
            TNote v = kNoteUn;
            {
                TPositionSauvee gcg(UniteCoefficientsGeneraux().Table());
                // the set's own record only: without one the set weighs 1.00
                if (CoefficientGeneralChercher(0, jeu, d.Periode) && CoefficientGeneralCourant().Jeu == jeu) v = CoefficientGeneralCourant().Valeur;
            }
            l.Valeurs.push_back(v);
            // Compared with the standard value, not with 1.00: a set without a record is marked as
            // different when the standard coefficient is 2.00.
            l.Differe.push_back(v != l.Valeurs[0]);
        }
        d.Lignes.push_back(std::move(l));
    }

    // the pupils of the class over the school year, with their set for the period
    const double debut = LireCalendrier().PremierJour;
    d.Comptes.assign(n + 1, 0);
    for (uint32_t eleve : ElevesDeClasseEntreDates(classe, debut, debut + 364)) {
        // The set and the name are both read from the current pupil, hence the move to his record
        // first.
        if (!StockageAllerAuRecord(UniteEleves().Table(), eleve)) continue;
        EleveJeuxCoefficients e;
        e.Eleve = eleve;
        e.Jeu = JeuCoefficientsDeEleve(d.Periode);
        FormaterNomEleveCourant(2, e.Nom);
        const size_t colonne = e.Jeu ? ColonneDuJeu(e.Jeu) : 0;
        // A pupil whose set is none of the columns is listed but counted nowhere, so the counts
        // can add up to less than the number of pupils.
        if (e.Jeu == 0 || colonne != 0) ++d.Comptes[colonne];
        d.Eleves.push_back(std::move(e));
    }
    TrierLignesJeuxCoefficients(d.ColonneTriLignes);
    TrierElevesJeuxCoefficients(d.ColonneTriEleves);
}

// Columns 1 to 3 sort the shared service list itself and take each row's new position as its key;
// LigneListe must be refreshed with it, or it would point at another service. Columns from 4 sort
// by value and leave the shared list alone.
void TrierLignesJeuxCoefficients(int c) {
    DonneesJeuxCoefficients& d = D_AffJeuxCoefficients();
    d.ColonneTriLignes = c;
    if (c <= 3) {
        static const char* const kColonnes[] = {"ColServiceMatiere", "ColServiceEleve", "ColServiceProfesseur"};
        TrierListeServices(kColonnes[c >= 1 && c <= 3 ? c - 1 : 0], "ColServiceBidon");
        const std::vector<LigneService>& lignes = ListeServices().Lignes;
        for (LigneJeuxCoefficients& l : d.Lignes)
            for (size_t p = 0; p < lignes.size(); ++p)
                if (lignes[p].Service == l.Service && !lignes[p].SousService) {
                    l.Cle = int32_t(p);
                    l.LigneListe = int32_t(p);
                }
    } else {
        // Sort column 4 reads Valeurs[0], 5 reads Valeurs[1]. Subtracting from the largest int32_t
        // puts high coefficients first. If the class has fewer sets than the remembered column,
        // all keys are 0 and the stable sort leaves the order as it was.
        const size_t colonne = size_t(c - 4);
        for (LigneJeuxCoefficients& l : d.Lignes)
            l.Cle = colonne < l.Valeurs.size() ? 0x7FFFFFFF - int32_t(l.Valeurs[colonne]) : 0;
    }
    std::stable_sort(d.Lignes.begin(), d.Lignes.end(),
                     [](const LigneJeuxCoefficients& a, const LigneJeuxCoefficients& b) { return a.Cle < b.Cle; });
}

void TrierElevesJeuxCoefficients(int c) {
    DonneesJeuxCoefficients& d = D_AffJeuxCoefficients();
    d.ColonneTriEleves = c;
    if (!UniteEleves().Table()) return;
    for (EleveJeuxCoefficients& e : d.Eleves) {
        const int32_t nom = int32_t(PositionNomEleve(e.Eleve));
        // By set, the column weighs 100000 and the name rank breaks ties: column 2 and rank 37
        // give 200037. Pupils without a set, or with one outside the columns, come first. The
        // grouping relies on ranks below 100000.
        e.Cle = c == 1 ? nom : int32_t(ColonneDuJeu(e.Jeu)) * 100000 + nom;
    }
    std::stable_sort(d.Eleves.begin(), d.Eleves.end(), [](const EleveJeuxCoefficients& a, const EleveJeuxCoefficients& b) {
        return a.Cle != b.Cle ? a.Cle < b.Cle : a.Nom < b.Nom;
    });
}

// The period and both sort columns stay, so the next rebuild sorts as before.
void LibererDonneesJeuxCoefficients() {
    D_AffJeuxCoefficients().Jeux.clear();
    D_AffJeuxCoefficients().Lignes.clear();
    D_AffJeuxCoefficients().Eleves.clear();
    D_AffJeuxCoefficients().Comptes.clear();
    D_AffJeuxCoefficients().Classe = 0;
}

} // namespace tvl
