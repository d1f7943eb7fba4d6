/*
 * Lists the subject lines of one class's transcript in their order, lets the user move them, hide
 * them or go back to alphabetical order, and applies a model class's settings to the chosen
 * classes. The lines live in a table outside the form, reached through the OrdreMatieres
 * functions, and the list's painters draw whichever line is current in it. The chosen classes come
 * from the shared selection SelectionRessources, which DefinitionOrdreMatiereRafraichir reads
 * again to rebuild the table, refill the list and set title and buttons. The anchored screen
 * object drives the form's life: it fills the form on display and frees the table on detach.
 */
#include "marks/EcnDefinitionOrdreMatiere.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/notes/TvlDefinitionOrdreMatiere.h"

namespace tvl {

namespace {

constexpr int kLargeurVisibilite = 20;
constexpr int kLargeurMatieres = 270;
constexpr int kHauteurTitreEcnDefinitionOrdreMatiere = 25;
// The strip height also sets the arrow size: 75 leaves room for the full 30, while 55 brings the
// arrows down to (55 - 6) / 2 = 24.
constexpr int kHauteurBoutonsAvecListe = 75;
constexpr int kHauteurBoutonsSansListe = 55;
constexpr int kCoteFleche = 30;

// Exists from display to detach: SurAfficher makes it from the form's ListeServicesPropre and
// SurDetacher drops it.
std::unique_ptr<TListeServicesPropre> listePropreEcnDefinitionOrdreMatiere;

// The main panel fills the host, the classes' list in its left part when asked for.
TEcranAncre<TFicheDefinitionOrdreMatiere> ecranDefinitionOrdreMatiere = [] {
    using F = TFicheDefinitionOrdreMatiere;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelPrincipal};
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget*, int32_t avecListeClasses) {
        f.AvecListeClasses = avecListeClasses != 0;
        f.PanelPrincipal->hide();
    };
    // The order counts: the layout comes first, then the class view is selected, because the
    // refresh reads the class selection to decide what to show. The panel, hidden since creation,
    // appears last, once its list is filled.
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        listePropreEcnDefinitionOrdreMatiere = std::make_unique<TListeServicesPropre>(f.ListeServicesPropre);
        DefinitionOrdreMatierePlacer();
        if (f.AvecListeClasses) SelectionnerVueRessource(kVueRessourceClasses, f.PanelGauche, 0);
        DefinitionOrdreMatiereRafraichir();
        f.PanelPrincipal->show();
    };
    // Undoes SurAfficher, hiding the panel before the table goes. The class view is deselected
    // only if this screen had selected it, so a host that asked for no class list keeps its own
    // view.
    e.SurDetacher = [](F& f) {
        f.PanelPrincipal->hide();
        OrdreMatieresLibererTable();
        listePropreEcnDefinitionOrdreMatiere.reset();
        if (f.AvecListeClasses) DeselectionnerVueRessource();
    };
    return e;
}();

TFicheDefinitionOrdreMatiere* F_EcnDefinitionOrdreMatiere() { return ecranDefinitionOrdreMatiere.FicheCourante(); }

const TSelectionRessource& ClassesEcnDefinitionOrdreMatiere() { return SelectionRessources[kVueRessourceClasses]; }

// Handles in the order they were selected. The arrow handlers take front() without a test, relying
// on ActualiserFleches to enable the arrows for exactly one class.
std::vector<uint32_t> ClassesChoisiesEcnDefinitionOrdreMatiere() { return ClassesEcnDefinitionOrdreMatiere().OrdreSelection(); }

void DessinerTexte(vcl::TCanvas& c, int x, int y, const std::string& texte) { c.TextOut(x, y, texte); }

} // namespace

