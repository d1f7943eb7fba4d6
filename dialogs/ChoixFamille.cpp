/*
 * Assigns teachers, classes or pupils to sub-families through a modal grid with one column per
 * family, and supplies the label and title of the family column. The dialog reads the families,
 * the selection and the current element through FamillesChoixFamille and VueChoixFamille, which
 * must be filled before it is built. It turns existing relations into marks, lets clicks change
 * only the marks, and writes relations when the user validates. The functions ending in DeLaBase
 * and VueRessource do the same reading and deleting directly on the tables and resource views.
 * FamillesAffichees keeps the displayed family of each genre as a 1-based rank, where 0 means
 * none.
 */
#include "dialogs/ChoixFamille.h"

#include <QStyle>
#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

using namespace vcl;

FamillesPourChoixFamille FamillesChoixFamille;
VuePourChoixFamille VueChoixFamille;
std::array<int32_t, 6> FamillesAffichees{};
// The last dialog built. It stays allocated after closing, until the next call to ChoisirFamilles.
TFicheListeChoixFamille* FicheListeChoixFamille = nullptr;

namespace {

constexpr int kHauteurLigneChoixFamille = 19, kLargeurColonne = 170, kLigneGrille = 1;
constexpr int kGauche = 1, kHaut = 5, kLargeurBouton = 80, kHauteurBouton = 30;

std::vector<uint32_t> FamillesDuGenre(uint8_t genre) { return FamillesChoixFamille.Familles(genre); }
std::vector<uint32_t> SousFamillesDe(uint32_t famille) { return FamillesChoixFamille.SousFamilles(famille); }
uint32_t Relation(uint32_t famille, uint32_t element, uint32_t& sousFamille) {
    // Cleared first because a lookup such as ChercherRelationDeLaBase leaves the output alone when
    // no relation exists; callers can then rely on 0.
    sousFamille = 0;
    return FamillesChoixFamille.ChercherRelationFamille(famille, element, sousFamille);
}
uint8_t VueCourante() { return VueChoixFamille.GenreVue(); }

// La famille montrée pour le genre, quand son rang nomme encore une famille.
uint32_t FamilleAffichee(uint8_t genre) {
    // Only reads the rank: a genre out of range or a rank past the end of the list gives 0, and
    // the stored value is not corrected here.
    const int32_t rang = genre < FamillesAffichees.size() ? FamillesAffichees[genre] : 0;
    const std::vector<uint32_t> familles = FamillesDuGenre(genre);
    return rang >= 1 && size_t(rang) <= familles.size() ? familles[size_t(rang - 1)] : 0;
}

} // namespace

