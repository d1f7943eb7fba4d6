/*
 * Fills and reads a work table of class averages for the selected teachers, on the state that
 * EtatResultatsProfesseursCourant points to. ResultatsProfesseursConstruire runs the steps in
 * order: empty tables, columns, one row per class of a single teacher or per teacher when there
 * are several, averages, then sort keys. A row's column averages lie outside its record, in
 * MoyennesColonnes, at its record number less one and in the columns' display order. The columns
 * are a second table with a current-state pointer of its own, so a guard has to make them current
 * around calls that work on them. LireTableauResultatsProfesseurs turns the result into plain
 * values, and CalculerTableauResultatsProfesseurs does the whole on a temporary state.
 */
#include "tables/notes/ResultatsProfesseurs.h"

#include <algorithm>
#include <set>

#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

TEtatResultatsProfesseurs* EtatResultatsProfesseursCourant = nullptr;

namespace {

// Every resource table's index 2 is its name order.
constexpr uint32_t kIndexNomsRP = 2;

// Tests neither the state nor its table: callers have checked both. What is written through the
// reference reaches the table with the StockageAjouterRecord or StockageModifierRecord that
// follows.
TLigneResultatsProfesseurs& LigneCouranteRP() {
    return EnregistrementCourant<TLigneResultatsProfesseurs>(EtatResultatsProfesseursCourant->Lignes);
}

TListeNotes ListeVideRP() {
    TListeNotes l;
    ListeNotesInitialiser(l);
    return l;
}

// The same fixed arguments for every value, so that no class, teacher or column outweighs another
// in the means.
void AjouterNoteRP(TListeNotes& l, TNote n) { ListeNotesAjouter(n, kNoteUn, false, false, false, kNoteVingt, false, l); }

// Without rules: the plain mean of the numeric values.
TNote MoyenneSansReglesRP(const TListeNotes& l) { return ListeNotesCalculerMoyenne(l, false, kNoteUn, kNoteUn, 0, kNoteVingt); }

// The label is cut to the 20 characters the record holds. Two long names that become equal still
// make two rows, since index 1 also compares Ressource; the same resource under the same label is
// refused and gives False.
bool AjouterLigneRP(const std::string& libelle, uint32_t ressource) {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e || !e->Lignes) return false;
    TLigneResultatsProfesseurs l{};
    l.Libelle.Affecter(libelle.substr(0, 20));
    l.Ressource = ressource;
    // The record starts as zeros, and 0 would read as a mark: the row has no average until it is
    // computed.
    l.Moyenne = kNoteSansValeur;
    LigneCouranteRP() = l;
    if (!StockageAjouterRecord(e->Lignes)) return false;
    const uint32_t n = StockageNumeroRecordCourant(e->Lignes);
    // Record n owns slot n - 1: record 3 on a list of two grows it to three and takes slot 2. The
    // slot is emptied even when it existed already.
    if (e->MoyennesColonnes.size() < n) e->MoyennesColonnes.resize(n, ListeVideRP());
    e->MoyennesColonnes[n - 1] = ListeVideRP();
    return true;
}

// A subject column: a row without such a service last, an empty value and the other codes before
// the numbers, which come best first.
int32_t CleTriColonneRP(TNote valeur) { return valeur == kNoteSansValeurEncore ? 65535 : 65534 - int32_t(valeur); }

// The set keeps a class once, however many services the teacher has in it; a service without class
// adds nothing.
bool RappelClasseDuServiceRP(void* d) {
    if (const uint32_t classe = ServiceCourant().Classe) static_cast<std::set<uint32_t>*>(d)->insert(classe);
    return false;
}

// A class's row for the teacher: each reference subject's class average and the class's general
// average, both over the teacher's services only.
void CalculerLigneClasseRP(TLigneResultatsProfesseurs& l, TListeNotes& valeurs, const std::vector<TLigneTableauResultats>& colonnes,
                         const ContexteCalcul& k, uint32_t professeur) {
    // The class is not an argument of the two calculations: they depend on its record being the
    // current one.
    SurEnregistrement(UniteClasses(), l.Ressource, [&] {
        for (const TLigneTableauResultats& col : colonnes) {
            TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
            CalculerMoyennesClasseMatiere(k, col.MetaMatiere, professeur, brute, troisieme, ponderee);
            // Added even when there is no value, so that the n-th value stays that of the n-th
            // column.
            AjouterNoteRP(valeurs, ponderee);
        }
        TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
        uint32_t rang = 0;
        // The row's average comes from the marks model, not from the mean of the columns as it
        // does on a teacher's row.
        CalculerMoyennesGeneralesClasse(k, professeur, 0, brute, rang, troisieme, ponderee);
        l.Moyenne = ponderee;
    });
}