// Builds the controls in code and wires their events; each panel is given its parent, so the Qt
// parent deletes it and the raw pointers own nothing. FormCreate has to come last, since it writes
// captions and columns on controls made here.
TFicheDefinitionOrdreMatiere::TFicheDefinitionOrdreMatiere(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheDefinitionOrdreMatiere");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelPrincipal = panneau(this, "PanelPrincipal");
    PanelTitre = panneau(PanelPrincipal, "PanelTitre");
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelGauche = panneau(PanelPrincipal, "PanelGauche");
    PanelDroite = panneau(PanelPrincipal, "PanelDroite");
    PanelListePerso = panneau(PanelDroite, "PanelListePerso");
    ListePerso = vcl::Child<TVyxSortedStringList>(PanelListePerso, "ListePerso");
    PanelBoutons = panneau(PanelDroite, "PanelBoutons");
    auto bouton = [this](const char* nom) {
        auto* b = new vcl::TButton(PanelBoutons);
        b->setObjectName(nom);
        return b;
    };
    BtnFlecheHaut = bouton("BtnFlecheHaut");
    BtnFlecheHaut->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowUp));
    BtnFlecheBas = bouton("BtnFlecheBas");
    BtnFlecheBas->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowDown));
    BtnOrdreParDefaut = bouton("BtnOrdreParDefaut");
    BtnChoixModele = bouton("BtnChoixModele");
    BtnFlecheHaut->OnClick = [this](vcl::TObject*) { BtnFlecheHautClick(); };
    BtnFlecheBas->OnClick = [this](vcl::TObject*) { BtnFlecheBasClick(); };
    BtnOrdreParDefaut->OnClick = [this](vcl::TObject*) { BtnOrdreParDefautClick(); };
    BtnChoixModele->OnClick = [this](vcl::TObject*) { BtnChoixModeleClick(); };
    PanelPrincipal->OnResize = [this](vcl::TObject*) { PanelPrincipalPreResize(); };

    auto* l = ListePerso->Liste;
    l->SetDefaultMinColWidth(0);
    l->SetFixedCols(0);
    l->SetFixedRows(1);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetVyxOptions(0);
    // A list row is the line at that position of the transcript order.
    const auto aller = [](vcl::TObject*, TListCoord c) {
        return OrdreMatieresAllerALigne(static_cast<uint32_t>(std::max(0, c.Y - F_EcnDefinitionOrdreMatiere()->ListePerso->Liste->FixedRows() + 1)));
    };
    ListePerso->SurAccederAuPremier = aller;
    ListePerso->SurAvancer = aller;
    // Walking the rows moves the table's current line, so the list saves the position and restores
    // it through these two hooks.
    ListePerso->SurSauverPointeurs = [](vcl::TObject*) { StockageSauverPosition(OrdreMatieresTable()); };
    ListePerso->SurRestaurerPointeurs = [](vcl::TObject*) { StockageRestaurerPosition(OrdreMatieresTable()); };
    ListePerso->SurSelection = [this](vcl::TObject*) { ListePersoSurSelection(); };
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int x, int y) {
        const TListCoord c = ListePerso->Liste->CelluleSousSouris(x, y);
        // Column 0 holds the visibility mark; the row test leaves the header out, so a click there
        // toggles nothing.
        if (c.X == 0 && c.Y >= ListePerso->Liste->FixedRows()) BasculerVisibilite(c.Y);
    };
    FormCreate();
}

TFicheDefinitionOrdreMatiere::~TFicheDefinitionOrdreMatiere() = default;

// Sets the captions and defines the two columns, each with a header painter and a body painter.
// The body painters take no line number of their own: they read LigneOrdreMatiereCourante, so the
// table must already stand on the row being painted.
void TFicheDefinitionOrdreMatiere::FormCreate() {
    BtnOrdreParDefaut->SetCaption(TraduireCle("EcnDefinitionOrdreMatiereOrdreParDefaut"));
    BtnChoixModele->SetCaption(TraduireCle("EcnDefinitionOrdreMatiereChoisirModele"));
    // Drawn once and kept in the form, because the header and the visible rows of the first column
    // both paint this same image.
    ImageCoche = DessinerImageCoche(QColor(0, 150, 0), 12);
    auto* l = ListePerso;
    l->SupprimerColonnes();
    l->AjouterColonne(
        "1", kLargeurVisibilite,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Draw((r.Left + r.Right - ImageCoche.width()) / 2, (r.Top + r.Bottom - ImageCoche.height()) / 2, ImageCoche);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            // The table is tested first, as the current line can't be read without one; a hidden
            // subject keeps its row and just shows a white cell.
            if (OrdreMatieresTable() && LigneOrdreMatiereCourante().Visible)
                c.Draw((r.Left + r.Right - ImageCoche.width()) / 2, (r.Top + r.Bottom - ImageCoche.height()) / 2, ImageCoche);
        },
        nullptr, TraduireCle("EcnDefinitionOrdreMatiereVisibiliteDansReleve"));
    // The name "2" is the key PanelPrincipalPreResize uses to widen this column, so both places
    // must change together.
    l->AjouterColonne(
        "2", kLargeurMatieres,
        [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetSize(10);
            c.Font.SetColor(vcl::clBlack);
            DessinerTexteCellule(c, r, 5, 0, TraduireCle("TvlConstMatieres"),
                                 vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState etat) {
            auto& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Brush.Color = choisie ? vcl::TColor(0xF0E0D0) : vcl::clWhite;
            c.FillRect(r);
            // Without a table the cell stays at its background colour.
            if (!OrdreMatieresTable()) return;
            c.TransparentText = true;
            const bool visible = LigneOrdreMatiereCourante().Visible != 0;
            // A hidden subject stays in the list in the button-face colour, so it can still be
            // moved or made visible again.
            const vcl::TColor couleur = visible ? vcl::clBlack : vcl::clBtnFace;
            c.Font.SetColor(couleur);
            c.Font.SetStyle(vcl::fsBold);
            c.Font.SetHeight(-15);
            const std::string matiere = OrdreMatieresLibelleMatiere();
            int x = r.Left + 10;
            DessinerTexte(c, x, r.Top + 1, matiere);
            // The width is measured while the bold font is still set; measured after the switch to
            // italic, the groups' text would start at the wrong place.
            x += c.TextWidth(matiere) + 10;
            c.Font.SetStyle(vcl::fsItalic);
            c.Font.SetHeight(-12);
            DessinerTexte(c, x, r.Top + 4, OrdreMatieresLibellesGroupes());
            c.Font.SetStyle(0);
            // The teachers start one UniteHauteur lower, on the second text line, which is why
            // RemplirListe sizes rows in multiples of that unit.
            DessinerTexte(c, r.Left + 10, r.Top + UniteHauteur + 1, OrdreMatieresLibellesProfesseurs());
            c.TransparentText = false;
        },
        nullptr, TraduireCle("EcnDefinitionOrdreMatiereMatieresDuReleve"));
}

