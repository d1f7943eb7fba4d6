/*
 * Shows the averages of the selected teachers as a sortable table, with one column per subject, or
 * per subject and level, and a one-row strip beneath it for the columns' averages. A refresh
 * builds the results from the selection, copies their columns and rows into the form, declares the
 * lists' columns, sorts, and lays everything out last because the sizes depend on those counts.
 * The cells are drawn from a row cursor that the list moves as it advances. The calculation
 * routines work on a current state reached through global pointers, which docking sets and removal
 * clears.
 */
#include "results/core/EcnAffResultatProfesseurMoyenne.h"

#include <QScrollBar>
#include <algorithm>
#include <array>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/QzEcrireTexte.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TableauMoyennes.h"
#include "tables/notes/TableauResultats.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

TFicheAffichageResultatProfesseurMoyenne* FicheAffichageResultatProfesseurMoyenne = nullptr;
bool ResultatProfesseurMoyenneAffiche = false;
// This screen's own results state. The routines called without a state argument reach it through
// EtatResultatsProfesseursCourant, which is why that pointer must be set before they are used.
TEtatResultatsProfesseurs EtatResultatsProfesseursEcran;
// The sort column is kept by name, outside the form, so the choice outlasts a rebuild of the
// columns. The names are the numbers given in DeclarerColonnes: "1" for the row titles, "2" for
// the average, then the subjects from "3".
std::string NomColonneTriResultatProfesseurMoyenne = "1";

namespace {

using namespace vcl;

constexpr int kLignesTitreRPM = 2;
constexpr int kColonnesFixesRPM = 2;
constexpr int kHauteurLigneRPM = 19;
constexpr int kLargeurNomsRPM = 140, kLargeurMoyenneRPM = 50, kLargeurColonneRPM = 80;
// Room set aside for a scroll bar when the rows or the strip do not fit.
constexpr int kBarreRPM = 17;
constexpr TColor kGrisClairRPM = TColor(0x00E1E1E1);
constexpr uint32_t kCentreRPM = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// the table's width on the page by the window's width class; the container keeps the teachers
// list's room out of it
constexpr std::array<int, 6> kLargeursRPM = {420, 500, 600, 720, 880, 1040};

TEcranAncre<TFicheAffichageResultatProfesseurMoyenne> ecranMoyennesRP = [] {
    using F = TFicheAffichageResultatProfesseurMoyenne;
    TEcranAncre<F> e(&FicheAffichageResultatProfesseurMoyenne, &ResultatProfesseurMoyenneAffiche);
    e.Panneaux = {&F::PanelAffichageResultatProfesseurMoyenne};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        f.PanelAffichageResultatProfesseurMoyenne->SetAlign(TAlign::alClient);
        // Both pointers are set before the refresh, which returns at once when the current state
        // is not this one.
        EtatResultatsProfesseursCourant = &EtatResultatsProfesseursEcran;
        EtatTableauResultatsCourant = &EtatResultatsProfesseursEcran.Colonnes;
        ActualiserResultatProfesseurMoyenne();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAffichageResultatProfesseurMoyenne->hide();
        // Released while the current pointer still designates this state, since the routine takes
        // no argument. The form's copies are then emptied, so a late paint finds no row to draw.
        ResultatsProfesseursLiberer();
        f.Lignes.clear();
        f.Colonnes.clear();
        EtatResultatsProfesseursCourant = nullptr;
        EtatTableauResultatsCourant = nullptr;
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerResultatProfesseurMoyenne(); };
    return e;
}();

