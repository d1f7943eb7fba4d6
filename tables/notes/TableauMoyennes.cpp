/*
 * Builds and computes the averages table: rows of pupils, classes or groups, crossed with the
 * results table's columns. Everything hangs on EtatTableauMoyennesCourant, which holds the row
 * table, one set of lists per row and the column state. TableauMoyennesConstruire creates rows and
 * columns, then CalculerTableau fills each row, the table's totals and the columns' figures, and
 * CalculerRangs ranks the rows last. Sort keys are a separate pass,
 * TableauMoyennesCalculerClesTri, which reads those results. The row table has one current record
 * that searches and walks move, so code here notes record numbers and goes back to them before
 * writing.
 */
#include "tables/notes/TableauMoyennes.h"

#include <algorithm>
#include <set>

#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "tables/notes/TvlRelationProfMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

// The exported functions that work on this pointer return early when it is null. The small helpers
// below do not test it, apart from TableLignes, so a caller must have checked it before using
// LigneCourante or ListesDe.
TEtatTableauMoyennes* EtatTableauMoyennesCourant = nullptr;
// Read when rows are created, to set the period rows' Visible flag, and again when sort keys are
// computed. Period rows exist and are computed even while this is false.
bool PeriodesMoyennesAffichees = false;
// Decides what sorting on the names column means for a single class or group: 0 sorts by name, 1
// by national number, any other value by the general average. It is ignored while ZentilAffiche is
// set, where the name is used.
uint8_t ChoixTitreMoyennes = 0;
// When set, sorting on the average column uses the row's rank instead of its average.
bool RangMoyennesAffiche = false;