// Turns the first selected grid row into a position in the order, counted from 1; 0 means no
// selection or a row outside the table. With one fixed row, grid row 3 is position 3.
int TFicheDefinitionOrdreMatiere::LigneChoisie() const {
    if (ListePerso->NombreLignesSelectionnees() == 0) return 0;
    const int p = ListePerso->LigneSelectionnee(1) - ListePerso->Liste->FixedRows() + 1;
    return p >= 1 && p <= static_cast<int>(OrdreMatieresNombre()) ? p : 0;
}

// Inverse of LigneChoisie. The selection is cleared first, so a position outside 1 to the number
// of lines, such as 0 or one beyond a shortened table, leaves nothing selected. The arrows are
// updated here because they depend on the position.
void TFicheDefinitionOrdreMatiere::ChoisirLigne(int position) {
    ListePerso->ViderSelection();
    if (position >= 1 && position <= static_cast<int>(OrdreMatieresNombre()))
        ListePerso->SelectionnerLigne(position + ListePerso->Liste->FixedRows() - 1);
    ListePerso->MontrerSelection();
    ActualiserFleches();
}

// Both arrows need exactly one chosen class and a selected line that has somewhere to go. With 3
// lines, position 1 enables only the down arrow, position 2 both, position 3 only the up arrow,
// and position 0 neither.
void TFicheDefinitionOrdreMatiere::ActualiserFleches() {
    const int p = LigneChoisie();
    const bool une = ClassesEcnDefinitionOrdreMatiere().Nombre() == 1;
    BtnFlecheHaut->SetEnabled(une && p > 1);
    BtnFlecheBas->SetEnabled(une && p >= 1 && p < static_cast<int>(OrdreMatieresNombre()));
}

void TFicheDefinitionOrdreMatiere::ListePersoSurSelection() { ActualiserFleches(); }

// Sizes the list from the table without rebuilding the table, so callers change the order first.
// It walks the table to read the heights and leaves it on another line than before.
void TFicheDefinitionOrdreMatiere::RemplirListe() {
    auto* l = ListePerso->Liste;
    const int n = static_cast<int>(OrdreMatieresNombre());
    l->SetRowCount(n + l->FixedRows());
    l->EcrireHauteurLigne(0, 2 * UniteHauteur);
    for (int i = 1; i <= n; ++i) {
        // Two text lines are assumed when the table can't be placed on the row; a stored count of
        // 0 is raised to 1 so the row never collapses.
        int lignes = 2;
        if (OrdreMatieresAllerALigne(static_cast<uint32_t>(i))) lignes = std::max(1, LigneOrdreMatiereCourante().NombreLignes);
        l->EcrireHauteurLigne(i + l->FixedRows() - 1, lignes * UniteHauteur);
    }
    l->update();
    l->Client()->update();
}

// Rebuilds the table for the single chosen class, or for class 0 when none or several are chosen.
// The alphabetical reset has to precede the rebuild, and saving follows it. The selection is kept
// by position, not by subject: after a reordering, position 2 is selected again even if another
// subject now stands there.
void TFicheDefinitionOrdreMatiere::Actualiser(bool alphabetique, bool enregistrer) {
    const int choisie = LigneChoisie();
    if (alphabetique) OrdreMatieresOrdreAlphabetique();
    OrdreMatieresConstruire(ClasseDefinitionOrdreMatiere());
    if (enregistrer) OrdreMatieresEnregistrer();
    RemplirListe();
    ChoisirLigne(choisie);
}