namespace {
uint32_t CourantChoixFamille(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
} // namespace

std::vector<uint32_t> FamillesDeLaBase(uint8_t genre) {
    std::vector<uint32_t> v;
    // The walk below moves the current record of the families, so the position object must live
    // until the function ends.
    TPositionSauvee p(UniteFamilles().Table());
    for (uint32_t r = 1; r <= CompterFamilles(genre); ++r)
        if (FamilleAllerAuRang(r, genre)) v.push_back(CourantChoixFamille(UniteFamilles()));
    return v;
}

std::vector<uint32_t> SousFamillesDeLaBase(uint32_t famille) {
    std::vector<uint32_t> v;
    TPositionSauvee p(UniteSousFamilles().Table());
    // The walker takes a plain function and a void pointer, so the lambda captures nothing and the
    // vector travels through that pointer.
    FamilleParcourirSousFamilles(
        famille,
        [](void* d) {
            static_cast<std::vector<uint32_t>*>(d)->push_back(CourantChoixFamille(UniteSousFamilles()));
            return false;
        },
        &v);
    return v;
}

// Returns the record number of the relation, or 0 when there is none. The sub-family must be read
// while the relation found is still the current record.
uint32_t ChercherRelationDeLaBase(uint32_t famille, uint32_t element, uint32_t& sousFamille) {
    if (!RelationFamilleTrouver(famille, element)) return 0;
    sousFamille = RelationFamilleCourante().SousFamille;
    return CourantChoixFamille(UniteRelationsFamille());
}

// Each record has to be made current first, since RelationFamilleSupprimer takes no argument. A
// number that can no longer be reached is skipped.
void SupprimerRelationsDeLaBase(const std::vector<uint32_t>& relations) {
    for (uint32_t n : relations)
        if (StockageAllerAuRecord(UniteRelationsFamille().Table(), n)) RelationFamilleSupprimer();
}

// Les vues des élèves et des professeurs donnent chacune leur sélection et leur enregistrement courant.
uint8_t GenreVueRessourceCourante() { return uint8_t(VueRessourceCourante); }

// La vue des classes range des classes : ni ses élèves ni l'élève courant.
std::vector<uint32_t> SelectionVueRessourceCourante() {
    // Teachers and classes have their own selection; any other view falls back to that of the
    // pupils.
    const int vue = VueRessourceCourante;
    return SelectionRessources[vue == kVueRessourceProfesseurs || vue == kVueRessourceClasses ? vue : kVueRessourceEleves]
        .OrdreSelection();
}

uint32_t ElementCourantVueRessource(uint8_t vue) {
    if (vue == kVueRessourceProfesseurs) return CourantChoixFamille(UniteProfesseurs());
    return vue == kVueRessourceClasses ? CourantChoixFamille(UniteClasses()) : CourantChoixFamille(UniteEleves());
}

std::string NomElementCourantVueRessource(uint8_t vue) {
    if (vue == kVueRessourceProfesseurs) return FormaterNomPrenomProfesseurCourant(false, true);
    if (vue == kVueRessourceClasses) {
        std::string nom;
        LireNomClasseCourante(nom);
        return nom;
    }
    std::string nom;
    LireNomPrenomEleveCourant(nom);
    return nom;
}

void InitialiserFamillesAffichees() { FamillesAffichees.fill(0); }

// Maps views 2, 3 and 5 to family genres 1, 2 and 3. Any other view gives 0, which the dialog
// treats as having no title and no message of its own.
uint8_t GenreFamilleDeVue(uint8_t vue) { return vue == 2 ? 1 : vue == 3 ? 2 : vue == 5 ? 3 : 0; }

uint32_t ElementCourantDeVue(uint8_t vue) {
    if (vue != 2 && vue != 3 && vue != 5) return 0;
    return VueChoixFamille.ElementCourant(vue);
}

// A zero argument is refused at once, so "no sub-family" can never count as a match.
bool EstDansSousFamille(uint32_t famille, uint32_t sousFamille, uint32_t element) {
    if (!famille || !sousFamille || !element) return false;
    uint32_t trouvee = 0;
    return Relation(famille, element, trouvee) != 0 && trouvee == sousFamille;
}

// Succeeds only if every element has a relation in this family and all share one sub-family.
// Sub-families 7, 7, 7 give 7; 7, 7, 9 fail, and so does one element without a relation. An empty
// list fails too.
bool SousFamilleCommune(uint32_t famille, const std::vector<uint32_t>& elements, uint32_t& sousFamille) {
    sousFamille = 0;
    for (uint32_t e : elements) {
        uint32_t s = 0;
        // Failure resets the output, so that the value taken from earlier elements does not leak
        // out. FormShow depends on this, as it ignores the returned boolean.
        if (Relation(famille, e, s) == 0 || s == 0) return sousFamille = 0, false;
        if (sousFamille != 0 && s != sousFamille) return sousFamille = 0, false;
        sousFamille = s;
    }
    return sousFamille != 0;
}

bool SelectionDansSousFamille(uint32_t famille, uint32_t sousFamille, const std::vector<uint32_t>& elements) {
    return std::any_of(elements.begin(), elements.end(),
                       [&](uint32_t e) { return EstDansSousFamille(famille, sousFamille, e); });
}

// Builds the controls, takes the selection once and ends by filling the grid. Title, marks and
// writing therefore all work on the same set of elements, even if the view changes its selection
// later.
TFicheListeChoixFamille::TFicheListeChoixFamille(QWidget* owner) : TForm(owner) {
    SetName("FicheListeChoixFamille");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    TFont police;
    police.SetName("Arial");
    police.SetHeight(-13);
    SetFont(police);

    ListeChoixFamille = vcl::Child<TVyxDrawList>(this, "ListeChoixFamille");
    ListeChoixFamille->SetBorderStyle(TBorderStyle::bsNone);
    ListeChoixFamille->SetFixedCols(0);
    ListeChoixFamille->SetFixedRows(1);
    ListeChoixFamille->Editable = false;
    ListeChoixFamille->OnDrawCell = [this](TObject*, int col, int row, TRect& r, TListVyxDrawState) { Dessiner(col, row, r); };
    ListeChoixFamille->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int x, int y) { ListeChoixFamilleMouseUp(x, y); };

