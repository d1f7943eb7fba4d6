/*
 * Builds a temporary table with one row per pupil of the given classes or groups, and returns its
 * rows in sort order. ListeElevesConstruire recreates the table, Parcourir gathers membership
 * dates, PreparerLigne turns them into a row, and ListeElevesCalculerTri writes the keys that
 * ListeElevesLignes follows through an index. A row identifies its pupil by rank in the pupil
 * table's name index, not by record number, so that index must not change between the build and a
 * later read. After a change of ColonneTri, ListeElevesCalculerTri must run again; Decroissant is
 * applied at reading time.
 */
#include "people/ListeElevesTemporaire.h"

#include <QComboBox>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>

#include "controls/EmploiDuTempsPourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/AffichageEleve.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

namespace tvl {

uint8_t ModeTitreEleve = 0;

namespace {

using Ligne_ListeElevesTemporaire = LigneListeElevesTemporaire;

// Gives the table's current record in place: what is written through it is kept by the add or
// modify call that follows.
Ligne_ListeElevesTemporaire& L_ListeElevesTemporaire(TTableStockage* t) { return EnregistrementCourant<Ligne_ListeElevesTemporaire>(t); }

// Une appartenance (ou leur réunion) : premier et dernier jour ; vide quand Debut > Fin.
struct IntervalleListeElevesTemporaire {
    // The defaults make a new interval empty, since 0 is greater than -1.
    double Debut = 0, Fin = -1;
    bool Vide() const { return Debut > Fin; }
    void Etendre(double d, double f) {
        // The first span replaces the defaults; taking the minimum with 0 would drag the start to
        // 0. Later spans widen the interval and absorb gaps: 10–20 then 40–50 gives 10–50.
        if (Vide()) {
            Debut = d;
            Fin = f;
        } else {
            Debut = std::min(Debut, d);
            Fin = std::max(Fin, f);
        }
    }
};

// Les appartenances de chaque élève à la classe (au groupe) parcourue sur l'année.
using AppartenancesListeElevesTemporaire = std::map<uint32_t, std::vector<std::pair<double, double>>>;

// Files the dates under the pupil that the walk has made current. A pupil who left and came back
// gets several pairs.
bool ReleveClasse(void* d) {
    const RelationClasseEleve& r = RelationClasseEleveCourante();
    (*static_cast<AppartenancesListeElevesTemporaire*>(d))[StockageNumeroRecordCourant(UniteEleves().Table())].emplace_back(r.DateDebut, r.DateFin);
    return false;
}

bool ReleveGroupe(void* d) {
    const RelationGroupeEleve& r = RelationGroupeEleveCourante();
    (*static_cast<AppartenancesListeElevesTemporaire*>(d))[StockageNumeroRecordCourant(UniteEleves().Table())].emplace_back(r.DateDebut, r.DateFin);
    return false;
}

// La réunion des appartenances qui rencontrent [debut, fin], bornée à [debut, fin].
IntervalleListeElevesTemporaire Dans(const std::vector<std::pair<double, double>>& a, double debut, double fin) {
    // Spans are cut to the period before being joined: a membership of 1–100 seen over 30–60 gives
    // 30–60, and one that misses the period adds nothing.
    IntervalleListeElevesTemporaire i;
    for (const auto& [d, f] : a)
        if (d <= fin && f >= debut) i.Etendre(std::max(d, debut), std::min(f, fin));
    return i;
}

// Tests the spans one by one, so it sees the gaps that Dans absorbs: with 10–20 and 40–50, day 30
// is not covered.
bool ALaDate(const std::vector<std::pair<double, double>>& a, double date) {
    return std::any_of(a.begin(), a.end(), [&](const auto& x) { return x.first <= date && x.second >= date; });
}

// Gives the rank in the table's name index, or 0 when there is no table or no number. Ranks sort
// like names and are stored as numbers.
uint32_t PositionNom(TUniteTable& u, uint32_t numero) {
    return u.Table() && numero ? StockagePositionDuRecord(u.Table(), numero, u.Description().IndexNom) : 0;
}

// Une ligne de l'élève (numéro d'enregistrement) d'après ses appartenances ; False quand il n'en a pas.
bool PreparerLigne(Ligne_ListeElevesTemporaire& l, uint8_t genre, uint32_t ressource, uint32_t eleve, const std::vector<std::pair<double, double>>& a,
                   double debut, double fin, double premier) {
    // Must come first: AutreClasse is set on just one of the paths below and relies on this zero.
    std::memset(&l, 0, sizeof l);
    TUniteTable& ue = UniteEleves();
    if (!StockageAllerAuRecord(ue.Table(), eleve)) return false;
    l.Eleve = PositionNom(ue, eleve);
    l.Nom.Affecter(EleveCourant().Nom.Texte());
    const IntervalleListeElevesTemporaire periode = Dans(a, debut, fin);
    l.Absent = periode.Vide();
    if (!l.Absent) {
        l.Debut = periode.Debut;
        l.Fin = periode.Fin;
    } else {
        // hors de la période : une ligne seulement quand les listes montrent tous les élèves de l'année
        if (!ListesElevesSurAnneeEntiere) return false;
        // The year is 365 days, both ends included, hence the 364.
        const IntervalleListeElevesTemporaire annee = Dans(a, premier, premier + 364);
        if (annee.Vide()) return false;
        l.Debut = annee.Debut;
        if (genre == kListeElevesGroupes) {
            l.Fin = annee.Fin;
        } else {
            // la fin de la classe n'est pas bornée à l'année
            double finAnnee = annee.Fin;
            for (const auto& [d, f] : a)
                if (d <= premier + 364 && f >= premier) finAnnee = std::max(finAnnee, f);
            // For a class membership ending 400 days after the start of the year, annee.Fin stops
            // at day 364 but Fin becomes day 400.
            l.Fin = finAnnee;
            const uint32_t classeAnnee = LireClasseEleveEntreDates(eleve, premier, premier + 364);
            // Looks up the class the pupil had during the period when the membership starts after
            // it, or when it ended before the period's end and the class of the year is a
            // different one.
            if (l.Debut > fin || (l.Fin < fin && classeAnnee != ressource)) l.AutreClasse = LireClasseEleveEntreDates(eleve, debut, fin);
        }
    }
    if (genre == kListeElevesGroupes) {
        // For a group, having left means that no membership covers the last day of the period.
        l.PartiAvantFin = !ALaDate(a, fin);
    } else {
        // For a class, the pupil counts as still there when the class found for the period is this
        // one and the membership reaches its last day. Fin was cut to the period above, so
        // reaching it means being equal to fin.
        const bool classePeriode = LireClasseEleveEntreDates(eleve, debut, fin) == ressource;
        l.PartiAvantFin = !(classePeriode && !l.Absent && l.Fin >= fin);
    }
    return true;
}

void Parcourir(ContexteListeEleves& c, uint8_t genre, uint32_t ressource) {
    TUniteTable& u = genre == kListeElevesGroupes ? UniteGroupes() : UniteClasses();
    // The walks below take no number: they work on the current class or group, so this positioning
    // must succeed first.
    if (!u.Table() || !StockageAllerAuRecord(u.Table(), ressource)) return;
    const double premier = PremiereDateAnneeRelations();
    double debut = 0, fin = 0;
    PeriodeAffichageListeEleves(debut, fin);
    // Memberships are gathered in full before any row is made, because PreparerLigne moves the
    // pupil table on which the walk relies. It also brings a pupil's separate spans together.
    AppartenancesListeElevesTemporaire a;
    if (genre == kListeElevesGroupes) GroupeParcourirEleves(ReleveGroupe, &a, true, premier, premier + 364);
    else ClasseParcourirEleves(ReleveClasse, &a, true, premier, premier + 364);
    for (const auto& [eleve, liste] : a) {
        Ligne_ListeElevesTemporaire l;
        if (!PreparerLigne(l, genre, ressource, eleve, liste, debut, fin, premier)) continue;
        L_ListeElevesTemporaire(c.Table) = l;
        // un élève déjà listé (par une autre classe choisie) garde sa première ligne
        StockageAjouterRecord(c.Table);
    }
}

int32_t Jour(double date) {
    // The negated test also catches NaN, which compares false, and gives the smallest integer. In
    // the normal range the time is dropped: 45000.75 gives 45000.
    if (!(date > -2147483648.0)) return -2147483647 - 1;
    return date >= 2147483647.0 ? kNumeroTriDernier : int32_t(std::floor(date));
}

// La clé de l'élève courant pour une colonne d'option ("1" à "12").
int32_t CleOption(int rang, uint32_t eleve) {
    // A missing table, relation or subject gives the last number, so pupils without the option end
    // the list. The guard restores the relation table's current record.
    TTableStockage* relations = UniteRelationsMatiereEleve().Table();
    TUniteTable& um = UniteMatieres();
    if (!relations || !um.Table()) return kNumeroTriDernier;
    TPositionSauvee g(relations);
    if (!RelationsMatiereEleveTrouverParRang(rang, eleve)) return kNumeroTriDernier;
    const uint32_t position = PositionNom(um, RelationMatiereEleveCourante().Matiere);
    // la matière vide par défaut est la première du nom
    return position <= 1 ? kNumeroTriDernier : int32_t(position);
}

int RangOption(const std::string& colonne) {
    // Checking for one or two digits first means stoi cannot throw or overflow: "07" gives 7,
    // while "0", "abc" or a rank above kRangsOptions gives 0, meaning not an option column.
    if (colonne.empty() || colonne.size() > 2 || !std::all_of(colonne.begin(), colonne.end(), [](char x) { return std::isdigit(static_cast<unsigned char>(x)) != 0; })) return 0;
    const int r = std::stoi(colonne);
    return r >= 1 && r <= kRangsOptions ? r : 0;
}

} // namespace

void PeriodeAffichageListeEleves(double& debut, double& fin) {
    debut = AffichagePeriodes.Selection.DateDebut;
    fin = AffichagePeriodes.Selection.DateFin;
    // Two zero dates mean that no period is chosen, and the whole year is used.
    if (debut == 0 && fin == 0) {
        debut = PremiereDateAnneeRelations();
        fin = debut + 364;
    }
}

// Frees any former table, then creates an empty one with its three indexes. t is a reference to
// the context's pointer, so the creation fills c.Table directly.
void ListeElevesDefinir(ContexteListeEleves& c) {
    ListeElevesLiberer(c);
    TTableStockage*& t = c.Table;
    if (!StockageCreerTable(t, 0, sizeof(Ligne_ListeElevesTemporaire), 3)) return;
    // Key parts are described by the address and size of fields in this current record, so a
    // change of field type must be carried over to its size and comparison function.
    Ligne_ListeElevesTemporaire& l = L_ListeElevesTemporaire(t);
    StockageDefinirIndex(t, kIndexListeElevesEleve, 1, true);
    StockageDefinirPartieCle(t, kIndexListeElevesEleve, 1, &l.Eleve, 4, ComparerCardinal);
    // The number decides first, then the text, then the name rank, so pupils with equal values
    // come out in name order.
    StockageDefinirIndex(t, kIndexListeElevesTri, 3, false);
    StockageDefinirPartieCle(t, kIndexListeElevesTri, 1, &l.NumeroTri, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexListeElevesTri, 2, &l.TexteTri, sizeof l.TexteTri, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexListeElevesTri, 3, &l.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexListeElevesNom, 2, false);
    StockageDefinirPartieCle(t, kIndexListeElevesNom, 1, &l.Nom, sizeof l.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexListeElevesNom, 2, &l.Eleve, 4, ComparerCardinal);
}

// Resetting the pointer lets a second call, or a call before any build, do nothing.
void ListeElevesLiberer(ContexteListeEleves& c) {
    if (!c.Table) return;
    StockageLibererTable(c.Table);
    c.Table = nullptr;
}

void ListeElevesSauverPosition(ContexteListeEleves& c) {
    if (c.Table) StockageSauverPosition(c.Table);
}

void ListeElevesRestaurerPosition(ContexteListeEleves& c) {
    if (c.Table) StockageRestaurerPosition(c.Table);
}

// Starts from a fresh table in ascending order; a genre other than groups is treated as classes.
// Without depuisSelection, the given resources are walked in order, which settles whose row a
// shared pupil keeps.
void ListeElevesConstruire(ContexteListeEleves& c, uint8_t genre, const std::vector<uint32_t>& ressources, bool depuisSelection) {
    ListeElevesDefinir(c);
    c.Genre = genre == kListeElevesGroupes ? kListeElevesGroupes : kListeElevesClasses;
    c.Decroissant = false;
    if (!c.Table || !UniteEleves().Table()) return;
    // Parcourir moves the current records of these tables; the guards put them back for the
    // callers when the function ends.
    TPositionSauvee pe(UniteEleves().Table());
    TPositionSauvee pc(UniteClasses().Table());
    TPositionSauvee pg(UniteGroupes().Table());
    if (!depuisSelection) {
        for (uint32_t r : ressources) Parcourir(c, c.Genre, r);
    } else {
        uint32_t classe = 0, groupe = 0;
        // Without a chosen course, or when no function is set to supply one, the list stays empty.
        // A group replaces the given resources; without one, the first of them is listed as a
        // class.
        if (EmploiDuTempsEcrans.CoursChoisi && EmploiDuTempsEcrans.CoursChoisi(classe, groupe)) {
            if (groupe == 0) {
                if (!ressources.empty()) Parcourir(c, kListeElevesClasses, ressources.front());
            } else {
                Parcourir(c, kListeElevesGroupes, groupe);
            }
        }
    }
    ListeElevesCalculerTri(c);
}

// Rewrites the sort keys for ColonneTri without changing which pupils are listed, so it can run
// alone after a change of column.
void ListeElevesCalculerTri(ContexteListeEleves& c) {
    TTableStockage* t = c.Table;
    TUniteTable& ue = UniteEleves();
    if (!t || !ue.Table()) return;
    TPositionSauvee pe(ue.Table());
    TPositionSauvee pl(t);
    double debut = 0, fin = 0;
    PeriodeAffichageListeEleves(debut, fin);
    const std::string& col = c.ColonneTri;
    const int rang = RangOption(col);
    const uint32_t n = StockageNombreRecords(t);
    // l'index 1 (l'élève) ne bouge pas quand on réécrit les clés
    for (uint32_t p = 1; p <= n; ++p) {
        if (!StockageAllerALaPosition(t, kIndexListeElevesEleve, p)) continue;
        Ligne_ListeElevesTemporaire& l = L_ListeElevesTemporaire(t);
        // Turns the name rank back into a record number. A row whose pupil is not found keeps its
        // former keys.
        const uint32_t eleve = StockageRecordALaPosition(ue.Table(), l.Eleve, ue.Description().IndexNom);
        if (eleve == 0 || !StockageAllerAuRecord(ue.Table(), eleve)) continue;
        l.TexteTri.Affecter("");
        // The default key is the name rank, so an empty or unknown column sorts by name.
        int32_t numero = int32_t(l.Eleve);
        if (col == "ColPrenomEleve") {
            // Giving these rows the same number leaves the order to the text.
            numero = kNumeroTriDernier;
            l.TexteTri.Affecter(EleveCourant().Prenom.Texte());
        } else if (col == "ColDateNaissanceEleve") {
            numero = Jour(EleveCourant().DateNaissance);
        } else if (col == "ColClasseEleve") {
            numero = kNumeroTriDernier;
            // A pupil may have several classes in the period; the first by name counts. Ranks 7
            // and 3 give 3, and no class gives the last number.
            for (uint32_t classe : ClassesDeLEleveEntreDates(eleve, debut, fin)) {
                const uint32_t position = PositionNom(UniteClasses(), classe);
                if (position != 0) numero = std::min(numero, int32_t(position));
            }
        } else if (col == "ColDateDebut") {
            numero = Jour(l.Debut);
        } else if (col == "ColDateFin") {
            numero = Jour(l.Fin);
        } else if (rang != 0) {
            numero = CleOption(rang, eleve);
        }
        l.NumeroTri = numero;
        StockageModifierRecord(t);
    }
}

std::vector<LigneListeElevesTemporaire> ListeElevesLignes(const ContexteListeEleves& c) {
    std::vector<Ligne_ListeElevesTemporaire> v;
    TTableStockage* t = c.Table;
    if (!t) return v;
    TPositionSauvee p(t);
    // If ascending order is A, B, C, D with no value for C and D, the backward walk puts D and C
    // aside and yields B, A. Adding the set-aside rows in reverse gives B, A, C, D.
    if (c.Decroissant) {
        // à l'envers, mais une ligne sans valeur (le numéro des derniers, sans texte) reste en dernier
        std::vector<Ligne_ListeElevesTemporaire> sansValeur;
        for (bool ok = StockageAllerAuDernier(t, kIndexListeElevesTri); ok; ok = StockageAllerAuPrecedent(t, kIndexListeElevesTri))
            (L_ListeElevesTemporaire(t).NumeroTri == kNumeroTriDernier && L_ListeElevesTemporaire(t).TexteTri.Longueur == 0 ? sansValeur : v).push_back(L_ListeElevesTemporaire(t));
        v.insert(v.end(), sansValeur.rbegin(), sansValeur.rend());
    } else {
        for (bool ok = StockageAllerAuPremier(t, kIndexListeElevesTri); ok; ok = StockageAllerAuSuivant(t, kIndexListeElevesTri))
            v.push_back(L_ListeElevesTemporaire(t));
    }
    return v;
}

// Undoes PositionNom for a row returned by ListeElevesLignes, giving 0 when there is no pupil
// table or the row has no rank.
uint32_t ListeElevesNumeroEleve(const LigneListeElevesTemporaire& ligne) {
    TUniteTable& ue = UniteEleves();
    return ue.Table() && ligne.Eleve ? StockageRecordALaPosition(ue.Table(), ligne.Eleve, ue.Description().IndexNom) : 0;
}

void RemplirComboTitreEleve(QComboBox* combo) {
    if (!combo) return;
    // Clearing first keeps a repeated call from doubling the entries.
    combo->clear();
    for (const char* cle : {"TvlAffNoteParNom", "TvlAffNoteParNoNational", "TvlAffNoteParMoyenne"})
        combo->addItem(win::ToQString(TraduireCle(cle)));
}

void FinaliserListeElevesTemporaire() { ModeTitreEleve = 0; }

} // namespace tvl