void TFicheDefinitionOrdreMatiere::BtnFlecheHautClick() {
    const int p = LigneChoisie();
    if (p <= 1 || !OrdreMatieresMonter(static_cast<uint32_t>(p))) return;
    RemplirListe();
    ChoisirLigne(p - 1);
    ModifierRelevePersonnaliseClasseParHandle(ClassesChoisiesEcnDefinitionOrdreMatiere().front(), true);
}

void TFicheDefinitionOrdreMatiere::BtnFlecheBasClick() {
    const int p = LigneChoisie();
    if (p < 1 || !OrdreMatieresDescendre(static_cast<uint32_t>(p))) return;
    RemplirListe();
    ChoisirLigne(p + 1);
    ModifierRelevePersonnaliseClasseParHandle(ClassesChoisiesEcnDefinitionOrdreMatiere().front(), true);
}

// Takes a grid row, not a position. Order and row heights aren't refilled; repainting is enough,
// as both columns read Visible while drawing.
void TFicheDefinitionOrdreMatiere::BasculerVisibilite(int row) {
    const int p = row - ListePerso->Liste->FixedRows() + 1;
    if (p < 1 || !OrdreMatieresBasculerVisibilite(static_cast<uint32_t>(p))) return;
    ListePerso->Liste->Client()->update();
}

// Unlike the arrows, this passes false for the class's personalised transcript, and it rebuilds
// the list without the saving step. Nothing happens unless exactly one class is chosen.
void TFicheDefinitionOrdreMatiere::BtnOrdreParDefautClick() {
    const uint32_t classe = ClasseDefinitionOrdreMatiere();
    if (classe == 0) return;
    Actualiser(true, false);
    ModifierRelevePersonnaliseClasseParHandle(classe, false);
}

void TFicheDefinitionOrdreMatiere::BtnChoixModeleClick() {
    if (!SelectionnerClasses(BtnChoixModele, false, false, false)) return;
    const std::vector<uint32_t> choisies = ElementsChoisis();
    // Only the first class picked serves as the model, even if the dialog returned several.
    if (!choisies.empty()) AppliquerModele(choisies.front());
}

// Works on all the chosen classes, one or several, and marks each as personalised. The refresh
// comes last so that the list is rebuilt from the settings just applied.
void TFicheDefinitionOrdreMatiere::AppliquerModele(uint32_t modele) {
    if (modele == 0) return;
    const std::vector<uint32_t> classes = ClassesChoisiesEcnDefinitionOrdreMatiere();
    ServicesAppliquerParametrageClasse(modele, classes);
    TTableauIndices tableau(16);
    for (uint32_t c : classes) tableau.AjouterEnFin(c);
    ModifierRelevePersonnaliseClassesDuTableau(tableau, true);
    DefinitionOrdreMatiereRafraichir();
}

// Lays out everything from the main panel's current size; it also runs on refresh and placement,
// not only on resize. The floors at 0 keep a host smaller than the title or the button strip from
// giving negative sizes.
void TFicheDefinitionOrdreMatiere::PanelPrincipalPreResize() {
    const int w = PanelPrincipal->Width(), h = PanelPrincipal->Height();
    PanelTitre->SetBounds(0, 0, w, kHauteurTitreEcnDefinitionOrdreMatiere);
    int gauche = 0;
    if (AvecListeClasses) {
        gauche = w / 3;
        PanelGauche->SetBounds(0, kHauteurTitreEcnDefinitionOrdreMatiere, gauche, std::max(0, h - kHauteurTitreEcnDefinitionOrdreMatiere));
    }
    PanelGauche->setVisible(AvecListeClasses);
    PanelDroite->SetBounds(gauche, kHauteurTitreEcnDefinitionOrdreMatiere, std::max(0, w - gauche), std::max(0, h - kHauteurTitreEcnDefinitionOrdreMatiere));
    const int wd = PanelDroite->Width(), hd = PanelDroite->Height();
    const int hb = AvecListeClasses ? kHauteurBoutonsAvecListe : kHauteurBoutonsSansListe;
    PanelListePerso->SetBounds(0, 0, wd, std::max(0, hd - hb));
    PanelBoutons->SetBounds(0, std::max(0, hd - hb), wd, hb);
    ListePerso->SetBounds(1, 1, std::max(0, wd - 2), std::max(0, PanelListePerso->Height() - 2));
    // With the class list, the subject column takes what the visibility column and a margin of 24
    // leave: a right panel 600 wide gives 600 - 20 - 24 = 556, and never less than 270. Without it
    // the width is fixed.
    const int largeur = AvecListeClasses ? std::max(kLargeurMatieres, wd - kLargeurVisibilite - 24) : kLargeurMatieres;
    ListePerso->EcrireLargeurColonneNommee("2", largeur);
    // The two arrows stacked on the left, the two text buttons to their right.
    const int cote = std::min(kCoteFleche, (hb - 6) / 2);
    // Centres the two arrows and their gap of 2 in the strip: a height of 75 gives (75 - 60 - 2) /
    // 2 = 6 above the first, a height of 55 gives (55 - 48 - 2) / 2 = 2.
    const int haut = (hb - 2 * cote - 2) / 2;
    BtnFlecheHaut->SetBounds(5, haut, cote, cote);
    BtnFlecheBas->SetBounds(5, haut + cote + 2, cote, cote);
    const int xb = 5 + cote + 5, lb = std::max(0, std::min(220, wd - xb - 5));
    BtnOrdreParDefaut->SetBounds(xb, haut, lb, cote);
    BtnChoixModele->SetBounds(xb, haut + cote + 2, lb, cote);
}

