/*
 * Runs two modal choices of pupils, listed under their class headers, in the one shared selection
 * window. Both entry functions check that the window is free, prepare it, rebuild its columns and
 * execute it; the cells and ElevesChoisis then read the lines through the cursor of
 * TableSelection. In the options list, a sort writes two text keys into the pupil lines and then
 * selects the same pupils again. The sort columns and the set of kept pupils are globals, so
 * InitialiserEntreesSelectionEleves has to run before the first opening and
 * FinaliserEntreesSelectionEleves after the last.
 */
#include "dialogs/EntreesSelectionEleves.h"

#include <algorithm>

#include "controls/VCLEdit.h"
#include "controls/VclDessin.h"
#include "dialogs/FicheSelection.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"

namespace tvl {

namespace {

using vcl::TRect;
constexpr uint32_t kFormatEntreesSelectionEleves = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatTitreEntreesSelectionEleves = vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr size_t kLongueurNomTri = 40;

// Les deux colonnes de tri de la liste aux options, gardées tant que le programme tourne.
std::string gColonnesTri[2];
// Les élèves choisis pendant le tri de la liste aux options.
LongSet gEleves{};

TFicheSelection* F_EntreesSelectionEleves() { return FicheSelectionUnique(); }
TVyxSortedStringList* L_EntreesSelectionEleves() { return F_EntreesSelectionEleves()->ListeSelection; }

// Turns a grid row into a line position counted from 1 and moves the selection cursor there.
// Without a title row, row 0 gives 0 - 0 + 1 = 1; with one fixed row, row 1 gives 1 - 1 + 1 = 1.
bool AllerALigneEntreesSelectionEleves(TVyxCustomList* liste, int row) { return AllerALigneSelection(row - liste->FixedRows() + 1); }

// Les matières (réelles) des options de l'élève des rangs donnés, dans l'ordre des rangs.
std::vector<uint32_t> MatieresOptions(uint32_t eleve, int premier, int dernier) {
    std::vector<uint32_t> v;
    TTableStockage* relations = UniteRelationsMatiereEleve().Table();
    TTableStockage* matieres = UniteMatieres().Table();
    if (!relations || !matieres) return v;
    // Both cursors come back to their place on return, so drawing a cell or building a key does
    // not move these tables under the caller.
    TPositionSauvee g1(relations);
    TPositionSauvee g2(matieres);
    for (int rang = premier; rang <= dernier; ++rang) {
        // A rank without a relation is skipped and leaves no gap, so the result can be shorter
        // than the range and an index in it is not a rank.
        if (!RelationsMatiereEleveTrouverParRang(rang, eleve)) continue;
        const uint32_t m = RelationMatiereEleveCourante().Matiere;
        if (m && StockageAllerAuRecord(matieres, m) && EnregistrementCourant<Matiere>(matieres).Ident != 1) v.push_back(m);
    }
    return v;
}

std::string TexteMatieres(const std::vector<uint32_t>& matieres, bool libelle) {
    std::string t;
    TTableStockage* table = UniteMatieres().Table();
    if (!table) return t;
    TPositionSauvee g(table);
    for (uint32_t m : matieres) {
        if (!StockageAllerAuRecord(table, m)) continue;
        const Matiere& x = EnregistrementCourant<Matiere>(table);
        // The separator is added only once there is text before it, so a subject whose record is
        // not found leaves no stray comma.
        if (!t.empty()) t += ", ";
        t += libelle ? x.Libelle.Texte() : x.Code.Texte();
    }
    return t;
}

uint32_t EleveCourantNumero() { return StockageNumeroRecordCourant(UniteEleves().Table()); }

// Ce qu'une cellule d'élève écrit : le nom, le prénom, puis les options selon la liste.
using TexteCellule = std::string (*)(int col);

std::string TexteEleveSimple(int col) {
    switch (col) {
        case 0: return EleveCourant().Nom.Texte();
        case 1: return EleveCourant().Prenom.Texte();
        default: return TexteOptionsEleve();
    }
}

std::string TexteEleveOptions(int col) {
    switch (col) {
        case 0: return EleveCourant().Nom.Texte();
        case 1: return EleveCourant().Prenom.Texte();
        // Columns 2, 3 and 4 show ranks 1, 2 and 3, hence col - 1; the last column passes 4, which
        // TexteOptionEleve widens to all the remaining ranks.
        case 2: case 3: case 4: return TexteOptionEleve(col - 1);
        default: return TexteOptionEleve(4);
    }
}

// La cellule d'élève : sur fond blanc, en noir hors sélection ; l'en-tête de classe en blanc sur gris
// (sur bleu pour une classe qui tient des élèves du groupe), son nom dans la première colonne.
TDessinColonne CelluleEleve(TexteCellule texte, bool elargirEntetes) {
    return [texte, elargirEntetes](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState etat) {
        auto& c = liste->Canvas();
        const bool choisie = etat & gdSelected;
        c.Font.SetStyle(0);
        if (!AllerALigneEntreesSelectionEleves(liste, row)) {
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            return;
        }
        const LigneSelection l = LigneSel();
        if (l.Rattachee) {
            c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
            c.FillRect(r);
            c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
            TTableStockage* t = UniteEleves().Table();
            if (!t) return;
            TPositionSauvee g(t);
            // The text function reads the current pupil, so it is called only once the cursor has
            // reached the line's element; without that record the cell keeps its background and no
            // text.
            if (StockageAllerAuRecord(t, l.Element)) DessinerTexteCellule(c, r, 5, 0, texte(col), kFormatEntreesSelectionEleves);
            return;
        }
        c.Brush.Color = l.GenreLigne != 13 && l.ClasseDuGroupe ? vcl::clBlue : vcl::clGray;
        TRect fond = r;
        // Only the options list asks for this, and it also draws vertical grid lines: one pixel
        // more on each side lets the header band cover them. A cell from 200 to 260 is filled from
        // 199 to 261.
        if (elargirEntetes && col > 0) {
            fond.Left -= 1;
            fond.Right += 1;
        }
        c.FillRect(fond);
        c.Font.SetColor(vcl::clWhite);
        if (col != 0) return;
        std::string nom;
        LireNomClasse(l.Element, nom);
        DessinerTexteCellule(c, r, 2, 0, nom, kFormatEntreesSelectionEleves);
    };
}

void TitreOptions(TVyxCustomList* liste, int col, int, TRect& r, TListVyxDrawState) {
    static const char* const cles[] = {"EcnSelectionNom", "EcnSelectionPrenom", "EcnSelectionOption1",
                                       "EcnSelectionOption2", "EcnSelectionOption3", "EcnSelectionAutres"};
    auto& c = liste->Canvas();
    c.Brush.Color = vcl::clBtnFace;
    c.FillRect(r);
    c.Font.SetStyle(0);
    // gravé quand la liste est désactivée
    c.Font.SetColor(liste->isEnabled() ? vcl::clBlack : vcl::clGray);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle(cles[std::clamp(col, 0, 5)]), kFormatTitreEntreesSelectionEleves);
}

void ColonneEleve(const std::string& nom, int largeur, TDessinColonne cellule, TDessinColonne titre = nullptr) {
    L_EntreesSelectionEleves()->AjouterColonne(nom, largeur, std::move(titre), nullptr, std::move(cellule), ValiderSelectionDepuisListe, "");
}

// La clé de tri d'un élève pour une colonne de la liste aux options.
std::string LireCleTriEleve(const std::string& colonne) {
    // Columns count from 1 and the options start at column 3, so column 4 reads rank 4 - 2 = 2.
    // The key takes the full label although the cell shows the code; a number outside 1 to 6 gives
    // an empty key.
    const int n = L_EntreesSelectionEleves()->LireNumeroColonne(colonne);
    std::string cle;
    if (n == 1) cle = EleveCourant().Nom.Texte();
    else if (n == 2) cle = EleveCourant().Prenom.Texte();
    else if (n >= 3 && n <= 6) {
        const auto m = MatieresOptions(EleveCourantNumero(), n - 2, n - 2);
        cle = TexteMatieres(m, true);
    }
    return cle.substr(0, kLongueurNomTri);
}

// Les élèves des lignes d'élèves choisies de la liste aux options.
void CollecterElevesSelectionnes() {
    // Pupils are kept by number, since a sort changes the positions of their lines. The set is
    // rebuilt from nothing, so a pupil deselected since the last sort does not come back.
    LongSetVider(gEleves);
    for (int i = 1; i <= L_EntreesSelectionEleves()->NombreLignesSelectionnees(); ++i)
        if (AllerALigneSelection(L_EntreesSelectionEleves()->LigneSelectionnee(i)) && LigneSel().GenreLigne == 18 && LigneSel().Rattachee)
            LongSetAjouter(LigneSel().Element, gEleves);
}

// Les lignes montrées des élèves retenus, choisies à nouveau à leur nouvelle place.
void ReselectionnerEleves() {
    L_EntreesSelectionEleves()->ViderSelection();
    int p = 0;
    uint32_t position = 0;
    for (bool ok = StockageAllerAuPremier(TableSelection, kIndexSelectionAffichage); ok;
         ok = StockageAllerAuSuivant(TableSelection, kIndexSelectionAffichage)) {
        // The position counts class headers too, because SelectionnerLigne takes a place among all
        // the lines. The walk stops at the first line not shown, which relies on the display index
        // putting those lines last.
        ++p;
        if (!LigneSel().Affichee) break;
        if (LigneSel().GenreLigne == 18 && LongSetChercher(LigneSel().Element, gEleves, position)) L_EntreesSelectionEleves()->SelectionnerLigne(p);
    }
    L_EntreesSelectionEleves()->MontrerSelection();
}

// La liste rendue sans titre ni tri, pour l'appel suivant.
void RetirerEnteteTri() {
    // The simple list uses the same grid and sets neither fixed rows nor sort levels itself;
    // without this reset it would open with the title row and the sort handler of the options
    // list.
    L_EntreesSelectionEleves()->Liste->SetFixedRows(0);
    L_EntreesSelectionEleves()->SurTrierColonnes = nullptr;
    L_EntreesSelectionEleves()->SetNombreTris(0);
}

} // namespace

