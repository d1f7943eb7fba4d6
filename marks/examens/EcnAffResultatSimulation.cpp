/*
 * Shows the simulated averages of one class as a grid of pupils with a strip of class averages
 * beneath, inside a container that switches between this sheet and the simulations' definition. A
 * refresh reads the classes selection, rebuilds the shared TableauResultatsSimulation, declares
 * the columns from it and then lays out the sheet. The cell painters capture column indexes and
 * read the table while painting, so a rebuild with another number of simulations or subjects needs
 * the columns declared again. InitialiserSimulationsEcran must register the sub-views before the
 * container opens.
 */
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/BoutonsSousVues.h"

#include <QListWidget>
#include <QEvent>
#include <QPointer>
#include <functional>
#include <algorithm>

#include "basefile/OuvertureBase.h"
#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/TableVues.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "marks/examens/EcnAffResultatSimulationDefinition.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "people/ListesRessources.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/services/TvlService.h"

namespace tvl {

TFicheAffichageResultatSimulationVisualisation* FicheAffichageResultatSimulationVisualisation = nullptr;
// Both pointers are handed by address to the anchored screens below, and each form's destructor
// resets its own, so the code here tests them before use.
TFicheAffichageResultatSimulation* FicheAffichageResultatSimulation = nullptr;

namespace {

constexpr int kLargeurNomsEcnAffResultatSimulation = 140, kLargeurNote = 40, kHauteurLigneEcnAffResultatSimulation = 20;
// A TColor is laid out as blue, green, red from the high byte down: kFondMoyennes, 0xDFBFFF, is
// red FF, green BF, blue DF, a light pink.
constexpr vcl::TColor kGrisClairEcnAffResultatSimulation = 0xE1E1E1, kFondMoyennes = 0xDFBFFF, kTurquoise = 0x808000, kAlterne = 0xF4F4F4;

// Returns the shared table by reference, so a painter sees the latest build and sort order, not a
// copy taken when the columns were declared.
ResultatsSimulation& R_EcnAffResultatSimulation() { return TableauResultatsSimulation; }
TFicheAffichageResultatSimulationVisualisation* V() { return FicheAffichageResultatSimulationVisualisation; }
TFicheAffichageResultatSimulation* C_EcnAffResultatSimulation() { return FicheAffichageResultatSimulation; }

// Shared with the anchored screen through its address. It guards opening, refresh and resize of
// the results, and tells the container whether to leave room for the classes list.
bool resultatsMontres = false;
// What the classes list was doing before the results took it over: one class at a time here.
std::function<void()> ancienSuiviClasses;
// The list's selection mode held as an int so that -1 can mean that nothing was saved; the detach
// step restores mode and follower only from 0 up.
int ancienModeClasses = -1;

// The results' sheet in the container's host; it keeps the classes list to one class while it shows,
// and gives the list back its mode and follower when it leaves.
TEcranAncre<TFicheAffichageResultatSimulationVisualisation> ecranVisualisationSimulations = [] {
    using F = TFicheAffichageResultatSimulationVisualisation;
    TEcranAncre<F> e(&FicheAffichageResultatSimulationVisualisation, &resultatsMontres);
    e.Panneaux = {&F::PanelAffichageResultatSimulationVisualisation};
    e.Masquer = e.VisibiliteQt = true;
    e.SurPoser = [](F&, QWidget*, int32_t) {
        // one class at a time: the first of the selection stays
        TSelectionRessource& classes = SelectionRessources[kVueRessourceClasses];
        // The stored selection is cut down before the list goes to single selection, so the list
        // and SelectionRessources agree on the one class left.
        if (classes.Nombre() >= 2) {
            const uint32_t premiere = classes.Premier();
            classes.Remplacer(premiere);
        }
        if (TFicheListeRessources* liste = FicheListeClasses()) {
            ancienModeClasses = int(liste->Liste->selectionMode());
            liste->Liste->setSelectionMode(QAbstractItemView::SingleSelection);
            if (classes.Nombre() == 1) liste->Selectionner({classes.Premier()});
            // The follower is swapped after Selectionner, so a notice raised by that call would go
            // to the former follower; the results are then built once, by the refresh that ends
            // this step.
            ancienSuiviClasses = liste->SurChangementSelection;
            liste->SurChangementSelection = [] { RafraichirVisualisationSimulations(); };
        }
        RafraichirVisualisationSimulations();
    };
    e.SurDetacher = [](F& f) {
        // The panel is hidden before the results are released, because its columns are still
        // declared and their painters read that table.
        f.PanelAffichageResultatSimulationVisualisation->hide();
        LibererResultatsSimulation();
        if (TFicheListeRessources* liste = FicheListeClasses(); liste && ancienModeClasses >= 0) {
            liste->Liste->setSelectionMode(QAbstractItemView::SelectionMode(ancienModeClasses));
            liste->SurChangementSelection = ancienSuiviClasses;
        }
        // Reset even when the classes list no longer exists, so a later detach cannot put back a
        // stale mode; clearing the follower also drops whatever it captured.
        ancienModeClasses = -1;
        ancienSuiviClasses = nullptr;
    };
    e.SurRendre = [](F&) {
        // Counterpart of the SelectionnerVueRessource call in OuvrirVisualisationSimulations,
        // under the same condition that the classes view is registered.
        if (RegistreCoquille().VueRessourceEnregistree(kVueRessourceClasses)) DeselectionnerVueRessource();
    };
    return e;
}();

void RemplirEcnAffResultatSimulation(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond) {
    c.Brush.Color = fond;
    c.FillRect(r);
}
void EcrireEcnAffResultatSimulation(vcl::TCanvas& c, const vcl::TRect& r, const std::string& t, vcl::TColor encre, bool gras, uint32_t format, int taille = 0) {
    c.Font.SetColor(encre);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    // A size of 0 leaves the canvas font at the size it already has; the callers that need a given
    // size pass 9.
    if (taille) c.Font.SetSize(taille);
    c.TransparentText = true;
    DessinerTexteCellule(c, r, 2, 0, t, format | vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX);
    c.TransparentText = false;
}

// The index is not checked here: callers pass a position below the number of simulations, either
// from a declared column or from a cell already tested against n.
std::string NomLigneSimulation(size_t i) { return NomSimulationResultat(R_EcnAffResultatSimulation().Simulations[i]); }

const LigneEleveSimulation* EleveDeLigne(int row) {
    // Row 0 and the n simulation rows come before the pupils. With 3 simulations, row 4 gives
    // index 0, the first pupil, while row 3 gives -1 and so null. The pointer goes into the shared
    // vector and must not be kept across a sort or a rebuild.
    const int i = row - int(R_EcnAffResultatSimulation().Simulations.size()) - 1;
    return i >= 0 && size_t(i) < R_EcnAffResultatSimulation().Eleves.size() ? &R_EcnAffResultatSimulation().Eleves[size_t(i)] : nullptr;
}

std::string TexteMoyenne(TNote n) { return TexteMoyenneSimulation(n); }

} // namespace

// ---- The results ------------------------------------------------------------------------------

TFicheAffichageResultatSimulationVisualisation::TFicheAffichageResultatSimulationVisualisation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatSimulationVisualisation");
    auto panneau = [](QWidget* parent, const char* nom) {
        auto* p = new TVyxPanel(parent);
        p->setObjectName(nom);
        return p;
    };
    PanelAffichageResultatSimulationVisualisation = panneau(this, "PanelAffichageResultatSimulationVisualisation");
    PanelTitreNote = panneau(PanelAffichageResultatSimulationVisualisation, "PanelTitreNote");
    PanelTitreNote->SetColor(vcl::clWhite);
    PanelTitreNote->Font().SetStyle(vcl::fsBold);
    BtnParam = vcl::Child<TVyxSpeedButton>(PanelTitreNote, "BtnParam").Caption("...");
    BtnParam->SetHint(TraduireCle("EcnAffResultatSimulationVisualisationParamAffMatieres"));
    BtnParam->OnClick = [](vcl::TObject*) {
        ResultatsEcrans.OuvrirOptionsMatieresAffichees();
    };
    PanelGrilleNote = panneau(PanelAffichageResultatSimulationVisualisation, "PanelGrilleNote");
    ListeEleves = vcl::Child<TVyxStringList>(PanelGrilleNote, "ListeEleves");
    PanelAffichageMoyenne = panneau(PanelAffichageResultatSimulationVisualisation, "PanelAffichageMoyenne");
    ListeMoyennes = vcl::Child<TVyxStringList>(PanelAffichageMoyenne, "ListeMoyennes");
    // A child of the averages list, so that it can lie over that list's names column, where
    // Disposer places it at the width of the names.
    PanelMoyenne = panneau(ListeMoyennes, "PanelMoyenne");
    PanelMoyenne->Font().SetColor(vcl::clBlue);
    PanelMoyenne->Font().SetStyle(vcl::fsBold);
    PanelMoyenne->SetCaption(TraduireCle("EcnAffResultatSimulationVisualisationMoyClasse") + " ");
    LabelMessageJeuNonStandard = vcl::Child<vcl::TLabel>(PanelAffichageResultatSimulationVisualisation, "LabelMessageJeuNonStandard");
    LabelMessageJeuNonStandard->Font().SetColor(vcl::clRed);
    LabelMessageJeuNonStandard->SetCaption(TraduireCle("EcnAffResultatSimulationVisualisationEleveAsterisque"));
    for (TVyxStringList* l : {ListeEleves, ListeMoyennes}) {
        l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
        l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    }
    // A child of the pupils list, so the mouse coordinates the list reports can be used directly
    // as the hint's position.
    PanelBulle = panneau(ListeEleves, "PanelBulle");
    PanelBulle->SetColor(0xDBFFFF);
    PanelBulle->hide();
    ListeEleves->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) { ListeElevesMouseDown(b, x, y); };
    // Any button released hides the hint, so it stays up just while the right button is held.
    ListeEleves->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { PanelBulle->hide(); };
    // the averages follow the pupils list's horizontal scrolling
    ListeMoyennes->OnTopLeftChanged = [this](vcl::TObject*) { ListeEleves->EcrirePremiereColVisible(ListeMoyennes->LirePremiereColVisible()); };
}