// The columns of the table just built, with their titles' texts, in the rows' values order.
std::vector<ColonneResultatProfesseurMoyenne> LireColonnesRPM(const TEtatResultatsProfesseurs& etat) {
    std::vector<ColonneResultatProfesseurMoyenne> colonnes;
    if (!etat.Colonnes.Table)
        return colonnes;
    // Lives until the function returns, so the whole loop reads the columns of this state.
    GardeEtatTableauResultats garde(&etat.Colonnes);
    for (const TLigneTableauResultats& col : ColonnesTableauResultats(kIndexColonnesAffichage)) {
        ColonneResultatProfesseurMoyenne c;
        TypeChaineEtCouleur nom{{}, c.Couleur};
        SurEnregistrement(UniteMetaMatieres(), col.MetaMatiere, [&] { MetaMatiereDonnerNomEtCouleur(nom); });
        c.Matiere = nom.Chaine;
        // The level is looked up only when the table is split by level and the column has one.
        // AvecNiveau then depends on the name obtained, so a level whose name comes back empty is
        // titled as having none.
        c.Couleur = nom.Couleur;
        if (etat.Colonnes.ParNiveau && col.OrdreNiveau != 0)
            LireNomNiveauALaPosition(col.OrdreNiveau, c.Niveau);
        c.AvecNiveau = !c.Niveau.empty();
        c.Principale = col.Principale != 0;
        c.Moyenne = col.MoyenneAnnee;
        colonnes.push_back(std::move(c));
    }
    return colonnes;
}

void RemplirRPM(TCanvas& c, const TRect& r, TColor fond) {
    c.Brush.Color = fond;
    c.FillRect(r);
}

void EcrireRPM(TCanvas& c, const TRect& r, const std::string& texte, TColor encre, uint8_t style, int taille,
               uint32_t format) {
    c.Font.SetColor(encre);
    c.Font.SetStyle(style);
    c.Font.SetSize(taille);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

// A title cell as wide and as high as its group or, with none, over both title rows.
TRect TitreEtenduRPM(TVyxCustomList* liste, int col, int row, const TRect& r) {
    // The cast requires a TVyxStringList, which the lists of this form are. Drawing counts columns
    // from 0 while names and merged cells count from 1, hence the + 1.
    auto* l = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    l->EtendreCelluleFusionnee(l->LireNomColonneAffichee(col + 1), col + 1, row, t);
    return t;
}

// A fixed column's title over both title rows.
TDessinColonne TitreFixeRPM(std::function<std::string()> texte) {
    // The text is asked for at each drawing rather than when the column is declared, so the
    // translation is the one in force at that moment.
    return [texte](TVyxCustomList* liste, int col, int row, TRect& cellule, TListVyxDrawState) {
        const TRect r = TitreEtenduRPM(liste, col, row, cellule);
        auto& c = liste->Canvas();
        RemplirRPM(c, r, clBtnFace);
        // The size is set before the truncation, which measures with the canvas font; EcrireRPM
        // sets it again only when writing.
        c.Font.SetSize(9);
        std::string t = texte();
        TQzEcrireTexte::TronquerTexte(t, &c, ".", r.Width() - 4);
        EcrireRPM(c, r, t, clBlue, 0, 9, kCentreRPM);
    };
}

} // namespace

// ---- The form ---------------------------------------------------------------------------------------