// A teacher's row: each column's average over the classes of its level for his services; the row's
// average is the plain mean of those.
void CalculerLigneProfesseurRP(TLigneResultatsProfesseurs& l, TListeNotes& valeurs, const std::vector<TLigneTableauResultats>& colonnes,
                             const ContexteCalcul& k) {
    TTableStockage* niveaux = UniteNiveaux().Table();
    for (const TLigneTableauResultats& col : colonnes) {
        TNote brute = kNoteSansValeur, troisieme = kNoteSansValeur, ponderee = kNoteSansValeur;
        // OrdreNiveau is a position in the levels' name index, not a record number; 0 stands for
        // no level.
        const uint32_t niveau = col.OrdreNiveau == 0 ? 0 : StockageRecordALaPosition(niveaux, col.OrdreNiveau, kIndexNomsRP);
        // Without a level nothing is computed and ponderee stays without value, but it is still
        // added below to keep the columns aligned.
        if (niveau != 0) SurEnregistrement(UniteNiveaux(), niveau, [&] { CalculerMoyennesClassesMatiere(k, col.MetaMatiere, l.Ressource, brute, troisieme, ponderee); });
        AjouterNoteRP(valeurs, ponderee);
    }
    // Each column with a number counts once, however many classes lie behind it: 12, 14 and an
    // empty column give 13.
    l.Moyenne = MoyenneSansReglesRP(valeurs);
}

} // namespace

// Empties both tables and the averages but keeps ColonneTri, Professeur and UnProfesseur, so that
// a rebuild keeps the chosen sort.
void ResultatsProfesseursLiberer() {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e) return;
    e->MoyennesColonnes.clear();
    StockageLibererTable(e->Lignes);
    e->Lignes = nullptr;
    {
        // TableauResultatsLiberer takes no argument and frees the current columns state, which
        // this guard sets to the one of e.
        GardeEtatTableauResultats colonnes(&e->Colonnes);
        TableauResultatsLiberer();
    }
    e->MoyenneGenerale = 0;
}

// Frees what was there first, so it also serves to start again. When the rows' table is refused,
// the columns' table is not created either.
void ResultatsProfesseursCreer() {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e) return;
    ResultatsProfesseursLiberer();
    // A reference to the pointer, so that the creation fills e->Lignes itself.
    TTableStockage*& t = e->Lignes;
    if (!StockageCreerTable(t, 0, sizeof(TLigneResultatsProfesseurs), 2)) return;
    // Only the addresses and sizes of b's fields are used, to tell the indexes where their key
    // parts lie in the record.
    const TLigneResultatsProfesseurs& b = EnregistrementCourant<TLigneResultatsProfesseurs>(t);
    StockageDefinirIndex(t, kIndexProfesseursLibelle, 2, true);
    StockageDefinirPartieCle(t, kIndexProfesseursLibelle, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexProfesseursLibelle, 2, &b.Ressource, 4, ComparerCardinal);
    // Not unique, as many rows may share a key; equal keys are then ordered by label.
    StockageDefinirIndex(t, kIndexProfesseursTri, 2, false);
    StockageDefinirPartieCle(t, kIndexProfesseursTri, 1, &b.CleTri, 4, ComparerEntier);
    StockageDefinirPartieCle(t, kIndexProfesseursTri, 2, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
    GardeEtatTableauResultats colonnes(&e->Colonnes);
    TableauResultatsCreer();
}

// Takes its name and number from the current record, so the classes table must stand on the class,
// as ResultatsProfesseursConstruire sees to. AjouterLigneProfesseur asks the same of the teachers
// table.
bool AjouterLigneClasseProfesseur() {
    return AjouterLigneRP(ClasseCourante().Nom.Texte(), NumeroCourant(UniteClasses()));
}

bool AjouterLigneProfesseur() {
    return AjouterLigneRP(FormaterNomPrenomProfesseurCourant(false, true), NumeroCourant(UniteProfesseurs()));
}