    TFont gras = police;
    gras.SetStyle(fsBold);
    BtnAnnuler = vcl::Child<TVyxSpeedButton>(this, "BtnAnnuler");
    BtnAnnuler->SetFont(gras);
    BtnAnnuler->ModalResult = mrCancel;
    BtnAnnuler->Cancel = true;
    BtnValider = vcl::Child<TVyxSpeedButton>(this, "BtnValider");
    BtnValider->SetFont(gras);
    // The relations are written before the modal result closes the dialog. BtnAnnuler only sets
    // its result, so the marks are dropped with nothing written.
    BtnValider->OnClick = [this](TObject*) {
        BtnValiderClick();
        SetModalResult(mrOk);
    };

    // FormCreate
    BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    const uint8_t vue = VueCourante();
    Elements = VueChoixFamille.Selection();
    // An empty selection counts as a single element: the current one of the view is used instead.
    const bool un = Elements.size() <= 1;
    const std::string nom = un ? VueChoixFamille.NomElementCourant(vue) : "";
    if (vue == 2) SetCaption(un ? TraduireCle("TvlConstProfesseur") + " : " + nom : TraduireCle("TvlConstProfesseurs"));
    else if (vue == 3) SetCaption(un ? TraduireCle("TvlConstClasse") + " : " + nom : TraduireCle("TvlConstClasses"));
    else if (vue == 5) SetCaption(un ? TraduireCle("EcnChoixFamilleEleve") + " : " + nom : TraduireCle("TvlConstElevesMaj"));
    // Must be set before FormShow, which loads the families of this genre.
    GenreFamille = GenreFamilleDeVue(vue);
    MultiSelection = !un;
    if (un) {
        ElementChoisi = ElementCourantDeVue(vue);
        // Replaces the selection even when it held one element, so that BtnValiderClick writes to
        // the element whose marks are shown.
        Elements = {ElementChoisi};
    }
    FormShow();
}