namespace {

// Passed for the pupils, classes and groups tables alike, so the index of this number has to be
// the wanted order in all three.
constexpr uint32_t kIndexNomsMoyennes = 2;
constexpr uint32_t kVueClasses = 3, kVueGroupes = 4;

TTableStockage* TableLignes() { return EtatTableauMoyennesCourant ? EtatTableauMoyennesCourant->Lignes : nullptr; }
TLigneTableauMoyennes& LigneCourante() { return EnregistrementCourant<TLigneTableauMoyennes>(EtatTableauMoyennesCourant->Lignes); }
// Record numbers start at 1 and the vector at 0, so record 3 has its lists at position 2. The
// number must be that of a row added by AjouterLigne, which is what makes the vector long enough.
ListesLigneMoyennes& ListesDe(uint32_t numero) { return EtatTableauMoyennesCourant->Listes[numero - 1]; }

TListeNotes ListeVide() {
    TListeNotes l;
    ListeNotesInitialiser(l);
    return l;
}

// Leaving out the coefficient gives every value the weight kNoteUn, which is how the plain means
// and the medians below are fed.
void AjouterNote(TListeNotes& l, TNote n, uint16_t coefficient = kNoteUn, bool bonus = false) {
    ListeNotesAjouter(n, coefficient, false, bonus, false, kNoteVingt, false, l);
}

TNote Moyenne(const TListeNotes& l, bool regles, uint8_t arrondi = 0) {
    return ListeNotesCalculerMoyenne(l, regles, kNoteUn, kNoteUn, arrondi, kNoteVingt);
}

// A highest of 0.00 (no numeric value) is kept as empty.
TNote PlusHauteOuVide(const TListeNotes& l) {
    const TNote n = ListeNotesPlusHauteNote(l);
    return n == 0 ? kNoteSansValeur : n;
}


// Tells whether the year is shown with its periods. It decides whether a class gets period rows,
// whether the means of periods are computed and which value is ranked, so these places must all
// ask the same question.
bool ModeAnnuelDeploye(const ContexteCalcul& k) { return ConteneurResultatsAffiche && k.Mode == 1; }

// The general value of a row: the mean of its periods while they are deployed, else its average.
TNote ValeurGenerale(const TEtatTableauMoyennes& e, const TLigneTableauMoyennes& l, const ContexteCalcul& k) {
    return ModeAnnuelDeploye(k) && e.Unique ? l.MoyenneDesPeriodes : l.Moyenne;
}

void CreerTableLignes(TEtatTableauMoyennes& e) {
    // The lists are addressed by record number, so they are dropped together with the table: a new
    // table numbers its records afresh and would otherwise pick up the lists of former rows.
    StockageLibererTable(e.Lignes);
    e.Lignes = nullptr;
    e.Listes.clear();
    TTableStockage*& t = e.Lignes;
    if (!StockageCreerTable(t, 0, sizeof(TLigneTableauMoyennes), 6)) return;
    // The key parts below are described by the addresses of fields in the table's current record,
    // so the table has to exist before this reference is taken.
    const TLigneTableauMoyennes& b = EnregistrementCourant<TLigneTableauMoyennes>(t);
    struct Partie {
        const void* Champ;
        uint32_t Taille;
        TFonctionComparaison Comparer;
    };
    const Partie libelle{&b.Libelle, sizeof b.Libelle, ComparerChaineCourte}, classe{&b.Classe, 4, ComparerCardinal},
        periode{&b.Periode, 4, ComparerCardinal}, visible{&b.Visible, 1, ComparerOctetInverse}, tri{&b.CleTri, 4, ComparerCardinal},
        ressource{&b.Ressource, 4, ComparerCardinal};
    // Two pupils of one name in one class are two rows: the pupil is part of the pairing key.
    const std::vector<std::vector<Partie>> index = {
        {libelle, classe, ressource, periode},
        {visible, periode, tri, libelle},
        {{&b.NumeroNational, sizeof b.NumeroNational, ComparerChaineCourte}},
        {visible, periode, {&b.CleMoyenne, 2, ComparerMot}},
        {visible, tri, libelle},
        {visible, libelle, periode, tri},
    };
    // Indexes and key parts are numbered from 1 in the order of the list above. Inserting or
    // moving an entry there renumbers the indexes that the kIndexMoyennes constants name.
    for (uint32_t i = 0; i < index.size(); ++i) {
        StockageDefinirIndex(t, i + 1, uint32_t(index[i].size()), i == 0);
        for (uint32_t p = 0; p < index[i].size(); ++p)
            StockageDefinirPartieCle(t, i + 1, p + 1, index[i][p].Champ, index[i][p].Taille, index[i][p].Comparer);
    }
    e.MoyennesLignes = ListeVide();
}

void AjouterLigne(TEtatTableauMoyennes& e, const TLigneTableauMoyennes& l) {
    // The new record is taken from the current record's buffer, so the row is written there first.
    // The lists are then placed by the number the record received; if the addition fails, they
    // stay untouched.
    LigneCourante() = l;
    if (!StockageAjouterRecord(e.Lignes)) return;
    const uint32_t n = StockageNumeroRecordCourant(e.Lignes);
    if (e.Listes.size() < n) e.Listes.resize(n);
    e.Listes[n - 1] = {ListeVide(), ListeVide(), {}};
}

TLigneTableauMoyennes LigneVierge(const std::string& libelle, uint32_t ressource, uint32_t classe, uint32_t groupe) {
    TLigneTableauMoyennes l{};
    // The label is cut to its first 30 characters, and the mark LigneEleve puts in front counts
    // among them. Period, rank and sort keys stay 0 from the initialisation, and period 0 stands
    // for the year row or a row without periods.
    l.Libelle.Affecter(libelle.substr(0, 30));
    l.Ressource = ressource;
    l.Classe = classe;
    l.Groupe = groupe;
    l.Visible = 1;
    // The averages need an explicit empty value, because the zero left by the initialisation would
    // be a mark of 0.00.
    l.Moyenne = l.MoyenneDesPeriodes = l.MoyenneTroisieme = l.MoyenneZentil = kNoteSansValeur;
    return l;
}

// A pupil's name, marked when he has a coefficient set of his own for the period.
TLigneTableauMoyennes LigneEleve(uint32_t eleve, uint32_t classe, uint32_t groupe, uint32_t periode) {
    std::string libelle, national;
    SurEnregistrement(UniteEleves(), eleve, [&] {
        libelle = EleveCourant().Nom.Texte() + " " + EleveCourant().Prenom.Texte();
        national = EleveCourant().NumeroNational.Texte();
    });
    if (JeuCoefficientsDeEleveDonne(eleve, periode) != 0) libelle = "* " + libelle;
    TLigneTableauMoyennes l = LigneVierge(libelle, eleve, classe, groupe);
    l.NumeroNational.Affecter(national);
    return l;
}

uint32_t NombrePeriodesClasse(uint32_t classe) {
    // The count excludes the year row. A class of neither kind gives 0, so its pupils have the
    // year row alone.
    const uint8_t genre = LireGenreNotationClasse(classe);
    return genre == 1 ? 3 : genre == 2 ? 2 : 0;
}

void LireCoefficientsPeriodes(TEtatTableauMoyennes& e, uint32_t classe) {
    const uint8_t genre = LireGenreNotationClasse(classe);
    std::vector<uint32_t> periodes;
    if (genre == 1) periodes = {1, 2, 3};
    else if (genre == 2) periodes = {4, 5};
    // Coefficients are stored from slot 0 whatever the period codes are, so that slot p - 1 goes
    // with the rows whose Periode is p. With kind 2, code 5 lands in slot 1 and serves the rows of
    // period 2; slot 2 keeps the default.
    e.CoefficientsPeriodes = {kNoteUn, kNoteUn, kNoteUn};
    e.CoefficientsDifferents = false;
    for (size_t i = 0; i < periodes.size(); ++i) {
        const int16_t c = RecupererCoefficientPeriodeClasse(classe, periodes[i]);
        // A negative answer means there is no coefficient to use, and the period then weighs
        // kNoteUn. A coefficient of 0 is kept as it is.
        e.CoefficientsPeriodes[i] = c >= 0 ? uint16_t(c) : kNoteUn;
        if (e.CoefficientsPeriodes[i] != e.CoefficientsPeriodes[0]) e.CoefficientsDifferents = true;
    }
}

void CreerLignes(TEtatTableauMoyennes& e, const std::vector<uint32_t>& ressources, uint32_t vue, const ContexteCalcul& k) {
    const SelectionPeriode& sel = k.Periodes.Selection;
    // With several resources each one is a row. A class row carries its number both as resource
    // and as class, while a group row has class 0, since its pupils may come from different
    // classes.
    if (!e.Unique) {
        for (uint32_t r : ressources) {
            std::string nom;
            if (vue == kVueGroupes) {
                SurEnregistrement(UniteGroupes(), r, [&] { nom = GroupeCourant().Nom.Texte(); });
                AjouterLigne(e, LigneVierge(nom, r, 0, 0));
            } else {
                SurEnregistrement(UniteClasses(), r, [&] { nom = ClasseCourante().Nom.Texte(); });
                AjouterLigne(e, LigneVierge(nom, r, r, 0));
            }
        }
        return;
    }
    const uint32_t ressource = ressources.front();
    if (vue == kVueGroupes) {
        std::vector<uint32_t> eleves;
        // The listing function takes no group number: it works on the current group record, hence
        // the call inside SurEnregistrement.
        SurEnregistrement(UniteGroupes(), ressource, [&] { GroupeListerElevesEntreDates(eleves, sel.DateDebut, sel.DateFin); });
        // A pupil listed more than once for the dates must give one row, and std::unique removes
        // only neighbouring duplicates, so the list is sorted first.
        std::sort(eleves.begin(), eleves.end());
        eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
        for (uint32_t eleve : eleves)
            AjouterLigne(e, LigneEleve(eleve, LireClasseEleveALaDate(eleve, sel.DateFin), ressource, sel.Periode));
        return;
    }
    const bool deploye = ModeAnnuelDeploye(k);
    if (deploye) LireCoefficientsPeriodes(e, ressource);
    // Without deployed periods the count is 0 and the inner loop runs once, for the year row. With
    // kind 1 each pupil gets four rows, periods 0 to 3, the year row first; CleMoyenneLigne relies
    // on that order.
    const uint32_t periodes = deploye ? NombrePeriodesClasse(ressource) : 0;
    for (uint32_t eleve : ElevesDeClasseEntreDates(ressource, sel.DateDebut, sel.DateFin))
        for (uint32_t p = 0; p <= periodes; ++p) {
            // The label is built with the selection's period and not with p. The coefficient-set
            // mark is therefore the same on all rows of a pupil, and
            // TableauMoyennesChercherPeriode can go from one to another by changing the period
            // alone in a key that contains the label.
            TLigneTableauMoyennes l = LigneEleve(eleve, ressource, 0, sel.Periode);
            l.Periode = p;
            l.Visible = p == 0 || PeriodesMoyennesAffichees;
            AjouterLigne(e, l);
        }
}

// What the rows are computed against: the shown columns and the services or reference subjects
// whose averages enter a general average.
struct ColonnesDuCalcul {
    std::vector<TLigneTableauResultats> Colonnes;
    std::vector<uint32_t> Numeros;
    std::set<uint32_t> Services;     // one resource: main services of shown columns
    std::set<uint32_t> MetaMatieres; // several resources
    size_t Affichees = 0;
};

// The rows take an entry for every shown column, for every column while the grade-statistics page is
// docked; a general average counts the shown ones.
ColonnesDuCalcul LireColonnesDuCalcul(const TEtatTableauMoyennes& e) {
    ColonnesDuCalcul c;
    c.Colonnes = ColonnesTableauResultats(kIndexColonnesAffichage, &c.Numeros);
    const uint32_t affichees = CompterLignesTableauResultats();
    // Cutting the list to the number of shown columns relies on the display index putting them
    // first. While ZentilAffiche is set the hidden ones stay at the end, and Affichees still marks
    // where the shown ones stop.
    if (!ZentilAffiche) c.Colonnes.resize(std::min<size_t>(affichees, c.Colonnes.size()));
    c.Numeros.resize(c.Colonnes.size());
    c.Affichees = std::min<size_t>(affichees, c.Colonnes.size());
    for (const TLigneTableauResultats& col : c.Colonnes) {
        if (!col.Affichee) continue;
        if (e.Colonnes.PlusieursRessources) c.MetaMatieres.insert(col.MetaMatiere);
        else if (col.Principale) c.Services.insert(col.Service);
    }
    return c;
}

FiltreServicesMoyennes FiltreColonnes(const ColonnesDuCalcul& c, bool plusieurs) {
    // Both filters hold a reference to c, so they must not outlive it; here they are passed
    // straight to the call that uses them. The second one ignores its argument and reads the
    // reference subject of the current service, so that service's record must be current when the
    // filter runs.
    if (!plusieurs) return [&c](uint32_t service) { return c.Services.count(service) != 0; };
    return [&c](uint32_t) { return c.MetaMatieres.count(ServiceDonnerMetaMatiere()) != 0; };
}

// A row's grade-statistics average: each shown column's average, or its third average where the
// row's choice says so; empty when no choice is made.
TNote CalculerMoyenneZentilLigne(const ListesLigneMoyennes& listes, const std::vector<TLigneTableauResultats>& colonnes) {
    // Two shown columns of equal weight with averages 12 and 10, the second one chosen with a
    // third average of 16, give (12 + 16) / 2 = 14. Without a choice the result is empty rather
    // than 11, which lets callers tell the two cases apart.
    TListeNotes l = ListeVide();
    bool choisie = false;
    const TListeNotes& m = listes.MoyennesColonnes;
    for (uint16_t i = 0; i < m.Nombre && i < colonnes.size(); ++i) {
        if (!colonnes[i].Affichee) continue;
        // The choices and third averages may be shorter than the column list, so both lengths are
        // tested before reading.
        const bool troisieme = i < listes.ChoixZentil.size() && listes.ChoixZentil[i] != 0 && i < listes.TroisiemesColonnes.Nombre;
        choisie = choisie || troisieme;
        AjouterNote(l, troisieme ? listes.TroisiemesColonnes.Notes[i] : m.Notes[i], m.Coefficients[i], colonnes[i].Facultatif != 0);
    }
    return choisie ? Moyenne(l, true) : kNoteSansValeur;
}

// The context of one period of the year, as the year's mean of its periods walks it.
ContexteCalcul ContextePeriode(const ContexteCalcul& k, uint32_t classe, uint32_t periode) {
    // Works on a copy, so the year's context passed in is left as it was. Rows number their
    // periods from 1, while the codes of kind 2 start at 4: row period 2 becomes code 5, and its
    // position is 3.
    ContexteCalcul p = k;
    const uint8_t genre = GenrePeriodesCalcul(p, classe);
    const uint32_t code = genre == 2 ? periode + 3 : periode;
    p.Periodes.Position(genre) = int32_t(periode + 1);
    return ContexteCalculPeriode(p, 2, code);
}

// A heading's value for a pupil: over its group's main columns, in mode 1 the mean of their
// per-period averages weighted by the class's period coefficients, else the mean with rules of
// their averages.
TNote ValeurEnTete(const TLigneTableauResultats& entete, const ColonnesDuCalcul& c, const std::vector<MoyennesTrois>& valeurs,
                   const std::vector<uint16_t>& poids, const TLigneTableauMoyennes& l, const ContexteCalcul& k) {
    // Members are looked for among all the columns read, which includes hidden ones while
    // ZentilAffiche is set.
    std::vector<size_t> membres;
    for (size_t j = 0; j < c.Colonnes.size(); ++j)
        if (!c.Colonnes[j].EnTete && c.Colonnes[j].Principale && c.Colonnes[j].Regroupement == entete.Regroupement) membres.push_back(j);
    if (k.Mode != 1) {
        // Uses the averages and weights already computed for the row, so the member columns must
        // be filled in before any heading is evaluated.
        TListeNotes liste = ListeVide();
        for (size_t j : membres) AjouterNote(liste, valeurs[j].Ponderee, poids[j], c.Colonnes[j].Facultatif != 0);
        return Moyenne(liste, true);
    }
    const uint8_t genre = LireGenreNotationClasse(l.Classe);
    // A class of neither kind is treated as having one period, the whole year, with weight
    // kNoteUn.
    const std::vector<uint32_t> periodes = genre == 1 ? std::vector<uint32_t>{1, 2, 3} : genre == 2 ? std::vector<uint32_t>{4, 5}
                                                                                                   : std::vector<uint32_t>{kPeriodeAnnee};
    TListeNotes parPeriodes = ListeVide();
    for (uint32_t p : periodes) {
        TListeNotes liste = ListeVide();
        for (size_t j : membres) {
            // The row's stored values are those of the year, so in this mode each member's average
            // is computed again for every period. The weights remain the ones found for the row.
            const MoyennesTrois m = MoyennesEleveServicePeriode(k, l.Ressource, c.Colonnes[j].Service, 0, l.Classe, 2, p);
            AjouterNote(liste, m.Ponderee, poids[j], c.Colonnes[j].Facultatif != 0);
        }
        const int16_t coefficient = p == kPeriodeAnnee ? int16_t(kNoteUn) : RecupererCoefficientPeriodeClasse(l.Classe, p);
        AjouterNote(parPeriodes, Moyenne(liste, true), uint16_t(coefficient));
    }
    return Moyenne(parPeriodes, true);
}

void CalculerLigneEleve(TLigneTableauMoyennes& l, ListesLigneMoyennes& listes, const ColonnesDuCalcul& c, const ContexteCalcul& annee) {
    // Period 0 keeps the displayed context, and a period row is computed in the context of its own
    // period. Every figure below follows from this choice.
    const ContexteCalcul k = l.Periode == 0 ? annee : ContextePeriode(annee, l.Classe, l.Periode);
    std::vector<MoyennesTrois> valeurs(c.Colonnes.size());
    std::vector<uint16_t> poids(c.Colonnes.size(), kNoteUn);
    // A first pass computes the values of all subject columns and a second one fills the lists.
    // They cannot be merged, because a heading may come before the columns it summarises.
    for (size_t j = 0; j < c.Colonnes.size(); ++j) {
        const TLigneTableauResultats& col = c.Colonnes[j];
        if (col.EnTete) continue;
        const bool principale = col.Principale != 0;
        valeurs[j] = k.Mode == 1 ? MoyennesEleveServiceAnnee(k, l.Ressource, col.Service, 0, l.Classe)
                                 : MoyennesEleveService(k, l.Ressource, col.Service, 0, l.Classe, principale, principale);
        poids[j] = principale ? CoefficientGeneralEleveService(k, l.Ressource, col.Service) : kNoteUn;
    }
    for (size_t j = 0; j < c.Colonnes.size(); ++j) {
        const TLigneTableauResultats& col = c.Colonnes[j];
        if (col.EnTete) {
            // a heading's value counts in no general average: it enters its column alone
            AjouterNote(listes.MoyennesColonnes, ValeurEnTete(col, c, valeurs, poids, l, k), kNoteUn);
            if (ZentilAffiche) {
                // An empty entry keeps the lists in step: position j must stand for column j in
                // the averages, the third averages and the choices, since later code reads them by
                // column position.
                AjouterNote(listes.TroisiemesColonnes, kNoteSansValeur, kNoteUn);
                // A recomputation in place clears the averages but keeps the user's choices, so
                // adding entries again would lengthen the list at each pass.
                if (!RecalculSurPlace) listes.ChoixZentil.push_back(0);
            }
            continue;
        }
        AjouterNote(listes.MoyennesColonnes, valeurs[j].Ponderee, poids[j]);
        if (ZentilAffiche) {
            AjouterNote(listes.TroisiemesColonnes, valeurs[j].Troisieme, poids[j]);
            if (!RecalculSurPlace) listes.ChoixZentil.push_back(0);
        }
    }
    // The general average is not derived from the list just filled. It is computed apart, with a
    // filter that lets in the main services of the shown columns.
    const MoyennesTrois g = MoyenneGeneraleEleve(k, l.Ressource, 0, l.Classe, FiltreColonnes(c, false));
    l.Moyenne = g.Ponderee;
    l.MoyenneTroisieme = TroisiemeMoyenne.FormeActive != 0 ? g.Troisieme : kNoteSansValeur;
}

// A class's or a group's row: its averages in each reference subject, and the plain means of its
// pupils' general averages over the shown subjects.
void CalculerLigneRessource(TLigneTableauMoyennes& l, ListesLigneMoyennes& listes, const ColonnesDuCalcul& c, const ContexteCalcul& k,
                            bool groupe) {
    const SelectionPeriode& sel = k.Periodes.Selection;
    std::vector<uint32_t> eleves;
    // Run with the class or group as current record, because the computing functions called here
    // are given a subject but no class or group number.
    const auto calculer = [&] {
        for (const TLigneTableauResultats& col : c.Colonnes) {
            TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
            if (groupe) CalculerMoyennesGroupeMatiere(k, col.MetaMatiere, 0, brute, troisieme, ponderee);
            else CalculerMoyennesClasseMatiere(k, col.MetaMatiere, 0, brute, troisieme, ponderee);
            AjouterNote(listes.MoyennesColonnes, ponderee);
            if (ZentilAffiche) {
                AjouterNote(listes.TroisiemesColonnes, troisieme);
                if (!RecalculSurPlace) listes.ChoixZentil.push_back(0);
            }
        }
        if (groupe) GroupeListerElevesEntreDates(eleves, sel.DateDebut, sel.DateFin);
    };
    if (groupe) SurEnregistrement(UniteGroupes(), l.Ressource, calculer);
    else SurEnregistrement(UniteClasses(), l.Ressource, calculer);
    if (!groupe) eleves = ElevesDeClasseEntreDates(l.Ressource, sel.DateDebut, sel.DateFin);
    // Each pupil must weigh once in the row's mean, however many times the listing returned him.
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    TListeNotes w = ListeVide(), h = ListeVide();
    for (uint32_t eleve : eleves) {
        // A group's pupils can belong to different classes, so each is computed with the class he
        // is in at the end of the selected dates.
        const uint32_t classe = groupe ? LireClasseEleveALaDate(eleve, sel.DateFin) : l.Ressource;
        const MoyennesTrois m = MoyenneGeneraleEleve(k, eleve, 0, classe, FiltreColonnes(c, true));
        AjouterNote(w, m.Ponderee);
        AjouterNote(h, m.Troisieme);
    }
    // Every pupil has the same weight and no rules apply: general averages of 10 and 14 give 12.
    l.Moyenne = Moyenne(w, false);
    l.MoyenneTroisieme = TroisiemeMoyenne.FormeActive != 0 ? Moyenne(h, false) : kNoteSansValeur;
}

// Each year row's mean of its period rows, weighted by the class's period coefficients.
void CalculerMoyennesDesPeriodes(TEtatTableauMoyennes& e) {
    TTableStockage* t = e.Lignes;
    // CalculerTableau has filled this list with the rows' own averages. It is refilled with the
    // means of periods because CalculerRangs ranks on those while the periods are deployed.
    ListeNotesVider(e.MoyennesLignes);
    TListeNotes toutes = ListeVide();
    // The record numbers are collected before any computing, since the searches in the loop below
    // move the current record and would break the walk along the index.
    std::vector<uint32_t> annees;
    for (bool ok = StockageAllerAuPremier(t, kIndexMoyennesAffichage); ok; ok = StockageAllerAuSuivant(t, kIndexMoyennesAffichage))
        if (LigneCourante().Periode == 0 && LigneCourante().Visible) annees.push_back(StockageNumeroRecordCourant(t));
    for (uint32_t n : annees) {
        StockageAllerAuRecord(t, n);
        const TLigneTableauMoyennes annee = LigneCourante();
        TListeNotes periodes = ListeVide();
        for (uint32_t p = 1; p <= 3; ++p) {
            // A successful search leaves the period row current, so the year row is made current
            // again before each one. A period without a row is skipped: a class with two periods
            // finds nothing for p = 3.
            StockageAllerAuRecord(t, n);
            if (TableauMoyennesChercherPeriode(e, p)) AjouterNote(periodes, LigneCourante().Moyenne, e.CoefficientsPeriodes[p - 1]);
        }
        StockageAllerAuRecord(t, n);
        TLigneTableauMoyennes& l = LigneCourante();
        // Period averages of 12 with coefficient 1 and 14 with coefficient 2 give (12 + 28) / 3,
        // about 13.33, before the class's rounding for the year is applied.
        l.MoyenneDesPeriodes = Moyenne(periodes, true, RecupererArrondiPeriodeClasse(annee.Classe, 0));
        // Progress means a mean of periods strictly above the year's average; equal values or an
        // empty mean do not count.
        l.Progression = NoteEstNumerique(l.MoyenneDesPeriodes) && l.MoyenneDesPeriodes > l.Moyenne;
        StockageModifierRecord(t);
        AjouterNote(e.MoyennesLignes, l.MoyenneDesPeriodes);
        AjouterNote(toutes, l.MoyenneDesPeriodes);
    }
    e.MedianePeriodes = ListeNotesMediane(toutes);
    e.PlusHautePeriodes = PlusHauteOuVide(toutes);
    e.PlusBassePeriodes = ListeNotesPlusBasseNote(toutes);
}

void EcrireColonnes(TEtatTableauMoyennes& e, const ColonnesDuCalcul& c, const ContexteCalcul& k, uint32_t groupe) {
    TTableStockage* t = e.Lignes;
    TTableStockage* colonnes = e.Colonnes.Table;
    // Columns past Affichees have entries in the rows' lists but no figures written here.
    for (size_t n = 0; n < c.Affichees; ++n) {
        const TLigneTableauResultats& col = c.Colonnes[n];
        std::array<TListeNotes, 4> parPeriode{ListeVide(), ListeVide(), ListeVide(), ListeVide()};
        TListeNotes troisiemes = ListeVide();
        // an optional subject's column has its median like any other: its values as plain marks
        TListeNotes pourMediane = ListeVide();
        const uint32_t nombre = StockageNombreRecords(t);
        for (uint32_t r = 1; r <= nombre; ++r) {
            if (!StockageAllerAuRecord(t, r)) continue;
            const ListesLigneMoyennes& listes = ListesDe(r);
            if (n >= listes.MoyennesColonnes.Notes.size()) continue;
            // Slot 0 gathers the year rows and slots 1 to 3 the period rows; the bound keeps the
            // position inside the array of four.
            const uint32_t periode = std::min<uint32_t>(LigneCourante().Periode, 3);
            AjouterNote(parPeriode[periode], listes.MoyennesColonnes.Notes[n], kNoteUn, col.Facultatif != 0);
            if (periode == 0) AjouterNote(pourMediane, listes.MoyennesColonnes.Notes[n]);
            if (ZentilAffiche && n < listes.TroisiemesColonnes.Notes.size())
                AjouterNote(troisiemes, listes.TroisiemesColonnes.Notes[n], kNoteUn, col.Facultatif != 0);
        }
        if (!StockageAllerAuRecord(colonnes, c.Numeros[n])) continue;
        TLigneTableauResultats& ecrite = EnregistrementCourant<TLigneTableauResultats>(colonnes);
        uint8_t arrondi = 0;
        // The rounding belongs to a service, so it is read only when the columns are those of a
        // single class or group. It applies to the year figure and not to the period ones.
        if (!e.Colonnes.PlusieursRessources) arrondi = RecupererArrondiMoyenneClasseDeService(k.Periodes.Selection, col.Service);
        if (groupe != 0 && !e.Colonnes.PlusieursRessources) {
            TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
            uint32_t rang = 0;
            SurEnregistrement(UniteGroupes(), groupe, [&] {
                CalculerMoyennesGroupeService(k, col.Service, 0, true, true, rang, troisieme, ponderee, brute);
            });
            ecrite.MoyenneGroupe = ponderee;
        }
        ecrite.MoyenneAnnee = Moyenne(parPeriode[0], true, arrondi);
        for (uint32_t p = 1; p <= 3; ++p) ecrite.MoyennesPeriodes[p - 1] = Moyenne(parPeriode[p], true);
        if (ZentilAffiche) ecrite.MoyenneTroisieme = Moyenne(troisiemes, false);
        ecrite.PlusHaute = PlusHauteOuVide(parPeriode[0]);
        ecrite.PlusBasse = ListeNotesPlusBasseNote(parPeriode[0]);
        ecrite.Mediane = ListeNotesMediane(pourMediane);
        StockageModifierRecord(colonnes);
    }
}

void CalculerTableau(TEtatTableauMoyennes& e, const ContexteCalcul& k, uint32_t groupe) {
    TTableStockage* t = e.Lignes;
    if (!t) return;
    // the period figures of a former table deployed do not outlive it
    e.MoyennesPeriodes = {kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    e.MoyenneDesPeriodes = e.MedianePeriodes = e.PlusHautePeriodes = e.PlusBassePeriodes = kNoteSansValeur;
    e.Progression = false;
    const ColonnesDuCalcul c = LireColonnesDuCalcul(e);
    std::array<TListeNotes, 4> parPeriode{ListeVide(), ListeVide(), ListeVide(), ListeVide()};
    TListeNotes troisiemes = ListeVide(), zentils = ListeVide();
    bool zentil = false;
    ListeNotesVider(e.MoyennesLignes);
    // The rows are listed first and computed afterwards, by record number, so that the walk does
    // not depend on where the computations leave the table.
    std::vector<uint32_t> ordre;
    for (bool ok = StockageAllerAuPremier(t, kIndexMoyennesLibelle); ok; ok = StockageAllerAuSuivant(t, kIndexMoyennesLibelle))
        ordre.push_back(StockageNumeroRecordCourant(t));
    for (uint32_t n : ordre) {
        StockageAllerAuRecord(t, n);
        // The row is worked on as a copy, because the shared record buffer may change during the
        // computation. The record is made current again before the copy is written back.
        TLigneTableauMoyennes l = LigneCourante();
        ListesLigneMoyennes& listes = ListesDe(n);
        if (e.Unique) CalculerLigneEleve(l, listes, c, k);
        else CalculerLigneRessource(l, listes, c, k, e.Colonnes.Genre == kColonnesGroupes);
        l.CleMoyenne = NoteCleTriDecroissante(l.Moyenne);
        if (ZentilAffiche) {
            l.MoyenneZentil = CalculerMoyenneZentilLigne(listes, c.Colonnes);
            AjouterNote(troisiemes, l.MoyenneTroisieme);
            zentil = zentil || l.MoyenneZentil != kNoteSansValeur;
            // A row without a choice enters with its ordinary average. The table's figure is still
            // left empty when no row at all has a choice.
            AjouterNote(zentils, l.MoyenneZentil != kNoteSansValeur ? l.MoyenneZentil : l.Moyenne);
        }
        StockageAllerAuRecord(t, n);
        LigneCourante() = l;
        StockageModifierRecord(t);
        // Only year rows are kept as the reference for ranks, so a pupil is not counted again
        // through his period rows.
        if (l.Periode == 0) AjouterNote(e.MoyennesLignes, l.Moyenne);
        AjouterNote(parPeriode[std::min<uint32_t>(l.Periode, 3)], l.Moyenne);
    }
    if (ZentilAffiche) {
        e.MoyenneZentil = zentil ? Moyenne(zentils, false) : kNoteSansValeur;
        e.MoyenneTroisieme = Moyenne(troisiemes, false);
    }
    e.MoyenneGenerale = e.Unique || ZentilAffiche ? Moyenne(parPeriode[0], true) : kNoteSansValeur;
    e.Mediane = ListeNotesMediane(parPeriode[0]);
    e.PlusHaute = PlusHauteOuVide(parPeriode[0]);
    e.PlusBasse = ListeNotesPlusBasseNote(parPeriode[0]);
    // Has to follow the loop: the means of periods read the averages stored in the period rows,
    // and the progress flag compares with the general average set just above.
    if (ModeAnnuelDeploye(k)) {
        CalculerMoyennesDesPeriodes(e);
        if (e.Unique) {
            TListeNotes periodes = ListeVide();
            for (uint32_t p = 1; p <= 3; ++p) {
                e.MoyennesPeriodes[p - 1] = Moyenne(parPeriode[p], true);
                // A period without any row brings neither a value nor its coefficient. With two
                // periods, the third slot stays out of the mean.
                if (parPeriode[p].Nombre > 0) AjouterNote(periodes, e.MoyennesPeriodes[p - 1], e.CoefficientsPeriodes[p - 1]);
            }
            e.MoyenneDesPeriodes = Moyenne(periodes, true);
            e.Progression = NoteEstNumerique(e.MoyenneDesPeriodes) && e.MoyenneDesPeriodes > e.MoyenneGenerale;
        }
    }
    EcrireColonnes(e, c, k, groupe);
}

void CalculerRangs(TEtatTableauMoyennes& e, const ContexteCalcul& k) {
    TTableStockage* t = e.Lignes;
    if (!t) return;
    const bool deploye = ModeAnnuelDeploye(k);
    const uint32_t nombre = StockageNombreRecords(t);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(t, n)) continue;
        TLigneTableauMoyennes& l = LigneCourante();
        // The value ranked and the list it is ranked in must be of the same kind. CalculerTableau
        // leaves means of periods in the list when deployed and ordinary averages otherwise, so it
        // has to run first.
        l.Rang = ListeNotesRang(deploye ? l.MoyenneDesPeriodes : l.Moyenne, kNoteVingt, e.MoyennesLignes);
        StockageModifierRecord(t);
    }
}

} // namespace