void TFicheAffichageResultatSimulationVisualisation::ListeElevesMouseDown(vcl::TMouseButton b, int x, int y) {
    // X is the column and Y the row, both counted from 0 with the titles included: columns 1 to n
    // and rows 1 to n form the square of simulation titles.
    const TListCoord c = ListeEleves->CelluleSousSouris(x, y);
    const int n = int(R_EcnAffResultatSimulation().Simulations.size());
    if (b == vcl::TMouseButton::mbRight) {
        // the block of a title cell: simulation row min(r, c)
        if (c.Y < 1 || c.Y > n || c.X < 1 || c.X > n) return;
        // Each simulation's block runs right and down from its diagonal cell, hence the smaller of
        // the two. With n = 3, column 3 on row 2 gives index 1, the second simulation, and so does
        // column 2 on row 3. The last corner takes the report wording instead.
        const int i = std::min(c.X, c.Y) - 1;
        const std::string t = c.X == n && c.Y == n ? TraduireCle("EcnAffResultatSimulationVisualisationMoySurBulletin")
                                                   : TraduireCle("EcnAffResultatSimulationVisualisationHintMoyCalculees") + " " +
                                                         NomLigneSimulation(size_t(i));
        PanelBulle->SetCaption(t);
        // The width follows the text measured in the hint's own font, plus a fixed margin, so the
        // caption must be known first.
        PanelBulle->SetBounds(x, y, PanelBulle->fontMetrics().horizontalAdvance(vcl::AnsiToQString(t)) + 33, 16);
        PanelBulle->show();
        PanelBulle->raise();
        return;
    }
    if (b != vcl::TMouseButton::mbLeft) return;
    if (c.Y == 0 && c.X >= 0) {
        // a title sorts: the names, a simulation row, or a subject (highest first, ties by name)
        TrierElevesSimulation(c.X);
        ListeEleves->Invalidate();
        return;
    }
    if (const LigneEleveSimulation* e = EleveDeLigne(c.Y)) {
        // The pupil's record is kept, not the row, so the highlight follows the pupil through a
        // sort. The whole list is repainted because the choice also changes the coefficients shown
        // on the report's title row.
        EleveChoisi = e->Eleve;
        ListeEleves->Invalidate();
    }
}