// Loads families and sub-families, computes the marks and then sizes the grid and the form.
// Familles, SousFamilles and Marques share the same column index and must be rebuilt together.
void TFicheListeChoixFamille::FormShow() {
    Familles = FamillesDuGenre(GenreFamille);
    SousFamilles.clear();
    NombreLignes = 0;
    for (uint32_t f : Familles) {
        SousFamilles.push_back(SousFamillesDe(f));
        NombreLignes = std::max(NombreLignes, int(SousFamilles.back().size()));
    }
    // Every column gets the height of the longest one: families with 3 and 5 sub-families both get
    // 5 marks. A click on a blank cell below a short column thus still has a valid entry.
    Marques.assign(Familles.size(), std::vector<uint8_t>(size_t(NombreLignes), 0));
    for (size_t i = 0; i < Familles.size(); ++i) {
        uint32_t commune = 0;
        // Mark 2 means all elements are in the sub-family, 1 means some are, 0 means none. With
        // two pupils in sub-family 10 and one in 11, both cells get 1; with all three in 10, it
        // gets 2 and 11 gets 0.
        if (MultiSelection) SousFamilleCommune(Familles[i], Elements, commune);
        for (size_t j = 0; j < SousFamilles[i].size(); ++j) {
            const uint32_t s = SousFamilles[i][j];
            if (!MultiSelection) Marques[i][j] = EstDansSousFamille(Familles[i], s, ElementChoisi) ? 2 : 0;
            else if (s == commune) Marques[i][j] = 2;
            else Marques[i][j] = SelectionDansSousFamille(Familles[i], s, Elements) ? 1 : 0;
        }
    }
    // La disposition : quatre colonnes et douze lignes au plus en vue.
    TVyxDrawList& l = *ListeChoixFamille;
    l.SetDefaultRowHeight(kHauteurLigneChoixFamille);
    l.SetDefaultColWidth(kLargeurColonne);
    // At least one column is kept when there are no families; Dessiner ignores it because it has
    // no matching entry in Familles.
    l.SetColCount(std::max(int(Familles.size()), 1));
    l.DefinirNombreLignes(NombreLignes, 0, 0);
    const int colonnes = std::min(int(Familles.size()), 4), lignes = std::min(NombreLignes, 12);
    const bool colonnesCachees = int(Familles.size()) > colonnes, lignesCachees = NombreLignes > lignes;
    // Each cell counts its grid line, and the height adds a row for the titles. Two families with
    // three rows give (170 + 1) * 2 + 1 = 343 wide and (19 + 1) * (3 + 1) + 1 = 81 high.
    int largeur = (kLargeurColonne + kLigneGrille) * std::max(colonnes, 1) + 1;
    int hauteur = (kHauteurLigneChoixFamille + kLigneGrille) * (lignes + 1) + 1;
    // A vertical bar takes width and a horizontal one takes height, so each adds its thickness to
    // the other dimension to avoid covering cells.
    if (lignesCachees) largeur += l.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (colonnesCachees) hauteur += l.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    l.SetScrollBars(lignesCachees && colonnesCachees ? TScrollStyle::ssBoth
                    : lignesCachees                  ? TScrollStyle::ssVertical
                    : colonnesCachees                ? TScrollStyle::ssHorizontal
                                                     : TScrollStyle::ssNone);
    l.SetBounds(kGauche, kHaut, largeur, hauteur);
    const int32_t rang = GenreFamille < FamillesAffichees.size() ? FamillesAffichees[GenreFamille] : 0;
    // Scrolls so that the displayed family is the last of the four visible columns: rank 6 is
    // column 5 counted from 0, so the first column becomes 2. Ranks up to 4 need no scrolling.
    l.EcrirePremiereColVisible(rang >= 5 ? rang - 4 : 0);
    const int largeurForme = kGauche + largeur + 2, hauteurForme = kHaut + hauteur + kHauteurBouton + 2;
    // The minimum width of 2 * 80 + 15 = 175 leaves room for both buttons beside a narrow grid; at
    // that width BtnAnnuler starts exactly at 0.
    SetBounds(Left(), Top(), std::max(largeurForme, 2 * kLargeurBouton + 15), hauteurForme);
    const int haut = kHaut + hauteur + 2;
    // Placed before BtnAnnuler, whose position is derived from this one.
    BtnValider->SetBounds(Width() - 10 - kLargeurBouton, haut, kLargeurBouton, kHauteurBouton);
    BtnAnnuler->SetBounds(BtnValider->Left() - 5 - kLargeurBouton, haut, kLargeurBouton, kHauteurBouton);
    BtnValider->Default = true;
}