void TableauMoyennesLiberer() {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    if (!e) return;
    e->Listes.clear();
    StockageLibererTable(e->Lignes);
    e->Lignes = nullptr;
    {
        // The results-table functions take no state argument, so the guard makes this table's
        // columns the ones they act on, for the length of the block.
        GardeEtatTableauResultats colonnes(&e->Colonnes);
        TableauResultatsLiberer();
    }
    e->MoyenneGenerale = e->PlusHaute = e->PlusBasse = e->Mediane = kNoteSansValeur;
    e->MoyennesPeriodes = {kNoteSansValeur, kNoteSansValeur, kNoteSansValeur};
    e->MoyenneDesPeriodes = e->MedianePeriodes = e->PlusHautePeriodes = e->PlusBassePeriodes = kNoteSansValeur;
    e->MoyenneZentil = e->MoyenneTroisieme = 0;
    e->Progression = false;
    e->CoefficientsPeriodes = {kNoteUn, kNoteUn, kNoteUn};
    e->MoyennesLignes = ListeVide();
}

void TableauMoyennesConstruire(uint32_t vueRessource, const std::vector<uint32_t>& ressources, bool silencieux) {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    if (!e) return;
    // Nothing to show: the table is emptied and no rows or columns are created. Past this point
    // the list has at least one resource, which the calls to front() need.
    if (ressources.empty()) {
        TableauMoyennesLiberer();
        e->Unique = true;
        return;
    }
    GardeEtatTableauResultats colonnes(&e->Colonnes);
    // The other periods are computed in contexts of their own (ContextePeriode): the screens' one is
    // put back whatever moves it meanwhile.
    GardeContexteCalcul contexte;
    GardeFiguresClasses figures;
    const ContexteCalcul k = ContexteCalculAffiche();
    const uint32_t vue = vueRessource == kVueGroupes ? kVueGroupes : kVueClasses;
    // Recomputing in place keeps the rows, the columns and the third-average choices, and empties
    // only the lists about to be filled again. Without that, each pass would append a second set
    // of values after the first.
    if (RecalculSurPlace && e->Lignes) {
        for (ListesLigneMoyennes& l : e->Listes) {
            ListeNotesVider(l.MoyennesColonnes);
            ListeNotesVider(l.TroisiemesColonnes);
        }
    } else {
        // These flags come before the filling steps: CreerLignes and the computation choose
        // between pupil rows and resource rows by them.
        e->Unique = ressources.size() == 1;
        e->Colonnes.PlusieursRessources = !e->Unique;
        CreerTableLignes(*e);
        TableauResultatsCreer();
        TableauResultatsRemplir(vue == kVueGroupes ? kColonnesGroupes : kColonnesClasses, ressources, true, silencieux);
        CreerLignes(*e, ressources, vue, k);
    }
    // the group whose own average each column shows
    const uint32_t groupe = vue == kVueGroupes && e->Unique ? ressources.front() : 0;
    if (silencieux) CalculerTableau(*e, k, groupe);
    else ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [&] { CalculerTableau(*e, k, groupe); });
    CalculerRangs(*e, k);
}