TFicheAffichageResultatProfesseurMoyenne::TFicheAffichageResultatProfesseurMoyenne(QWidget* owner)
    : vcl::TForm(owner) {
    // Builds the table, the strip and their handlers but no column, since those depend on the
    // results and are declared at each refresh.
    setObjectName("FicheAffichageResultatProfesseurMoyenne");
    SetCaption("FicheAffichageResultatProfesseurMoyenne");
    PanelAffichageResultatProfesseurMoyenne =
        vcl::Child<TVyxPanel>(this, "PanelAffichageResultatProfesseurMoyenne");
    PanelAffichageResultatProfesseurMoyenne->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageResultatProfesseurMoyenne->OnPostResize = [this](TObject*) {
        PanelAffichageResultatProfesseurMoyennePreResize();
    };
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichageResultatProfesseurMoyenne, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreMoyenne = vcl::Child<TVyxPanel>(PanelTitre, "PanelTitreMoyenne");
    PanelTitreMoyenne->SetAlign(TAlign::alClient);
    PanelTitreMoyenne->Font().SetStyle(fsBold);
    PanelTitreMoyenne->CoupeALaFin = true;
    PanelAffichageMoyenne =
        vcl::Child<TVyxPanel>(PanelAffichageResultatProfesseurMoyenne, "PanelAffichageMoyenne");
    PanelAffichageMoyenne->SetBevelOuter(TBevelCut::bvNone);
    PanelGrilleNote = vcl::Child<TVyxPanel>(PanelAffichageMoyenne, "PanelGrilleNote");
    PanelGrilleNote->SetBevelOuter(TBevelCut::bvLowered);

    ListeEleves = vcl::Child<TVyxSortedStringList>(PanelGrilleNote, "ListeEleves");
    ListeEleves->SetNombreTris(1);
    ListeEleves->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    TVyxStringList* l = ListeEleves->Liste;
    l->SetDefaultRowHeight(kHauteurLigneRPM);
    l->SetVyxOptions(0);
    l->SetFixedRows(kLignesTitreRPM);
    // Places the row cursor the cell drawings read. The list's coordinate includes the two title
    // rows, so Y = 2 gives row 0. A title row or one past the end returns false and leaves the
    // cursor where it was. The position is taken from the coordinate and not incremented, so one
    // function serves both for the first row and for moving on.
    const auto aller = [this](TObject*, TListCoord c) {
        const int i = c.Y - kLignesTitreRPM;
        if (i < 0 || size_t(i) >= Lignes.size())
            return false;
        courante_ = size_t(i);
        return true;
    };
    ListeEleves->SurAccederAuPremier = aller;
    ListeEleves->SurAvancer = aller;
    // The list can walk the rows for its own needs and then put the cursor back where it was.
    // There is one saved value, so a second save replaces the first.
    ListeEleves->SurSauverPointeurs = [this](TObject*) { gardee_ = courante_; };
    ListeEleves->SurRestaurerPointeurs = [this](TObject*) { courante_ = gardee_; };
    ListeEleves->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { TrierListeEleveProfesseurMoyenne(); };
    l->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        ListeElevesMouseDown(b, s, x, y);
    };

    ListeMoyennes = vcl::Child<TVyxStringList>(PanelGrilleNote, "ListeMoyennes");
    ListeMoyennes->SetDefaultRowHeight(kHauteurLigneRPM);
    ListeMoyennes->SetVyxOptions(0);
    ListeMoyennes->SetFixedRows(0);
    // The strip is the one that leads the horizontal scrolling; the table follows it.
    ListeMoyennes->OnTopLeftChanged = [this](TObject*) { ListeMoyennesTopLeftChanged(); };
    PanelMoyenneProfesseur = vcl::Child<TVyxPanel>(PanelGrilleNote, "PanelMoyenneProfesseur");
    PanelMoyenneProfesseur->SetBevelOuter(TBevelCut::bvNone);
    PanelMoyenneProfesseur->SetAlignment(TAlignment::taRightJustify);
    PanelMoyenneProfesseur->Font().SetStyle(fsBold);
    PanelAffichageResultatProfesseurMoyenne->hide();
}

TFicheAffichageResultatProfesseurMoyenne::~TFicheAffichageResultatProfesseurMoyenne() {
    if (FicheAffichageResultatProfesseurMoyenne == this)
        FicheAffichageResultatProfesseurMoyenne = nullptr;
}

// Takes a row number counted from 1 without the title rows, and gives null outside the rows held.
// The pointer is valid until Lignes is next refilled or sorted.
const LigneProfesseursLue* TFicheAffichageResultatProfesseurMoyenne::LigneDe(int ligneListe) const {
    return ligneListe >= 1 && size_t(ligneListe) <= Lignes.size() ? &Lignes[size_t(ligneListe) - 1] : nullptr;
}