std::string TexteOptionsEleve() { return TexteMatieres(MatieresOptions(EleveCourantNumero(), 1, kRangsOptions), false); }

std::string TexteOptionEleve(int rang) {
    // Ranks 1 to 3 give a range of one rank, such as 2 to 2; any other value, 0 included, gives 4
    // to kRangsOptions.
    const bool seul = rang >= 1 && rang <= 3;
    return TexteMatieres(MatieresOptions(EleveCourantNumero(), seul ? rang : 4, seul ? rang : kRangsOptions), false);
}

const std::string& ColonneTriElevesSelection(int niveau) { return gColonnesTri[niveau == 2 ? 1 : 0]; }

std::vector<uint32_t> ElevesChoisis() {
    std::vector<uint32_t> v;
    if (!FicheSelection || !TableSelection) return v;
    // Class headers, lines without an element and pupils already taken are passed over: lines
    // holding pupils 12, 7 and 12 give 12, 7. The call leaves the selection cursor on the last
    // line it read.
    for (int i = 1; i <= L_EntreesSelectionEleves()->NombreLignesSelectionnees(); ++i)
        if (AllerALigneSelection(L_EntreesSelectionEleves()->LigneSelectionnee(i)) && LigneSel().Rattachee && LigneSel().Element &&
            std::find(v.begin(), v.end(), LigneSel().Element) == v.end())
            v.push_back(LigneSel().Element);
    return v;
}