void RecalculerMoyenneZentil(uint32_t position) {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    TTableStockage* t = TableLignes();
    if (!e || !t) return;
    GardeEtatTableauResultats colonnes(&e->Colonnes);
    // Hidden columns are included so that positions match the row's lists; the computation skips
    // them itself.
    const std::vector<TLigneTableauResultats> toutes = ColonnesTableauResultats(kIndexColonnesAffichage);
    // The position is a place in the display order, so it is turned into a record number at once.
    // That number gives access to the row's lists and allows the return to the row at the end.
    if (!StockageAllerALaPosition(t, kIndexMoyennesAffichage, position)) return;
    const uint32_t numero = StockageNumeroRecordCourant(t);
    LigneCourante().MoyenneZentil = CalculerMoyenneZentilLigne(ListesDe(numero), toutes);
    StockageModifierRecord(t);
    TListeNotes zentils = ListeVide();
    bool zentil = false;
    // Only one row changed, but the table's figure depends on all of them. It is rebuilt from the
    // stored values by the same rule as in CalculerTableau, without computing any other row again.
    const uint32_t nombre = StockageNombreRecords(t);
    for (uint32_t n = 1; n <= nombre; ++n) {
        TLigneTableauMoyennes l{};
        if (!StockageLireRecord(t, n, &l, sizeof l)) continue;
        zentil = zentil || l.MoyenneZentil != kNoteSansValeur;
        AjouterNote(zentils, l.MoyenneZentil != kNoteSansValeur ? l.MoyenneZentil : l.Moyenne);
    }
    e->MoyenneZentil = zentil ? Moyenne(zentils, false) : kNoteSansValeur;
    StockageAllerAuRecord(t, numero);
}