TFicheAffichageResultatSimulationVisualisation::~TFicheAffichageResultatSimulationVisualisation() {
    // The pointer is cleared only if it still designates this form, so destroying an older one
    // leaves a newer one reachable.
    if (FicheAffichageResultatSimulationVisualisation == this) FicheAffichageResultatSimulationVisualisation = nullptr;
}

// Both lists get one names column, then n simulation columns, then k subject columns. Column names
// are numbers from 1: with n = 3 and k = 5, the names are \"1\", the simulations \"2\" to \"4\"
// and the subjects \"5\" to \"9\". Existing columns are removed first, so this can be run at each
// refresh.
void TFicheAffichageResultatSimulationVisualisation::DeclarerListes() {
    const size_t n = R_EcnAffResultatSimulation().Simulations.size();
    const size_t k = NombreColonnesAffichees();
    auto* l = ListeEleves;
    l->SupprimerColonnes();
    l->SetDefaultRowHeight(kHauteurLigneEcnAffResultatSimulation);
    // One row for the headings plus one per simulation; EleveDeLigne and the painters rely on this
    // same offset of n + 1. The fixed columns keep names and averages in place while the subjects
    // scroll.
    l->SetFixedRows(int(n) + 1);
    l->SetFixedCols(int(n) + 1);
    l->SetVyxOptions(TVyxOptions(0));
    // The first painter given to a column serves the title rows and the second the pupil rows.
    l->AjouterColonne(
        "1", kLargeurNomsEcnAffResultatSimulation,
        [](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            RemplirEcnAffResultatSimulation(liste->Canvas(), r, liste->FixedColor());
            if (row != 0) return;
            const size_t nombre = R_EcnAffResultatSimulation().Eleves.size();
            // Only a count of exactly 1 takes the singular text; 0 and larger counts are written
            // as a number followed by the plural word.
            const std::string t = nombre == 1 ? TraduireCle("EcnAffResultatSimulationVisualisation1Eleve")
                                              : std::to_string(nombre) + " " + TraduireCle("TvlConstEleves");
            EcrireEcnAffResultatSimulation(liste->Canvas(), r, t, vcl::clBlue, false, vcl::DT_CENTER, 9);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
            const LigneEleveSimulation* e = EleveDeLigne(row);
            if (!e) return;
            const bool choisi = e->Eleve == EleveChoisi;
            RemplirEcnAffResultatSimulation(liste->Canvas(), r, choisi ? vcl::clActiveCaption : vcl::clBtnFace);
            EcrireEcnAffResultatSimulation(liste->Canvas(), r, e->Nom, choisi ? vcl::clWhite : vcl::clBlack, true, vcl::DT_LEFT, 9);
        },
        nullptr, "");
    for (size_t i = 0; i < n; ++i) {
        const std::string nom = std::to_string(i + 2);
        l->AjouterColonne(
            nom, kLargeurNote,
            [i, n](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                auto& c = liste->Canvas();
                RemplirEcnAffResultatSimulation(c, r, liste->FixedColor());
                vcl::TRect t = r;
                // Widens t from this cell to the merged block it belongs to, so a text can run
                // across several narrow columns.
                sl->EtendreCelluleFusionnee(sl->LireNomColonneAffichee(col + 1), col + 1, row, t);
                if (row == 0) {
                    RemplirEcnAffResultatSimulation(c, t, liste->FixedColor());
                    EcrireEcnAffResultatSimulation(c, t, TraduireCle("EcnAffResultatSimulationVisualisationMOYENNES"), vcl::clBlue, true, vcl::DT_CENTER);
                    return;
                }
                // the staircase: row r of the titles begins the block of simulation row r
                if (size_t(row) != i + 1) return;
                RemplirEcnAffResultatSimulation(c, t, liste->FixedColor());
                // The left and top edges draw the steps of the staircase; the first simulation row
                // starts at the first simulation column and goes without them.
                if (row > 1) {
                    c.Pen.Color = vcl::clBlack;
                    c.MoveTo(t.Left, t.Bottom);
                    c.LineTo(t.Left, t.Top);
                    c.LineTo(t.Right, t.Top);
                }
                const bool bulletin = R_EcnAffResultatSimulation().Simulations[i].Simulation == kLigneBulletinSimulation;
                EcrireEcnAffResultatSimulation(c, t, NomLigneSimulation(i), bulletin ? kTurquoise : vcl::clBlack, true, vcl::DT_LEFT, 9);
                (void)n;
            },
            nullptr,
            [i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                const LigneEleveSimulation* e = EleveDeLigne(row);
                RemplirEcnAffResultatSimulation(liste->Canvas(), r, vcl::clWhite);
                // The pupil's averages may be fewer than the declared columns; the cell then stays
                // white and empty.
                if (!e || i >= e->Moyennes.size()) return;
                const TNote m = e->Moyennes[i];
                // Equal best averages are all shown in blue. A best of 0 counts as none, so a 0
                // that matches it stays black.
                const bool meilleure = m == e->Meilleure && e->Meilleure != 0;
                EcrireEcnAffResultatSimulation(liste->Canvas(), r, TexteMoyenne(m), meilleure ? vcl::clBlue : vcl::clBlack, true, vcl::DT_CENTER);
            },
            nullptr, "");
        // Cells of a row that share the second number form one block. Row 0 uses 1 in each
        // simulation column, so the heading spans them all.
        l->FusionnerCellule(nom, 1, 0);
        // Row r merges the columns from r to n under the number r + 1. With n = 3, row 1 spans
        // three columns, row 2 the last two and row 3 just the last, which gives the staircase.
        for (size_t row = 1; row <= n; ++row)
            if (i + 1 >= row) l->FusionnerCellule(nom, int(row) + 1, int(row));
    }
    for (size_t j = 0; j < k; ++j) {
        // The column is copied into the painters' captures, so its subject stays fixed until the
        // next declaration. The class average in the lower strip is read from the table at paint
        // time instead.
        const ColonneResultatSimulation colonne = R_EcnAffResultatSimulation().Colonnes[j];
        std::string code, libelle;
        // The label is read once per declaration, unlike the subject's colour, which is read again
        // at each paint. If the record cannot be read, code and label stay empty.
        if (const auto m = LireEnregistrement<Matiere>(colonne.Matiere)) {
            code = m->Code.Texte();
            libelle = m->Libelle.Texte();
        }
        l->AjouterColonne(
            std::to_string(n + 2 + j), kLargeurNote,
            [this, j, colonne, libelle](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                if (row == 0) {
                    RemplirEcnAffResultatSimulation(c, r, vcl::clWhite);
                    std::string t = libelle;
                    // Allows 7 pixels a character in the 36 usable ones: 5 characters (35) fit, 6
                    // (42) do not. A longer label keeps 36 / 7 - 1 = 4 characters and a full stop,
                    // so \"Physique\" becomes \"Phys.\".
                    if (int(t.size()) * 7 > kLargeurNote - 4) t = t.substr(0, size_t(std::max(1, (kLargeurNote - 4) / 7 - 1))) + ".";
                    EcrireEcnAffResultatSimulation(c, r, t, vcl::clBlack, true, vcl::DT_LEFT);
                    return;
                }
                const size_t i = size_t(row) - 1;
                // Title row r shows simulation r - 1. A missing simulation or coefficient counts
                // as 0, and 0 is drawn as an empty button-coloured cell, so the two look alike.
                TNote coefficient = i < R_EcnAffResultatSimulation().Simulations.size() && j < R_EcnAffResultatSimulation().Simulations[i].Coefficients.size() ? R_EcnAffResultatSimulation().Simulations[i].Coefficients[j] : 0;
                // On the report row the chosen pupil's own coefficients replace the general ones,
                // even by a 0. Without a chosen pupil, or when that pupil has no entry for this
                // column, the row's own value stays.
                if (i < R_EcnAffResultatSimulation().Simulations.size() && R_EcnAffResultatSimulation().Simulations[i].Simulation == kLigneBulletinSimulation && EleveChoisi)
                    for (const LigneEleveSimulation& e : R_EcnAffResultatSimulation().Eleves)
                        if (e.Eleve == EleveChoisi && j < e.Coefficients.size()) coefficient = e.Coefficients[j];
                if (coefficient == 0) {
                    RemplirEcnAffResultatSimulation(c, r, vcl::clBtnFace);
                    return;
                }
                vcl::TColor couleur = vcl::clWhite;
                if (const auto m = LireEnregistrement<Matiere>(colonne.Matiere)) couleur = vcl::TColor(CouleurDeMetaMatiere(m->MetaMatiere));
                RemplirEcnAffResultatSimulation(c, r, couleur);
                EcrireEcnAffResultatSimulation(c, r, CoefficientEnTexte(coefficient, true), CouleurTexteContrastee(couleur), false, vcl::DT_CENTER);
            },
            nullptr,
            [this, j, colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                const LigneEleveSimulation* e = EleveDeLigne(row);
                if (!e || j >= e->MoyennesMatieres.size()) return;
                const TNote m = e->MoyennesMatieres[j];
                // This marker means there is no value to show, so it is tested before the note is
                // turned into text.
                if (m == kNoteSansValeurEncore) {
                    RemplirEcnAffResultatSimulation(c, r, kGrisClairEcnAffResultatSimulation);
                    return;
                }
                // Counted from the first pupil, so the banding does not depend on the number of
                // simulations: with 3 of them, row 4 gives 1 and is white, row 5 gives 2 and is
                // tinted.
                const int rang = row - int(R_EcnAffResultatSimulation().Simulations.size());
                const vcl::TColor fond = rang % 2 ? vcl::clWhite : kAlterne;
                RemplirEcnAffResultatSimulation(c, r, fond);
                const std::string t = TexteNoteColonneSimulation(colonne, m);
                vcl::TColor encre = CouleurTexteContrastee(fond);
                // A note written in parentheses is greyed, but just where the contrast rule chose
                // black, so ink picked for a dark background is left alone.
                if (!t.empty() && t.front() == '(' && encre == vcl::clBlack) encre = vcl::clGray;
                EcrireEcnAffResultatSimulation(c, r, t, encre, false, vcl::DT_CENTER);
                // In the subject columns the chosen pupil is marked by a line above and below,
                // which leaves the background and the ink as they are. Bottom - 1 keeps the lower
                // line inside the cell.
                if (e->Eleve == EleveChoisi) {
                    c.Pen.Color = vcl::clBlack;
                    c.MoveTo(r.Left, r.Top);
                    c.LineTo(r.Right, r.Top);
                    c.MoveTo(r.Left, r.Bottom - 1);
                    c.LineTo(r.Right, r.Bottom - 1);
                }
            },
            nullptr, code + "   " + libelle);
    }
    // Counts the pupils alone; the title rows were already set by SetFixedRows.
    l->DefinirNombreLignes(int(R_EcnAffResultatSimulation().Eleves.size()), 0, 0);
    l->setVisible(!R_EcnAffResultatSimulation().Eleves.empty());

    auto* m = ListeMoyennes;
    m->SupprimerColonnes();
    m->SetDefaultRowHeight(kHauteurLigneEcnAffResultatSimulation);
    m->SetFixedRows(0);
    // The same fixed columns as the pupils list, with no title row, so the single row of averages
    // lines up under the grid.
    m->SetFixedCols(int(n) + 1);
    m->SetVyxOptions(SansSelection);
    m->AjouterColonne("1", kLargeurNomsEcnAffResultatSimulation, nullptr, nullptr,
                      [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { RemplirEcnAffResultatSimulation(liste->Canvas(), r, liste->FixedColor()); },
                      nullptr, "");
    for (size_t i = 0; i < n; ++i)
        m->AjouterColonne(
            std::to_string(i + 2), kLargeurNote, nullptr, nullptr,
            [i](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                RemplirEcnAffResultatSimulation(liste->Canvas(), r, kFondMoyennes);
                // Indexes the table directly with the declared column, which holds as long as the
                // strip is declared again after each rebuild that changes the simulations.
                EcrireEcnAffResultatSimulation(liste->Canvas(), r, TexteMoyenne(R_EcnAffResultatSimulation().Simulations[i].MoyenneClasse), vcl::clRed, true, vcl::DT_CENTER);
            },
            nullptr, "");
    for (size_t j = 0; j < k; ++j)
        m->AjouterColonne(
            std::to_string(n + 2 + j), kLargeurNote, nullptr, nullptr,
            [j](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                RemplirEcnAffResultatSimulation(liste->Canvas(), r, vcl::clWhite);
                EcrireEcnAffResultatSimulation(liste->Canvas(), r, TexteMoyenne(R_EcnAffResultatSimulation().Colonnes[j].MoyenneClasse), vcl::clBlack, false, vcl::DT_CENTER);
            },
            nullptr, "");
    m->DefinirNombreLignes(1, 0, 0);
    m->setVisible(!R_EcnAffResultatSimulation().Eleves.empty());
    PanelMoyenne->setVisible(!R_EcnAffResultatSimulation().Eleves.empty());
    LabelMessageJeuNonStandard->setVisible(R_EcnAffResultatSimulation().JeuNonStandard);
    l->Invalidate();
    m->Invalidate();
}

// Needs the columns and results in place, since the height comes from the row count and the width
// from the declared columns.
void TFicheAffichageResultatSimulationVisualisation::Disposer(int w, int h) {
    PanelAffichageResultatSimulationVisualisation->SetBounds(0, 0, w, h);
    PanelTitreNote->SetBounds(0, 0, w, 24);
    BtnParam->SetBounds(std::max(0, w - 26), 1, 24, 22);
    auto* l = ListeEleves;
    const int n = int(R_EcnAffResultatSimulation().Simulations.size());
    const int lignes = n + 1 + int(R_EcnAffResultatSimulation().Eleves.size());
    // 24 pixels are kept for the title and 60 for what lies below the grid. With 3 simulations and
    // 20 pupils, 24 rows ask for 24 * 21 + 22 = 526; in a host 400 high the grid gets 316, the
    // averages start at 344 and the message at 374. Under 84 the result is negative, hence the max
    // with 0 on the heights.
    const int hauteur = std::min(h - 24 - 60, lignes * (kHauteurLigneEcnAffResultatSimulation + 1) + 4 + 18);
    // The same width serves both lists, so their columns stay aligned and they scroll over the
    // same range.
    const int largeur = std::min(w, l->CalculerLargeurTotale() + 22);
    PanelGrilleNote->SetBounds(0, 26, w, std::max(0, hauteur));
    l->SetBounds(0, 0, largeur, std::max(0, hauteur));
    PanelAffichageMoyenne->SetBounds(0, 28 + hauteur, w, kHauteurLigneEcnAffResultatSimulation + 8);
    ListeMoyennes->SetBounds(0, 0, largeur, kHauteurLigneEcnAffResultatSimulation + 6);
    PanelMoyenne->SetBounds(0, 0, kLargeurNomsEcnAffResultatSimulation, kHauteurLigneEcnAffResultatSimulation + 2);
    LabelMessageJeuNonStandard->SetBounds(4, 28 + hauteur + kHauteurLigneEcnAffResultatSimulation + 10, std::max(0, w - 8), 16);
}

void OuvrirVisualisationSimulations(QWidget* h) {
    if (resultatsMontres) return;
    // The classes list is selected into the parent of the sheet's host, where
    // RedimensionnerSimulations looks for it, and before Afficher, because the docking step then
    // asks for that list to change its mode.
    if (RegistreCoquille().VueRessourceEnregistree(kVueRessourceClasses) && h->parentWidget())
        SelectionnerVueRessource(kVueRessourceClasses, h->parentWidget(), 0);
    ecranVisualisationSimulations.Afficher(h);
}

void FermerVisualisationSimulations() { ecranVisualisationSimulations.Retirer(); }

void RafraichirVisualisationSimulations() {
    // The classes list calls this at each change of selection, so it does nothing while the sheet
    // is not shown.
    if (!resultatsMontres || !V()) return;
    auto* v = V();
    const std::vector<uint32_t> classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    // Runs for an empty selection too, before the two cases part, so the table always matches the
    // selection just read.
    ConstruireResultatsSimulation(classes);
    if (!classes.empty()) {
        v->BtnParam->SetEnabled(true);
        std::string nom;
        LireNomClasse(classes.front(), nom);
        v->PanelTitreNote->SetCaption(TraduireCle("EcnAffResultatSimulationVisualisationSimulationsClasse") + " " + nom);
        v->DeclarerListes();
        v->PanelGrilleNote->show();
        v->PanelAffichageMoyenne->setVisible(!R_EcnAffResultatSimulation().Eleves.empty());
    } else {
        v->BtnParam->SetEnabled(false);
        v->PanelTitreNote->SetCaption(TraduireCle("EcnAffResultatSimulationVisualisationSelectionnerClasse"));
        // The columns of the previous class stay declared here, so the panels are hidden to keep
        // their painters from running on results they were not declared for.
        v->PanelGrilleNote->hide();
        v->PanelAffichageMoyenne->hide();
        v->LabelMessageJeuNonStandard->hide();
    }
    // Comes last because the layout depends on the row count and columns that may just have
    // changed.
    RedimensionnerVisualisationSimulations();
}

void RedimensionnerVisualisationSimulations() {
    QWidget* hote = ecranVisualisationSimulations.Hote();
    if (!resultatsMontres || !V() || !hote) return;
    V()->Disposer(hote->width(), hote->height());
}

// ---- The container ----------------------------------------------------------------------------

namespace {

constexpr int kLargeurClassesEcnAffResultatSimulation = 200;

// Sub-views 1 (the results) and 2 (their definition): the one shown last comes back at the next
// opening, the results at the first.
TTableVues<3> sousVuesEcnAffResultatSimulation(PorteeVues::Inscrites);
// Set through the anchored container, which receives its address; refresh and resize do nothing
// while it is false.
bool conteneurOuvert = false;

// The same sub-view again is activated again only when encore.
void ChangerSousVueSimulation(int v, bool encore) {
    TTableVues<3>& t = sousVuesEcnAffResultatSimulation;
    if (v == t.Montree() && !encore) return;
    // Sub-view 0 stands for none: it closes whatever is shown.
    if (v == 0) {
        t.FermerTout();
    } else if (TFicheAffichageResultatSimulation* c = C_EcnAffResultatSimulation()) {
        c->PanelResultatSimulation->SetColor(t.Page(v).Couleur);
        t.Afficher(v, c->PanelResultatSimulation);
    } else {
        // Without the container there is no panel to dock into, so the table is just told to
        // deactivate the others.
        t.DesactiverSauf(v);
    }
}

void MontrerSousVueSimulation(int v, bool encore) {
    // The table has three places, 0 for none and the two sub-views; any other number is ignored.
    if (v < 0 || v > 2) return;
    if (v != sousVuesEcnAffResultatSimulation.Montree() || encore) {
        ChangerSousVueSimulation(v, encore);
        CoquilleEcrans.AdapterTailleEcran(true);
        RedimensionnerSimulations();
    }
    if (C_EcnAffResultatSimulation()) {
        // The buttons follow the sub-view really shown, not the one asked for, and are set even
        // when nothing changed, so clicking the current button again leaves it pressed.
        C_EcnAffResultatSimulation()->BtnAffResultatVisualisation->SetDown(sousVuesEcnAffResultatSimulation.Montree() == 1);
        C_EcnAffResultatSimulation()->BtnAffResultatDefinition->SetDown(sousVuesEcnAffResultatSimulation.Montree() == 2);
    }
}

} // namespace

TFicheAffichageResultatSimulation::TFicheAffichageResultatSimulation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffichageResultatSimulation");
    PanelResultatSimulation = vcl::Child<TVyxPanel>(this, "PanelResultatSimulation");
    PanelBoutonsResultatSimulation = vcl::Child<TVyxPanel>(this, "PanelBoutonsResultatSimulation");
    // The tag is the number of the sub-view in the table; BtnAfficherClick reads it back to know
    // which one to show.
    auto bouton = [this](const char* nom, int tag, const char* bulle, const char* texte) {
        return BoutonSousVue(PanelBoutonsResultatSimulation, nom, tag, bulle, texte, [this](TVyxSpeedButton* b) { BtnAfficherClick(b); });
    };
    BtnAffResultatVisualisation = bouton("BtnAffResultatVisualisation", 1, "EcnAffResultatSimulationVisualisation", "R");
    BtnAffResultatDefinition = bouton("BtnAffResultatDefinition", 2, "EcnAffResultatSimulationEdition", "D");
    BtnAffResultatVisualisation->SetBounds(2, 2, 26, 24);
    BtnAffResultatDefinition->SetBounds(30, 2, 26, 24);
}