bool SelectionnerEleves(QWidget* ancre, bool avecOptions) {
    if (avecOptions) return SelectionnerElevesAvecOptions(ancre);
    // This test comes before anything else touches the window, because Preparer and
    // SupprimerColonnes would undo a choice still in progress.
    if (!SelectionLibre()) return false;
    F_EntreesSelectionEleves()->Hide();
    F_EntreesSelectionEleves()->SetCaption(TraduireCle("TvlConstElevesMaj"));
    F_EntreesSelectionEleves()->Preparer(16, nullptr, false, false);
    L_EntreesSelectionEleves()->SupprimerColonnes();
    const TDessinColonne cellule = CelluleEleve(TexteEleveSimple, false);
    ColonneEleve("1", 100, cellule);
    ColonneEleve("2", 120, cellule);
    ColonneEleve("3", 300, cellule);
    L_EntreesSelectionEleves()->Liste->SetVyxOptions(AvecMultiSelec | AvecModification);
    L_EntreesSelectionEleves()->Liste->SetOptions(goHorzLine | goRangeSelect | goThumbTracking);
    return F_EntreesSelectionEleves()->Executer(CompterLignesAffichees(), false, false) == vcl::mrOk;
}

bool SelectionnerElevesAvecOptions(QWidget*) {
    if (!SelectionLibre()) return false;
    LongSetVider(gEleves);
    F_EntreesSelectionEleves()->Hide();
    F_EntreesSelectionEleves()->SetCaption(TraduireCle("TvlConstElevesMaj"));
    F_EntreesSelectionEleves()->Preparer(18, nullptr, false, false);
    L_EntreesSelectionEleves()->SupprimerColonnes();
    const TDessinColonne cellule = CelluleEleve(TexteEleveOptions, true);
    ColonneEleve("Nom", 100, cellule, TitreOptions);
    ColonneEleve("Prenom", 100, cellule, TitreOptions);
    ColonneEleve("Option1", 60, cellule, TitreOptions);
    ColonneEleve("Option2", 60, cellule, TitreOptions);
    ColonneEleve("Option3", 60, cellule, TitreOptions);
    ColonneEleve("Autres", 100, cellule, TitreOptions);
    L_EntreesSelectionEleves()->Liste->SetVyxOptions(AvecMultiSelec | AvecModification);
    L_EntreesSelectionEleves()->Liste->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking);
    L_EntreesSelectionEleves()->Liste->SetFixedRows(1);
    L_EntreesSelectionEleves()->SetNombreTris(2);
    // Empty names mean that no sort has been kept since initialisation: the first two columns, Nom
    // then Prenom, serve as defaults. Later openings find what TrierElevesSelection stored.
    if (gColonnesTri[0].empty()) gColonnesTri[0] = L_EntreesSelectionEleves()->LireNomColonne(1);
    if (gColonnesTri[1].empty()) gColonnesTri[1] = L_EntreesSelectionEleves()->LireNomColonne(2);
    const std::string premiere = gColonnesTri[0], seconde = gColonnesTri[1];
    L_EntreesSelectionEleves()->DefinirColonneTri(1, premiere);
    L_EntreesSelectionEleves()->DefinirColonneTri(2, seconde);
    L_EntreesSelectionEleves()->DefinirLibelleTri(1, TraduireCle("TvlConstTri1"));
    L_EntreesSelectionEleves()->DefinirLibelleTri(2, TraduireCle("TvlConstTri2"));
    // The handler is set after both sort levels, so that no sort can run on half-defined columns
    // and store them in gColonnesTri.
    L_EntreesSelectionEleves()->SurTrierColonnes = [](vcl::TObject*, TypeTrisChanges) { TrierElevesSelection(); };
    // Ouverte depuis une saisie en place, la liste de la fenêtre doit pourtant répondre aux clics :
    // la saisie en cours est baissée le temps du choix, puis remise comme elle était.
    const bool saisie = EditionModaleEnCours;
    EditionModaleEnCours = false;
    // Called directly before the window is shown, so that the lines already carry their keys at
    // the first display.
    TrierElevesSelection();
    const bool valide = F_EntreesSelectionEleves()->Executer(CompterLignesAffichees(), false, false) == vcl::mrOk;
    // This clean-up runs on validation and on cancellation alike. ElevesChoisis reads the selected
    // lines and not this set, so emptying it loses nothing of the answer.
    LongSetVider(gEleves);
    RetirerEnteteTri();
    EditionModaleEnCours = saisie;
    return valide;
}