void TFicheListeChoixFamille::Dessiner(int col, int row, TRect& r) {
    TCanvas& c = ListeChoixFamille->Canvas();
    if (col < 0 || size_t(col) >= Familles.size()) return;
    const uint32_t famille = Familles[size_t(col)];
    if (row == 0) {
        // The title of the family shown in the list column is highlighted, following the current
        // rank at each repaint.
        const bool montree = famille == FamilleAffichee(GenreFamille);
        c.Brush.Color = montree ? clHighlight : clBtnFace;
        c.FillRect(r);
        c.Font.SetStyle(fsBold);
        c.Font.SetColor(montree ? clHighlightText : clWindowText);
        c.TextOut(r.Left + 4, r.Top + 2, FamillesChoixFamille.LibelleFamille(famille));
        return;
    }
    c.Brush.Color = clWhite;
    c.FillRect(r);
    const size_t j = size_t(row - 1);
    // The cell has already been painted white, so rows below the end of a short column stay blank.
    if (j >= SousFamilles[size_t(col)].size()) return;
    const uint32_t s = SousFamilles[size_t(col)][j];
    c.Font.SetStyle({});
    c.Font.SetColor(clWindowText);
    c.TextOut(r.Left + 20, r.Top + 2, FamillesChoixFamille.LibelleSousFamille(s));
    const uint8_t marque = Marques[size_t(col)][j];
    if (marque == 0) return;
    // Les deux images des marques : une coche pleine (2), un carré gris (1).
    c.Pen.Color = marque == 2 ? clBlack : clGray;
    c.Brush.Color = marque == 2 ? clBlack : clSilver;
    if (marque == 2) {
        c.Polygon({{r.Left + 4, r.Top + 9}, {r.Left + 8, r.Top + 14}, {r.Left + 15, r.Top + 4}, {r.Left + 8, r.Top + 11}});
    } else {
        c.FillRect(TRect{r.Left + 5, r.Top + 5, r.Left + 14, r.Top + 14});
    }
}

// Changes marks only; no relation is touched until validation. Row 0 holds the titles, so grid row
// 1 corresponds to mark 0.
void TFicheListeChoixFamille::ListeChoixFamilleMouseUp(int x, int y) {
    const TListCoord cellule = ListeChoixFamille->CelluleSousSouris(x, y);
    const int i = cellule.X, j = cellule.Y - 1;
    if (cellule.Y < 1 || i < 0 || size_t(i) >= Familles.size() || j >= NombreLignes) return;
    uint8_t& m = Marques[size_t(i)][size_t(j)];
    // Any mark is cleared by a click, the partial one included. A grey cell therefore needs two
    // clicks to become ticked, and validating after the first removes the elements that were in
    // it.
    if (m != 0) {
        m = 0;
    } else if (size_t(j) < SousFamilles[size_t(i)].size()) {
        // An element has at most one sub-family per family here, so ticking one clears the rest of
        // the column, grey marks included.
        for (uint8_t& autre : Marques[size_t(i)]) autre = 0;
        m = 2;
    }
    ListeChoixFamille->DefinirCourante({i, cellule.Y});
    ListeChoixFamille->Invalidate();
    BtnValider->Default = true;
}

// Works in two passes: relations of cleared cells are removed, then those of ticked cells are
// created. Moving a pupil from sub-family 10 to 11 needs this order, because Relation looks up a
// single answer by family and element, and the old one must be gone first. Cells still at 1 are
// skipped by both passes, so a mixed selection keeps its differences.
void TFicheListeChoixFamille::BtnValiderClick() {
    std::vector<uint32_t> aSupprimer;
    for (size_t i = 0; i < Familles.size(); ++i)
        for (size_t j = 0; j < SousFamilles[i].size(); ++j)
            for (uint32_t e : Elements) {
                uint32_t s = 0;
                const uint32_t relation = Relation(Familles[i], e, s);
                // The relation found must belong to this very cell; otherwise an element placed
                // elsewhere in the family would lose its relation because of an empty cell.
                if (relation && s == SousFamilles[i][j] && Marques[i][j] == 0) aSupprimer.push_back(relation);
            }
    if (!aSupprimer.empty()) FamillesChoixFamille.SupprimerRelationsFamille(aSupprimer);
    for (size_t i = 0; i < Familles.size(); ++i)
        for (size_t j = 0; j < SousFamilles[i].size(); ++j) {
            if (Marques[i][j] != 2) continue;
            for (uint32_t e : Elements)
                if (!EstDansSousFamille(Familles[i], SousFamilles[i][j], e))
                    FamillesChoixFamille.CreerRelationFamille(SousFamilles[i][j], e);
        }
}