TFicheAffichageResultatSimulation::~TFicheAffichageResultatSimulation() {
    if (FicheAffichageResultatSimulation == this) FicheAffichageResultatSimulation = nullptr;
}

void TFicheAffichageResultatSimulation::BtnAfficherClick(TVyxSpeedButton* b) {
    // A true result drops the click: the sub-view stays, and the buttons are put back to match it,
    // since the click may have moved them.
    if (TerminerSaisieEnCoursPourClic()) {
        BtnAffResultatVisualisation->SetDown(sousVuesEcnAffResultatSimulation.Montree() == 1);
        BtnAffResultatDefinition->SetDown(sousVuesEcnAffResultatSimulation.Montree() == 2);
        return;
    }
    AfficherSousVueSimulation(int(b->Tag));
}

void InitialiserSousVuesSimulation() {
    auto vue = [](vcl::TColor couleur, TVueCoquille v) {
        v.Couleur = couleur;
        return v;
    };
    TTableVues<3>& t = sousVuesEcnAffResultatSimulation;
    // Emptied first so that a second initialisation starts from a clean table. The places 1 and 2
    // must match the buttons' tags.
    t.Vider();
    t.Inscrire(1, vue(vcl::clYellow, VueEcran(OuvrirVisualisationSimulations, FermerVisualisationSimulations,
                                              [](int32_t) { RafraichirVisualisationSimulations(); },
                                              RedimensionnerVisualisationSimulations)));
    t.Inscrire(2, vue(vcl::clAqua, VueEcran(OuvrirDefinitionSimulations, FermerDefinitionSimulations,
                                            [](int32_t) { RafraichirDefinitionSimulations(); }, RedimensionnerDefinitionSimulations)));
}