// 0 stands for both no class and several, so callers treat 0 as "no single class to edit".
uint32_t ClasseDefinitionOrdreMatiere() { return ClassesEcnDefinitionOrdreMatiere().Nombre() == 1 ? ClassesEcnDefinitionOrdreMatiere().Premier() : 0; }

void OuvrirDefinitionOrdreMatiere(QWidget* hote, bool avecListeClasses) { ecranDefinitionOrdreMatiere.Afficher(hote, avecListeClasses); }
void FermerDefinitionOrdreMatiere() { ecranDefinitionOrdreMatiere.Retirer(); }

// Brings the screen in line with the class selection and does nothing when the form isn't shown.
// The list is visible for a single class only; with several, the panel stays enabled but the title
// invites the user to apply a model instead.
void DefinitionOrdreMatiereRafraichir() {
    auto* f = ecranDefinitionOrdreMatiere.FicheAffichee();
    if (!f) return;
    f->PanelListePerso->SetEnabled(false);
    std::string titre;
    const uint32_t nombre = ClassesEcnDefinitionOrdreMatiere().Nombre();
    f->BtnOrdreParDefaut->SetEnabled(nombre == 1);
    if (nombre == 0) {
        f->ListePerso->hide();
        titre = TraduireCle("EcnDefinitionOrdreMatiereSelectionnerClasse");
    } else if (nombre == 1) {
        f->PanelListePerso->SetEnabled(true);
        f->ListePerso->show();
        std::string nom;
        LireNomClasse(ClassesEcnDefinitionOrdreMatiere().Premier(), nom);
        titre = TraduireCle(f->AvecListeClasses ? "EcnDefinitionOrdreMatiereTitre" : "EcnDefinitionOrdreMatiereTitreSansListeClasse") + " " +
                nom;
    } else {
        f->PanelListePerso->SetEnabled(true);
        f->ListePerso->hide();
        titre = TraduireCle("EcnPersoBulletinAppliquez");
    }
    // Runs in all three cases, so the table no longer holds the previous class's lines once the
    // selection is empty or multiple.
    f->Actualiser(false, true);
    f->PanelPrincipalPreResize();
    f->PanelTitre->SetCaption(titre);
    f->ActualiserFleches();
}

// Fits the main panel to the host and lays it out at once, without counting on a resize event. It
// needs both a shown form and a host, and otherwise changes nothing.
void DefinitionOrdreMatierePlacer() {
    QWidget* hote = ecranDefinitionOrdreMatiere.Hote();
    if (!ecranDefinitionOrdreMatiere.FicheAffichee() || !hote) return;
    F_EcnDefinitionOrdreMatiere()->PanelPrincipal->SetBounds(0, 0, hote->width(), hote->height());
    F_EcnDefinitionOrdreMatiere()->PanelPrincipalPreResize();
}

bool DefinitionOrdreMatiereOuverte() { return ecranDefinitionOrdreMatiere.Affichee(); }
TFicheDefinitionOrdreMatiere* FicheDefinitionOrdreMatiere() { return ecranDefinitionOrdreMatiere.FicheAffichee(); }

void InitialiserDefinitionOrdreMatiere() {}

void FinaliserDefinitionOrdreMatiere() {
    ecranDefinitionOrdreMatiere.Finaliser();
}

} // namespace tvl