// Redeclares the columns of both lists from Colonnes, which must already be filled. The drawing
// functions keep an index and not a reference, so they read the current vectors at each paint and
// check their bounds, as the vectors may have been emptied or shortened since.
void TFicheAffichageResultatProfesseurMoyenne::DeclarerColonnes() {
    TVyxSortedStringList* l = ListeEleves;
    l->SupprimerColonnes();
    const TEtatResultatsProfesseurs& etat = EtatResultatsProfesseursEcran;
    // Copied into the title's function, so the heading, class for one teacher or teacher for
    // several, stays the one chosen at this declaration.
    const bool unProfesseur = etat.UnProfesseur;
    l->AjouterColonne(
        "1", kLargeurNomsRPM, TitreFixeRPM([unProfesseur] {
            return TraduireCle(unProfesseur ? "TvlConstClasse" : "TvlConstProfesseur");
        }),
        nullptr,
        [this](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState s) {
            if (courante_ >= Lignes.size())
                return;
            auto& c = liste->Canvas();
            const bool choisie = s & gdSelected;
            RemplirRPM(c, r, choisie ? clActiveCaption : clBtnFace);
            EcrireRPM(c, r, Lignes[courante_].Ligne.Libelle.Texte(), choisie ? clWhite : clBlack, fsBold, 9,
                      DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        },
        nullptr, "");
    l->AjouterColonne(
        "2", kLargeurMoyenneRPM, TitreFixeRPM([] { return TraduireCle("TvlConstMoyenne"); }), nullptr,
        [this](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            if (courante_ >= Lignes.size())
                return;
            auto& c = liste->Canvas();
            RemplirRPM(c, r, kGrisClairRPM);
            EcrireRPM(c, r, NoteDuTableauEnTexte(Lignes[courante_].Ligne.Moyenne), clBlack, fsBold, 9,
                      kCentreRPM);
        },
        nullptr, "");
    const bool niveaux = etat.Colonnes.ParNiveau;
    for (size_t i = 0; i < Colonnes.size(); ++i) {
        // The first two names belong to the fixed columns, so subject 0 is named "3" and subject 4
        // is named "7". The layout looks up "3" to place the strip.
        const std::string nom = std::to_string(i + 3);
        const auto titre = [this, i, niveaux](TVyxCustomList* liste, int colonne, int row, TRect& cellule,
                                              TListVyxDrawState) {
            if (i >= Colonnes.size())
                return;
            const ColonneResultatProfesseurMoyenne& col = Colonnes[i];
            const TRect r = TitreEtenduRPM(liste, colonne, row, cellule);
            auto& c = liste->Canvas();
            // By level, the upper title row carries the level and the lower one the subject.
            // Otherwise this branch is skipped and the subject is drawn over both rows.
            if (niveaux && row == 0) {
                RemplirRPM(c, r, clBtnFace);
                const std::string t =
                    col.AvecNiveau ? TraduireCle("EcnAffResultatProfesseurMoyenneNiv") + " " + col.Niveau
                                   : TraduireCle("EcnAffResultatProfesseurMoyenneSansNiveau") + " ";
                EcrireRPM(c, r, t, clBlue, 0, 8, kCentreRPM);
                return;
            }
            const TColor fond = TColor(col.Couleur);
            RemplirRPM(c, r, fond);
            // Bold is wider, so style and size are both set before the title is cut to the cell's
            // width less 4.
            c.Font.SetStyle(fsBold);
            c.Font.SetSize(8);
            std::string t = col.Matiere;
            TQzEcrireTexte::TronquerTexte(t, &c, ".", r.Width() - 4);
            EcrireRPM(c, r, t, CouleurTexteContrastee(fond), fsBold, 8, kCentreRPM);
        };
        const auto cellule = [this, i](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState s) {
            if (courante_ >= Lignes.size())
                return;
            const TListeNotes& v = Lignes[courante_].MoyennesColonnes;
            // A row can hold fewer values than there are columns; the missing ones are treated as
            // not yet having a value, which gives the grey background below.
            const TNote n = i < v.Notes.size() ? v.Notes[i] : kNoteSansValeurEncore;
            const std::string t = NoteDuTableauEnTexte(n);
            auto& c = liste->Canvas();
            RemplirRPM(c, r, t.empty() && n == kNoteSansValeurEncore ? kGrisClairRPM : clWhite);
            EcrireRPM(c, r, t, clBlack, 0, 9, kCentreRPM);
            // The selection is shown by a line along the top and bottom of each subject cell,
            // which leaves the grey or white background readable.
            if (s & gdSelected) {
                c.Pen.Color = clBlack;
                c.MoveTo(r.Left, r.Top);
                c.LineTo(r.Right, r.Top);
                c.MoveTo(r.Left, r.Bottom - 1);
                c.LineTo(r.Right, r.Bottom - 1);
            }
        };
        l->AjouterColonne(nom, kLargeurColonneRPM, titre, nullptr, cellule, nullptr, Colonnes[i].Matiere);
        // by level, the level's row and the subject's row are two cells; else one over both
        if (niveaux)
            l->Liste->FusionnerCellule(nom, int(i) + 1, 0);
    }
    // the list frames an ungrouped title over both rows only once it holds some group: group 0 of no
    // column is none
    l->Liste->FusionnerCellule("", 0, 0);
    // At least one column is left to scroll: 5 columns give 2 fixed, 2 give 1, and 1 gives 0.
    l->Liste->SetFixedCols(std::min(kColonnesFixesRPM, std::max(0, l->Liste->ColCount() - 1)));
    l->Liste->SetFixedRows(kLignesTitreRPM);

    TVyxStringList* m = ListeMoyennes;
    m->SupprimerColonnes();
    // The strip numbers its columns from 1, so its "1" stands under the table's "3". The width
    // must stay that of the subject columns for the two to line up.
    for (size_t i = 0; i < Colonnes.size(); ++i)
        m->AjouterColonne(
            std::to_string(i + 1), kLargeurColonneRPM, nullptr, nullptr,
            [this, i](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                if (i >= Colonnes.size())
                    return;
                auto& c = liste->Canvas();
                RemplirRPM(c, r, clWhite);
                // Bold marks a main column, italic the others.
                EcrireRPM(c, r, NoteDuTableauEnTexte(Colonnes[i].Moyenne), clBlack,
                          Colonnes[i].Principale ? fsBold : fsItalic, 9, kCentreRPM);
            },
            nullptr, "");
    m->SetFixedRows(0);
    m->SetFixedCols(0);
    m->SetRowCount(1);
}

// Applies the sort column chosen in the list, then reads the rows again in the new order. The
// columns must be declared beforehand, because the name is turned into a number through them.
void TFicheAffichageResultatProfesseurMoyenne::TrierListeEleveProfesseurMoyenne() {
    const std::string nom = ListeEleves->LireColonneTri(1).substr(0, 30);
    // With no column reported, the last one chosen stays in use.
    if (!nom.empty())
        NomColonneTriResultatProfesseurMoyenne = nom;
    const int numero = ListeEleves->LireNumeroColonne(NomColonneTriResultatProfesseurMoyenne);
    // The state counts columns from 0: number 3 becomes 2. An unknown name, with a number of 0 or
    // less, falls back on the first column.
    EtatResultatsProfesseursEcran.ColonneTri = uint32_t(std::max(1, numero) - 1);
    // The keys come first, since the rows read next follow the index sorted on them. Lignes is a
    // copy and would otherwise keep the former order.
    ResultatsProfesseursCalculerClesTri();
    Lignes = LignesResultatsProfesseurs(kIndexProfesseursTri);
    ListeEleves->Invalidate();
}

void TFicheAffichageResultatProfesseurMoyenne::ListeElevesMouseDown(TMouseButton b, TShiftState, int x,
                                                                    int y) {
    if (b != TMouseButton::mbLeft)
        return;
    TVyxStringList* liste = ListeEleves->Liste;
    TInfosDessin infos;
    liste->CalculerInfosDessin(infos);
    const TListCoord cell = liste->CalculerCelluleDuPoint(x, y, infos);
    // Only a click on the fixed columns selects, below the titles and on an existing row. LigneDe
    // counts from 1 without the titles, so a cell with Y = 2 is row 1.
    if (cell.X < 0 || cell.X >= liste->FixedCols() || cell.Y < kLignesTitreRPM ||
        !LigneDe(cell.Y - kLignesTitreRPM + 1))
        return;
    // Cleared first, so that a click leaves one row selected and does not add to the earlier ones.
    liste->ViderSelection();
    liste->SelectionnerLigne(cell.Y - kLignesTitreRPM + 1);
    ListeEleves->Invalidate();
}

void TFicheAffichageResultatProfesseurMoyenne::ListeMoyennesTopLeftChanged() {
    TVyxStringList* liste = ListeEleves->Liste;
    // The strip has no fixed columns, so those of the table are added: with 2 fixed columns and
    // the strip starting at 3, the table starts at 5.
    liste->EcrirePremiereColVisible(liste->FixedCols() + ListeMoyennes->LeftCol());
}

// Lays out the page from the rows and columns held, so it must be called again whenever their
// number changes, and not only when the size does.
void TFicheAffichageResultatProfesseurMoyenne::PanelAffichageResultatProfesseurMoyennePreResize() {
    const int w = PanelAffichageResultatProfesseurMoyenne->Width(),
              h = PanelAffichageResultatProfesseurMoyenne->Height();
    const int largeur = std::max(0, w - 10);
    PanelTitre->SetBounds(0, 0, largeur, 20);
    PanelAffichageMoyenne->SetBounds(0, 23, largeur, std::max(0, h - 20));
    PanelGrilleNote->SetBounds(0, 3, largeur, std::max(0, PanelAffichageMoyenne->Height() - 6));
    const int place = PanelGrilleNote->Height(), placeLargeur = PanelGrilleNote->Width();

    TVyxStringList* liste = ListeEleves->Liste;
    int colonnes = 0;
    // Each column takes one pixel more than its width, for the grid line, as each row does in the
    // step computed below.
    for (int c = 0; c < liste->ColCount(); ++c)
        colonnes += liste->LireLargeurCol(c) + 1;
    int lw = 7 + colonnes;
    const int pas = kHauteurLigneRPM + 1;
    const int lignes = pas * (int(Lignes.size()) + kLignesTitreRPM);
    // what the sort cursors' strip and the frames take above and around the rows, once measured
    const int autour = ListeEleves->Height() > 0 && liste->Client()->height() > 0
                           ? std::max(24, ListeEleves->Height() - liste->Client()->height())
                           : (ListeEleves->NombreTris() > 0 ? 20 : 0) + 16;
    int lh = lignes + autour;
    // Height kept under the table for the averages strip; none is needed without subjects.
    const int bande = Colonnes.empty() ? 0 : 38;
    // When the rows do not all fit, the height is cut to whole rows and the width grows for the
    // scroll bar. With 15 rows, place 300, bande 38 and autour 36, lh is 376, too much; 226 / 20
    // leaves 11 rows, title rows included, so lh becomes 256 and, with the strip, 294.
    if (lh + bande > place) {
        lh = std::max(0, (place - bande - autour) / pas) * pas + autour;
        lw += kBarreRPM;
    }
    lw = std::min(lw, std::max(0, placeLargeur - 6));
    ListeEleves->SetBounds(3, 3, lw, std::max(0, lh));
    // measured now: every row and column in view when there is room
    if (const int manque = lignes - liste->Client()->height(); manque > 0 && lh + manque + bande <= place) {
        lh += manque;
        ListeEleves->SetBounds(3, 3, lw, lh);
    }
    // The client area may turn out narrower than the columns once the frames are in place. The
    // list is widened by what is lacking, up to the room available.
    if (const int manque = colonnes - liste->Client()->width(); manque > 0) {
        lw = std::min(lw + manque, std::max(0, placeLargeur - 6));
        ListeEleves->SetBounds(3, 3, lw, lh);
    }

    // the strip under the subjects' columns, from the third column's left edge
    const int haut = 3 + lh + 2;
    const int x = 3 + ListeEleves->LireAbscisseColonneNommee("3") + 2;
    const int reste = std::max(0, placeLargeur - x - 3);
    // A subject takes 80 plus 1 for its line, so three subjects need 248. If that exceeds the
    // space left, the strip is narrowed and made taller by its horizontal scroll bar, which keeps
    // its single row visible.
    int mw = 81 * int(Colonnes.size()) + 5, mh = kHauteurLigneRPM + 5;
    if (mw + 4 > reste) {
        mw = std::max(0, reste - kBarreRPM - 4);
        mh += ListeMoyennes->horizontalScrollBar()->sizeHint().height();
    }
    ListeMoyennes->SetBounds(x, haut, mw, mh);
    ListeMoyennes->setVisible(!Colonnes.empty());
    const int gauche = 3 + 2;
    // The caption fills the space to the left of the strip, under the fixed columns, and stops 4
    // before it.
    PanelMoyenneProfesseur->SetBounds(gauche, haut, std::max(0, x - gauche - 4), kHauteurLigneRPM + 4);
}

// ---- Docking ----------------------------------------------------------------------------------------

void AfficherResultatProfesseurMoyenne(QWidget* hote) {
    ecranMoyennesRP.Afficher(hote);
}

void RetirerResultatProfesseurMoyenne() {
    ecranMoyennesRP.Retirer();
}

// Rebuilds everything from the teachers selected. It needs the page to be shown and its state to
// be the current one; otherwise it leaves all as it is.
void ActualiserResultatProfesseurMoyenne() {
    TFicheAffichageResultatProfesseurMoyenne* f = FicheAffichageResultatProfesseurMoyenne;
    if (!ResultatProfesseurMoyenneAffiche || !f ||
        EtatResultatsProfesseursCourant != &EtatResultatsProfesseursEcran)
        return;
    const std::vector<uint32_t> choisis = SelectionRessources[kVueRessourceProfesseurs].OrdreSelection();
    ResultatsProfesseursConstruire(choisis, false);
    // Emptied before the branches, so that with no teacher selected the layout below works on zero
    // rows and columns.
    f->Lignes.clear();
    f->Colonnes.clear();
    if (choisis.empty()) {
        f->PanelTitreMoyenne->SetCaption(
            TraduireCle("EcnAffResultatProfesseurMoyenneSelectionnerProfesseur"));
        f->PanelAffichageMoyenne->hide();
    } else {
        const TEtatResultatsProfesseurs& etat = EtatResultatsProfesseursEcran;
        if (etat.UnProfesseur) {
            f->PanelTitreMoyenne->SetCaption(TraduireCle("EcnAffResultatProfesseurMoyenneResultatsDuProf") +
                                             " " + FormaterNomPrenomProfesseur(etat.Professeur, false, true));
            f->PanelMoyenneProfesseur->SetCaption(TraduireCle("EcnAffResultatProfesseurMoyenneParMatiere") +
                                                  " ");
        } else {
            f->PanelTitreMoyenne->SetCaption(
                TraduireCle("EcnAffResultatProfesseurMoyenneResultatsProfsSelect") + " ");
            f->PanelMoyenneProfesseur->SetCaption(TraduireCle("EcnAffResultatProfesseurMoyenneDuNiveau") +
                                                  " ");
        }
        // Columns and rows are both read after the build, and the columns before DeclarerColonnes,
        // which creates one list column for each of them.
        f->Colonnes = LireColonnesRPM(etat);
        f->Lignes = LignesResultatsProfesseurs(kIndexProfesseursTri);
        f->DeclarerColonnes();
        const bool lignes = !f->Lignes.empty();
        f->PanelMoyenneProfesseur->setVisible(lignes);
        TVyxSortedStringList* l = f->ListeEleves;
        if (l->NombreTris() > 0) {
            // The remembered column may no longer exist: with three subjects the names stop at
            // "5", so a sort on "7" returns to "1". This has to follow the declaration of the
            // columns.
            if (l->LireNumeroColonne(NomColonneTriResultatProfesseurMoyenne) <= 0)
                NomColonneTriResultatProfesseurMoyenne = "1";
            l->DefinirColonneTri(1, NomColonneTriResultatProfesseurMoyenne);
            f->TrierListeEleveProfesseurMoyenne();
        }
        l->ViderSelection();
        // The count includes the two title rows, so 10 rows give 12. With no row at all the whole
        // table is hidden and the title alone remains.
        l->Liste->SetRowCount(kLignesTitreRPM + int(f->Lignes.size()));
        l->setVisible(lignes);
        f->PanelAffichageMoyenne->setVisible(lignes);
    }
    // Comes last because the heights and widths are computed from the rows and columns just
    // loaded.
    f->PanelAffichageResultatProfesseurMoyennePreResize();
    f->ListeEleves->Invalidate();
    f->ListeMoyennes->viewport()->update();
}

void DimensionnerResultatProfesseurMoyenne() {
    TFicheAffichageResultatProfesseurMoyenne* f = FicheAffichageResultatProfesseurMoyenne;
    QWidget* hote = ecranMoyennesRP.Hote();
    if (!ResultatProfesseurMoyenneAffiche || !f || !hote)
        return;
    // Class 4 reads index 3, giving 720; the clamp keeps the index within the six widths. The
    // width is written only when the main window's layout exists, whereas the panel is sized in
    // either case.
    if (DispositionFenetrePrincipale)
        DispositionFenetrePrincipale->ZoneSousVue.Largeur =
            kLargeursRPM[size_t(std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 6) - 1)];
    f->PanelAffichageResultatProfesseurMoyenne->SetBounds(0, 0, hote->width(), hote->height());
    f->PanelAffichageResultatProfesseurMoyennePreResize();
}