// Asking for the sub-view already shown does not activate it again; it just sets the buttons
// right.
void AfficherSousVueSimulation(int v) { MontrerSousVueSimulation(v, false); }

namespace {

// The container and its buttons go to the host; the sub-view shown is the current one, else the last.
TEcranAncre<TFicheAffichageResultatSimulation> ecranSimulations = [] {
    using F = TFicheAffichageResultatSimulation;
    TEcranAncre<F> e(&FicheAffichageResultatSimulation, &conteneurOuvert);
    e.Panneaux = {&F::PanelResultatSimulation, &F::PanelBoutonsResultatSimulation};
    e.SuivreTailleHote = true;
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelBoutonsResultatSimulation->raise();
        // The definition button depends on the right to edit simulations, and the panel holding
        // both buttons shows in modification mode alone.
        f.BtnAffResultatDefinition->setVisible(AdministrationEcrans.AutoriseEditionSimulations());
        f.PanelBoutonsResultatSimulation->setVisible(ModeAcces == kAccesModification);
        // Sized before the sub-view is docked, so that the sheet finds its panel at its real
        // dimensions.
        RedimensionnerSimulations();
        const int v = sousVuesEcnAffResultatSimulation.Courante();
        // Falls back to the results when no sub-view is current. It is forced with true because
        // the container has just been shown and the sub-view must be activated in it even if its
        // number is unchanged.
        MontrerSousVueSimulation(v ? v : 1, true);
    };
    e.SurRetirer = [](F&) {
        // The sub-views go with the container, which lets the results sheet return the classes
        // list to its former mode.
        DesactiverSousVuesSimulation();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerSimulations(); };
    return e;
}();

} // namespace