uint32_t CleRangLigne() {
    const uint32_t rang = LigneCourante().Rang;
    // A row without rank gets a key meant to fall after the ranked ones, which holds as long as
    // ranks stay below 10000.
    return rang == 0 ? 10000 : rang;
}

uint32_t CleMoyenneLigne(TNote note) {
    TTableStockage* t = TableLignes();
    // While period rows are shown, each takes the key of its pupil's year row, so that sorting
    // does not scatter them. The year row must already have its key, which holds because it was
    // created first and the keys are computed in record order. If it is not found, the row's own
    // value is used.
    if (PeriodesMoyennesAffichees && t && LigneCourante().Periode != 0) {
        // The search moves to the year row, so the position is saved here; the key is read before
        // the position object is destroyed on return.
        TPositionSauvee position(t);
        if (TableauMoyennesChercherPeriode(*EtatTableauMoyennesCourant, 0)) return LigneCourante().CleTri;
    }
    return NoteCleTriDecroissante(note);
}

void TableauMoyennesCalculerClesTri() {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    TTableStockage* t = TableLignes();
    if (!e || !t) return;
    GardeEtatTableauResultats colonnes(&e->Colonnes);
    const ContexteCalcul k = ContexteCalculAffiche();
    const bool groupes = e->Colonnes.Genre == kColonnesGroupes;
    const uint32_t nombre = StockageNombreRecords(t);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(t, n)) continue;
        // A copy, because finding some of the keys moves the current record; the row is made
        // current again before its key is stored.
        const TLigneTableauMoyennes l = LigneCourante();
        const TNote generale = ValeurGenerale(*e, l, k);
        uint32_t cle = 0;
        if (e->ColonneTri == kTriNoms) {
            if (!e->Unique) cle = PositionDansIndex(groupes ? UniteGroupes() : UniteClasses(), l.Ressource, kIndexNomsMoyennes);
            else if (ZentilAffiche || ChoixTitreMoyennes == 0) cle = PositionDansIndex(UniteEleves(), l.Ressource, kIndexNomsMoyennes);
            else if (ChoixTitreMoyennes == 1) cle = StockagePositionDuRecord(t, n, kIndexMoyennesNational);
            else cle = CleMoyenneLigne(generale);
        } else if (e->ColonneTri == kTriMoyenne) {
            cle = RangMoyennesAffiche ? CleRangLigne() : CleMoyenneLigne(generale);
        } else if (e->ColonneTri == kTriRang) {
            cle = groupes ? l.Rang : CleRangLigne();
        } else if (e->ColonneTri == kTriClasse) {
            cle = PositionDansIndex(UniteClasses(), l.Classe, kIndexNomsMoyennes);
        } else {
            const ListesLigneMoyennes& listes = ListesDe(n);
            // Other sort values designate a column, counted from kTriPremiereColonne. A row whose
            // list has no such position is sorted as having no value.
            const uint32_t j = e->ColonneTri - kTriPremiereColonne;
            cle = CleMoyenneLigne(j < listes.MoyennesColonnes.Notes.size() ? listes.MoyennesColonnes.Notes[j] : kNoteSansValeur);
        }
        StockageAllerAuRecord(t, n);
        LigneCourante().CleTri = cle;
        StockageModifierRecord(t);
    }
}