// Puts the sort back on the first column and hands the container the four routines that show,
// remove, refresh and size this table. The refresh ignores the argument it receives, since the
// table depends on the selection alone.
void InitialiserResultatProfesseurMoyenne() {
    NomColonneTriResultatProfesseurMoyenne = "1";
    TVueCoquille vue = VueEcran(
        AfficherResultatProfesseurMoyenne, RetirerResultatProfesseurMoyenne,
        [](int32_t) { ActualiserResultatProfesseurMoyenne(); }, DimensionnerResultatProfesseurMoyenne);
    vue.Couleur = 0x0000FFFF;
    InscrireSousVueResultatProfesseur(kSousVueResultatProfesseurMoyennes, std::move(vue));
}

void FinaliserResultatProfesseurMoyenne() {
    ecranMoyennesRP.Finaliser();
    // The release acts on the current state, so this screen's state is made current for that call.
    // The previous pointer is then put back, unless it was this state, which has just been
    // released; it is then left null.
    TEtatResultatsProfesseurs* avant = EtatResultatsProfesseursCourant;
    EtatResultatsProfesseursCourant = &EtatResultatsProfesseursEcran;
    ResultatsProfesseursLiberer();
    EtatResultatsProfesseursCourant = avant == &EtatResultatsProfesseursEcran ? nullptr : avant;
}

} // namespace tvl