// With no family for genres 1 to 3 it shows a message and sets the result to false. For genre 0
// without families it returns the caller's value unchanged, so that value must be initialised.
bool ChoisirFamilles(bool& resultat) {
    const uint8_t genre = GenreFamilleDeVue(VueCourante());
    if (FamillesDuGenre(genre).empty()) {
        if (genre >= 1 && genre <= 3) {
            const char* cles[] = {"", "EcnChoixFamilleProfesseurs", "EcnChoixFamilleClasses", "EcnChoixFamilleEleves"};
            AfficherMessage(true, TraduireCle("EcnChoixFamilleVousDevezCreerUneFamille") + " " + TraduireCle(cles[genre]), "", 0, 0);
            resultat = false;
        }
        return resultat;
    }
    // The previous dialog is deleted only if DesinscrireFicheOuverte returns true for it.
    if (FicheListeChoixFamille && DesinscrireFicheOuverte(FicheListeChoixFamille)) {
        delete FicheListeChoixFamille;
        FicheListeChoixFamille = nullptr;
    }
    FicheListeChoixFamille = new TFicheListeChoixFamille();
    resultat = FicheListeChoixFamille->ShowModal() == mrOk;
    // Registered only once the modal loop has ended, together with the address of the global
    // pointer.
    InscrireFicheOuverte(FicheListeChoixFamille, &FicheListeChoixFamille);
    return resultat;
}

bool AffecterFamille() {
    bool resultat = false;
    ChoisirFamilles(resultat);
    // The view is refreshed even when the user cancels; the returned value tells the two cases
    // apart.
    ActualiserVueCourante(true, 0);
    return resultat;
}

// The text is cleared first, so it stays empty when there is no displayed family, no current
// element or no relation.
void RecupererLibelleColonneFamille(std::string& texte) {
    texte.clear();
    const uint8_t vue = VueCourante();
    const uint32_t famille = FamilleAffichee(GenreFamilleDeVue(vue));
    uint32_t s = 0;
    if (famille && Relation(famille, ElementCourantDeVue(vue), s) && s)
        texte = FamillesChoixFamille.LibelleSousFamille(s);
}

void RecupererTitreColonneFamille(std::string& texte) {
    const uint8_t genre = GenreFamilleDeVue(VueCourante());
    if (const uint32_t famille = FamilleAffichee(genre); famille) {
        texte = FamillesChoixFamille.LibelleFamille(famille);
        return;
    }
    // A rank that no longer names a family is reset to 0 before the general title is used. The
    // bound check matters because the genre comes from the view.
    if (genre < FamillesAffichees.size()) FamillesAffichees[genre] = 0;
    texte = TraduireCle("TvlColonFamilleCourt");
}

// Keeps the displayed rank on the right family when the list changes. Rank 0 with a family
// displays that family. The displayed rank follows its family to its new place, or drops to 0 when
// the family is 0. A smaller rank shifts the display down by one: rank 2 with 4 displayed gives 3.
// A larger rank changes nothing.
void MettreAJourFamilleAffichee(uint8_t genre, int32_t rang, uint32_t famille) {
    if (genre >= FamillesAffichees.size()) return;
    int32_t& montree = FamillesAffichees[genre];
    // Looks up the list as it stands now, so the family table must already hold the change. A
    // family that is absent gives 0, which means none is displayed.
    auto rangDe = [&](uint32_t f) {
        const std::vector<uint32_t> familles = FamillesDuGenre(genre);
        const auto i = std::find(familles.begin(), familles.end(), f);
        return i == familles.end() ? 0 : int32_t(i - familles.begin()) + 1;
    };
    if (rang == 0 && famille) montree = rangDe(famille);
    else if (rang != 0 && rang == montree) montree = famille ? rangDe(famille) : 0;
    else if (rang != 0 && rang < montree) --montree;
}

} // namespace tvl