uint32_t TableauMoyennesLignesParEleve(const TEtatTableauMoyennes& etat, uint32_t classe) {
    if (etat.Colonnes.Genre != kColonnesClasses || classe == 0 || ZentilAffiche || !etat.Unique || ContexteCalculAffiche().Mode != 1 ||
        !PeriodesMoyennesAffichees)
        return 1;
    const uint8_t genre = LireGenreNotationClasse(classe);
    // The year row plus the periods: 4 for kind 1, 3 for kind 2. This must agree with the rows
    // CreerLignes makes from NombrePeriodesClasse.
    return genre == 1 ? 4 : genre == 2 ? 3 : 1;
}

uint32_t TableauMoyennesNombreLignes(const TEtatTableauMoyennes& etat, bool visibles) {
    if (!etat.Lignes) return 0;
    const uint32_t nombre = StockageNombreRecords(etat.Lignes);
    // Hidden rows are expected only for a single class in year mode, so every other case returns
    // the record count without reading the rows.
    if (!(visibles && etat.Colonnes.Genre == kColonnesClasses && !ZentilAffiche && etat.Unique && ContexteCalculAffiche().Mode == 1))
        return nombre;
    uint32_t n = 0;
    for (uint32_t r = 1; r <= nombre; ++r) {
        TLigneTableauMoyennes l{};
        if (StockageLireRecord(etat.Lignes, r, &l, sizeof l) && l.Visible) ++n;
    }
    return n;
}