// Needs the rows and columns in place. It computes every row, gathering its values by column on
// the way, then writes the column averages into the columns' table. It can be run again on the
// same rows.
void ResultatsProfesseursCalculer() {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e || !e->Lignes) return;
    GardeEtatTableauResultats garde(&e->Colonnes);
    GardeFiguresClasses figures;
    const ContexteCalcul k = ContexteCalculAffiche();
    const std::vector<TLigneTableauResultats> colonnes = ColonnesTableauResultats(kIndexColonnesAffichage);
    TTableStockage* t = e->Lignes;
    // The record numbers are gathered before anything is computed, so the loop below does not hang
    // on the table's cursor.
    std::vector<uint32_t> ordre;
    for (bool ok = StockageAllerAuPremier(t, kIndexProfesseursLibelle); ok; ok = StockageAllerAuSuivant(t, kIndexProfesseursLibelle))
        ordre.push_back(StockageNumeroRecordCourant(t));
    TListeNotes moyennes = ListeVideRP();
    std::vector<TListeNotes> parColonne(colonnes.size(), ListeVideRP());
    for (uint32_t n : ordre) {
        StockageAllerAuRecord(t, n);
        // The work is done on a copy; the row is made current again before the copy is written
        // back, whatever the calculations did to the cursor.
        TLigneResultatsProfesseurs l = LigneCouranteRP();
        TListeNotes& valeurs = e->MoyennesColonnes[n - 1];
        // Emptied so that a second run replaces the values instead of adding to them.
        ListeNotesVider(valeurs);
        if (e->UnProfesseur) CalculerLigneClasseRP(l, valeurs, colonnes, k, e->Professeur);
        else CalculerLigneProfesseurRP(l, valeurs, colonnes, k);
        StockageAllerAuRecord(t, n);
        LigneCouranteRP() = l;
        StockageModifierRecord(t);
        AjouterNoteRP(moyennes, l.Moyenne);
        for (size_t i = 0; i < colonnes.size() && i < valeurs.Notes.size(); ++i) AjouterNoteRP(parColonne[i], valeurs.Notes[i]);
    }
    // The mean of the rows' averages, not of the columns': rows of 10 and 14 give 12.
    e->MoyenneGenerale = MoyenneSansReglesRP(moyennes);
    std::vector<uint32_t> numeros;
    // Read in the same index as colonnes above, so that numeros[i] is the record of the column
    // whose values are in parColonne[i].
    ColonnesTableauResultats(kIndexColonnesAffichage, &numeros);
    TTableStockage* c = e->Colonnes.Table;
    for (size_t i = 0; i < numeros.size(); ++i) {
        if (!StockageAllerAuRecord(c, numeros[i])) continue;
        EnregistrementCourant<TLigneTableauResultats>(c).MoyenneAnnee = MoyenneSansReglesRP(parColonne[i]);
        StockageModifierRecord(c);
    }
}

// Reads the averages, so it comes after ResultatsProfesseursCalculer. After a change of ColonneTri
// this call alone is enough. It goes by record number, so rewriting keys does not disturb the
// walk.
void ResultatsProfesseursCalculerClesTri() {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e || !e->Lignes) return;
    TTableStockage* t = e->Lignes;
    const uint32_t nombre = StockageNombreRecords(t);
    for (uint32_t n = 1; n <= nombre; ++n) {
        if (!StockageAllerAuRecord(t, n)) continue;
        TLigneResultatsProfesseurs& l = LigneCouranteRP();
        // Sorts by the place in the full name index, not by the label, which may have been cut.
        if (e->ColonneTri == kTriProfesseursNoms)
            l.CleTri = int32_t(PositionDansIndex(e->UnProfesseur ? UniteClasses() : UniteProfesseurs(), l.Ressource, kIndexNomsRP));
        else if (e->ColonneTri == kTriProfesseursMoyenne)
            // non-numeric averages after every number, as on the classes' and groups' tables
            l.CleTri = NoteCleTriDecroissante(l.Moyenne);
        else {
            // ColonneTri 2 is the first subject column, so 4 reads slot 2. A column beyond the
            // row's values counts as absent and sends the row to the end.
            const TListeNotes& v = e->MoyennesColonnes[n - 1];
            const uint32_t j = e->ColonneTri - kTriProfesseursPremiereColonne;
            l.CleTri = CleTriColonneRP(j < v.Notes.size() ? v.Notes[j] : kNoteSansValeurEncore);
        }
        StockageModifierRecord(t);
    }
}