void OuvrirSimulations(QWidget* hote) { ecranSimulations.Afficher(hote); }
void FermerSimulations() { ecranSimulations.Retirer(); }

void DesactiverSousVuesSimulation() {
    sousVuesEcnAffResultatSimulation.FermerTout();
}

void RafraichirSimulations() {
    // Passes the refresh on to the sub-view shown, if there is one and the container is open.
    if (const int v = sousVuesEcnAffResultatSimulation.Montree(); conteneurOuvert && v) sousVuesEcnAffResultatSimulation.Actualiser(v, 0);
}

void RedimensionnerSimulations() {
    QWidget* hote = ecranSimulations.Hote();
    if (!conteneurOuvert || !C_EcnAffResultatSimulation() || !hote) return;
    const int w = hote->width(), h = hote->height();
    // the classes list the results dock beside them keeps the left of the host
    int gauche = 0;
    // Room is made at the left only while the results are shown and the list really sits in this
    // host; the definition otherwise gets the full width.
    if (TFicheListeRessources* liste = FicheListeClasses(); liste && resultatsMontres && liste->parentWidget() == hote) {
        // At most a third of the host: 900 wide gives 200 for the list, 450 gives 150. The list
        // itself is 5 narrower, which leaves a gap before the results.
        gauche = std::min(kLargeurClassesEcnAffResultatSimulation, w / 3);
        liste->setGeometry(0, 0, std::max(0, gauche - 5), h);
    }
    C_EcnAffResultatSimulation()->PanelBoutonsResultatSimulation->SetBounds(std::max(0, w - 5 - 60), 0, 60, 28);
    C_EcnAffResultatSimulation()->PanelBoutonsResultatSimulation->raise();
    C_EcnAffResultatSimulation()->PanelResultatSimulation->SetBounds(gauche, 30, std::max(0, w - gauche), std::max(0, h - 30));
    // Resized last, because the sub-view reads the size of the panel set just above.
    if (const int v = sousVuesEcnAffResultatSimulation.Montree()) sousVuesEcnAffResultatSimulation.Redimensionner(v);
}

// Gives 0 when no sub-view is shown.
int SousVueSimulation() { return sousVuesEcnAffResultatSimulation.Montree(); }

void InitialiserSimulationsEcran() {
    resultatsMontres = false;
    InitialiserSousVuesSimulation();
}

void FinaliserSimulationsEcran() {
    // Withdrawn first so that the sub-views close while the container's form still exists; the
    // container itself is finalised after the results sheet has been let go.
    ecranSimulations.Retirer();
    // the results' sheet still docked is freed where it stands, its panel going with the host
    ecranVisualisationSimulations.Abandonner();
    ecranSimulations.Finaliser();
}

} // namespace tvl