bool TableauMoyennesChercherPeriode(TEtatTableauMoyennes& etat, uint32_t periode) {
    TTableStockage* t = etat.Lignes;
    if (!t) return false;
    TLigneTableauMoyennes& l = EnregistrementCourant<TLigneTableauMoyennes>(t);
    // Copied before the search, because l refers to the shared record buffer, which the search may
    // overwrite. The copy serves both to check the row found and to restore the fields.
    const TLigneTableauMoyennes cherchee = l;
    // The search takes its key from the current record's fields, so changing the period alone asks
    // for another row of the same pupil. On success that row stays current, and a caller that
    // needs the starting row must go back to it.
    l.Periode = periode;
    StockageChercherCle(t, kIndexMoyennesLibelle);
    const TLigneTableauMoyennes& trouvee = EnregistrementCourant<TLigneTableauMoyennes>(t);
    if (StockageStatut != 1 || trouvee.Ressource != cherchee.Ressource || trouvee.Classe != cherchee.Classe || trouvee.Periode != periode) {
        l = cherchee;
        return false;
    }
    return true;
}

void TableauMoyennesDeplacerColonneEnFin(uint32_t colonne) {
    TEtatTableauMoyennes* e = EtatTableauMoyennesCourant;
    // Columns are counted from 1, and 0 means no column. A row whose list is shorter than the
    // number given is left as it is.
    if (!e || colonne == 0) return;
    for (ListesLigneMoyennes& l : e->Listes) {
        TListeNotes& m = l.MoyennesColonnes;
        if (colonne > m.Nombre) continue;
        // The list is rebuilt so that each value keeps its coefficient and bonus flag. Moving
        // column 2 of 12, 9, 15 gives 12, 15, 9.
        TListeNotes copie = ListeVide();
        for (uint16_t i = 0; i < m.Nombre; ++i)
            if (i + 1u != colonne) AjouterNote(copie, m.Notes[i], m.Coefficients[i], m.Bonus[i] != 0);
        AjouterNote(copie, m.Notes[colonne - 1], m.Coefficients[colonne - 1], m.Bonus[colonne - 1] != 0);
        m = copie;
    }
}

std::string NoteDuTableauEnTexte(TNote note) { return NoteEnTexte(note, true, false); }
std::string MoyenneDesPeriodesEnTexte(const TEtatTableauMoyennes& etat) { return NoteDuTableauEnTexte(etat.MoyenneDesPeriodes); }
std::string MoyenneZentilEnTexte(const TEtatTableauMoyennes& etat) { return NoteDuTableauEnTexte(etat.MoyenneZentil); }
std::string MoyenneTroisiemeEnTexte(const TEtatTableauMoyennes& etat) { return NoteDuTableauEnTexte(etat.MoyenneTroisieme); }

std::vector<LigneMoyennesLue> LignesTableauMoyennes(uint32_t index) {
    std::vector<LigneMoyennesLue> lignes;
    TTableStockage* t = TableLignes();
    if (!t) return lignes;
    // The walk moves the current record, so the position is saved for the caller. The rows
    // returned are copies with their lists, and later changes to the table do not reach them.
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index))
        lignes.push_back({LigneCourante(), ListesDe(StockageNumeroRecordCourant(t))});
    return lignes;
}

} // namespace tvl