// An empty list frees everything and returns to the initial teacher settings. Otherwise the order
// of the steps matters, since each reads what the one before left in the state.
void ResultatsProfesseursConstruire(const std::vector<uint32_t>& professeurs, bool silencieux) {
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e) return;
    if (professeurs.empty()) {
        ResultatsProfesseursLiberer();
        e->UnProfesseur = true;
        e->Professeur = 0;
        return;
    }
    // Set before the columns are filled. One teacher gives columns by subject, two or more give
    // them by subject and level.
    e->Colonnes.PlusieursRessources = true;
    e->Colonnes.ParNiveau = professeurs.size() > 1;
    ResultatsProfesseursCreer();
    {
        GardeEtatTableauResultats colonnes(&e->Colonnes);
        TableauResultatsRemplir(kColonnesProfesseursResultats, professeurs, true, silencieux);
    }
    // The calculation and the sort keys both choose between classes and teachers by this flag, so
    // it is set before either runs.
    e->UnProfesseur = professeurs.size() == 1;
    e->Professeur = e->UnProfesseur ? professeurs.front() : 0;
    if (e->UnProfesseur) {
        std::set<uint32_t> classes;
        // Walking the teacher's services moves their cursor, which is put back before the class
        // rows are added.
        TPositionSauvee services(UniteServices().Table());
        ProfesseurParcourirServices(e->Professeur, RappelClasseDuServiceRP, &classes);
        services.Restaurer();
        for (uint32_t classe : classes) SurEnregistrement(UniteClasses(), classe, [] { AjouterLigneClasseProfesseur(); });
    } else {
        // A teacher given twice gets one row, the second being refused by index 1.
        for (uint32_t p : professeurs) SurEnregistrement(UniteProfesseurs(), p, [] { AjouterLigneProfesseur(); });
    }
    if (silencieux) ResultatsProfesseursCalculer();
    else ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ResultatsProfesseursCalculer(); });
    ResultatsProfesseursCalculerClesTri();
}

// Reads the row the table's cursor stands on, in the state given and not in the current one. Empty
// without a table, without a current row, for column 0 or for a column past the row's values.
std::string MoyenneColonneProfesseurEnTexte(uint32_t colonne, const TEtatResultatsProfesseurs& etat) {
    if (!etat.Lignes || colonne == 0) return {};
    const uint32_t n = StockageNumeroRecordCourant(etat.Lignes);
    if (n == 0 || n > etat.MoyennesColonnes.size()) return {};
    const TListeNotes& v = etat.MoyennesColonnes[n - 1];
    return colonne <= v.Notes.size() ? NoteDuTableauEnTexte(v.Notes[colonne - 1]) : std::string();
}

// Returns copies and puts the cursor back. AjouterLigneRP gave every row its slot, so the averages
// are read without a test.
std::vector<LigneProfesseursLue> LignesResultatsProfesseurs(uint32_t index) {
    std::vector<LigneProfesseursLue> lignes;
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e || !e->Lignes) return lignes;
    TTableStockage* t = e->Lignes;
    TPositionSauvee position(t);
    for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index))
        lignes.push_back({LigneCouranteRP(), e->MoyennesColonnes[StockageNumeroRecordCourant(t) - 1]});
    return lignes;
}

namespace {
bool RappelProfesseurExtraitRP(void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteProfesseurs()));
    return false;
}
} // namespace