void TrierElevesSelection() {
    if (!TableSelection) return;
    for (int n = 1; n <= 2; ++n) {
        // A level for which the list names no column keeps the column remembered before.
        const std::string c = L_EntreesSelectionEleves()->LireColonneTri(n);
        if (!c.empty()) gColonnesTri[n - 1] = c.substr(0, kLongueurNomTri);
    }
    CollecterElevesSelectionnes();
    // The record numbers are gathered first and the keys written afterwards, so the walk through
    // the table is over before any line is modified.
    std::vector<uint32_t> lignes;
    for (bool ok = StockageAllerAuPremier(TableSelection, 0); ok; ok = StockageAllerAuSuivant(TableSelection, 0))
        if (LigneSel().GenreLigne == 18 && LigneSel().Rattachee) lignes.push_back(StockageNumeroRecordCourant(TableSelection));
    if (TTableStockage* eleves = UniteEleves().Table()) {
        TPositionSauvee g(eleves);
        for (uint32_t n : lignes) {
            // Both cursors must be in place: LireCleTriEleve reads the current pupil, and the keys
            // go into the current selection line. If either record is not found, the line keeps
            // its old keys.
            if (!StockageAllerAuRecord(TableSelection, n) || !StockageAllerAuRecord(eleves, LigneSel().Element)) continue;
            LigneSel().Texte1.Affecter(LireCleTriEleve(gColonnesTri[0]));
            LigneSel().Texte2.Affecter(LireCleTriEleve(gColonnesTri[1]));
            StockageModifierRecord(TableSelection);
        }
    }
    ReselectionnerEleves();
    L_EntreesSelectionEleves()->Invalidate();
}

void InitialiserEntreesSelectionEleves() {
    LongSetInitialiser(gEleves);
    gColonnesTri[0].clear();
    gColonnesTri[1].clear();
}

void FinaliserEntreesSelectionEleves() { LongSetLiberer(gEleves); }

} // namespace tvl