TableauResultatsProfesseursLu LireTableauResultatsProfesseurs() {
    TableauResultatsProfesseursLu t;
    TEtatResultatsProfesseurs* e = EtatResultatsProfesseursCourant;
    if (!e || !e->Lignes) return t;
    // A name is given only when the rows are one teacher's classes.
    if (e->UnProfesseur && e->Professeur) t.Professeur = FormaterNomProfesseur(e->Professeur, true, 3);
    {
        GardeEtatTableauResultats colonnes(&e->Colonnes);
        TTableStockage* niveaux = UniteNiveaux().Table();
        for (const TLigneTableauResultats& col : ColonnesTableauResultats(kIndexColonnesAffichage)) {
            ColonneResultatsProfesseursLue c;
            // Starts with the column's default colour, which stays when the subject's record is
            // not reached.
            TypeChaineEtCouleur nom{{}, c.Couleur};
            SurEnregistrement(UniteMetaMatieres(), col.MetaMatiere, [&] { MetaMatiereDonnerNomEtCouleur(nom); });
            c.Matiere = nom.Chaine.substr(0, 50);
            c.Couleur = nom.Couleur;
            const uint32_t niveau = col.OrdreNiveau && niveaux ? StockageRecordALaPosition(niveaux, col.OrdreNiveau, kIndexNomsRP) : 0;
            c.AvecNiveau = niveau != 0;
            if (niveau) c.Niveau = LibelleNiveau(niveau);
            c.Moyenne = col.MoyenneAnnee;
            t.Colonnes.push_back(std::move(c));
        }
    }
    for (const LigneProfesseursLue& l : LignesResultatsProfesseurs(kIndexProfesseursTri)) {
        RangResultatsProfesseursLu r;
        r.Nom = l.Ligne.Libelle.Texte();
        r.Moyenne = l.Ligne.Moyenne;
        // The smaller of the two counts, so that the copy cannot run past the end of Notes.
        const size_t n = std::min<size_t>(l.MoyennesColonnes.Nombre, l.MoyennesColonnes.Notes.size());
        r.Valeurs.assign(l.MoyennesColonnes.Notes.begin(), l.MoyennesColonnes.Notes.begin() + std::ptrdiff_t(n));
        t.Rangs.push_back(std::move(r));
    }
    return t;
}

// The new state has ColonneTri 0, hence rows in name order. The result is read out before the
// guard frees the tables.
TableauResultatsProfesseursLu CalculerTableauResultatsProfesseurs(const std::vector<uint32_t>& professeurs) {
    TPositionSauvee classes(UniteClasses().Table()), profs(UniteProfesseurs().Table()), services(UniteServices().Table());
    TEtatResultatsProfesseurs etat;
    // Declared after etat, so it is destroyed first: the tables are freed while the pointer still
    // leads to etat, then both earlier pointers come back. Its members take those pointers before
    // they are changed below.
    struct Garde {
        TEtatResultatsProfesseurs* avant = EtatResultatsProfesseursCourant;
        TEtatTableauResultats* colonnes = EtatTableauResultatsCourant;
        ~Garde() {
            ResultatsProfesseursLiberer();
            EtatResultatsProfesseursCourant = avant;
            EtatTableauResultatsCourant = colonnes;
        }
    } garde;
    EtatResultatsProfesseursCourant = &etat;
    ResultatsProfesseursConstruire(professeurs, true);
    return LireTableauResultatsProfesseurs();
}

// Works on its own copy of the list. Places in the index are compared rather than names, and equal
// places keep the order given.
std::vector<uint32_t> ProfesseursDansLOrdreDesNoms(std::vector<uint32_t> professeurs) {
    std::stable_sort(professeurs.begin(), professeurs.end(), [](uint32_t a, uint32_t b) {
        return PositionDansIndex(UniteProfesseurs(), a, kIndexNomsRP) < PositionDansIndex(UniteProfesseurs(), b, kIndexNomsRP);
    });
    return professeurs;
}

std::vector<uint32_t> ProfesseursExtraitsDansLOrdre() {
    std::vector<uint32_t> v;
    // The callback reads the current teacher, so the walk moves this cursor; it is put back at the
    // end.
    TPositionSauvee position(UniteProfesseurs().Table());
    ProfesseursParcourirExtraits(RappelProfesseurExtraitRP, &v);
    return v;
}

std::vector<uint32_t> TousProfesseursDansLOrdreDesNoms() {
    std::vector<uint32_t> v;
    TTableStockage* t = UniteProfesseurs().Table();
    if (!t) return v;
    // position 1, the default teacher's empty name, is never printed
    const uint32_t n = StockageNombreRecords(t);
    // With 5 records, positions 2 to 5 are read, giving at most four teachers; a position without
    // record is passed over.
    for (uint32_t p = 2; p <= n; ++p)
        if (const uint32_t numero = StockageRecordALaPosition(t, p, kIndexNomsRP)) v.push_back(numero);
    return v;
}

} // namespace tvl
