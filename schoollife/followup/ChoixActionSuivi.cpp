/*
 * Offers the kinds of follow-up action in one or two lists and hands back the chosen kind, with a
 * flag telling a reception from a sending. ChoisirActionSuivi builds the window, Preparer fills
 * and sizes it, the modal loop runs, then Choix reads the selected row. The two lists share a
 * single choice: SurSelection clears one when the other gains a row, and the state of the validate
 * button records whether a choice exists. The closed window is not freed at once but stays in
 * FicheDoubleSelection until the next call or the finalisation.
 */
#include "schoollife/followup/ChoixActionSuivi.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <string>

#include "controls/LiensCoquille.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/Patience.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/SaisieActionSuivi.h"
#include "tables/UniteTable.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"

namespace tvl {

// The one chooser window, open or already closed. The destructor resets it, which lets
// ChoisirActionSuivi detect that its window disappeared during the modal loop.
TFicheDoubleSelection* FicheDoubleSelection = nullptr;

namespace {

constexpr int kHauteurLigneChoixAction = 19, kHauteurTitreChoixAction = 20, kHauteurModifierChoixAction = 17,
              kHauteurBoutonsChoixAction = 33, kBordListeChoixAction = 4, kLignesMinChoixAction = 8, kLignesMaxChoixAction = 12;
// Pixels the window is raised above the anchor's top, and pixels the anchor's rectangle is shifted
// right before the window is put beside it.
constexpr int kDecalageAncreChoixAction = 12, kDroiteAncreChoixAction = 225;
constexpr uint32_t kCouleurModifierChoixAction = 0x00F0C8A4;

// Rows used to compute the height asked for, not the rows in the list: 3 kinds ask for 8 rows, 10
// ask for 10, 30 ask for 12 and the rest scroll.
int LignesCompteesChoixAction(size_t n) { return std::clamp(int(n), kLignesMinChoixAction, kLignesMaxChoixAction); }

// lignes must outlive the list's use of it: the constructor passes the address of its own Envois
// or Receptions, members that Remplir refills in place, so the address does not change.
TVyxStringList* ListeChoixAction(QWidget* parent, const char* nom, const std::vector<uint32_t>* lignes) {
    TVyxStringList* l = vcl::Child<TVyxStringList>(parent, nom);
    l->SetColor(vcl::clWhite);
    l->Font().SetStyle(0);
    l->SetFixedRows(0);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(static_cast<TListOptions>(goHorzLine | goThumbTracking));
    l->SetDefaultRowHeight(kHauteurLigneChoixAction);
    l->SetVyxOptions(AvecModification);
    // Rows are ranks in a vector, with no table cursor behind them, so moving succeeds at once and
    // there is no position to save or restore.
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](vcl::TObject*) {};
    l->SurRestaurerPointeurs = [](vcl::TObject*) {};
    AjouterColonnesActionSuivi(l, lignes, "EcnDoubleSelectionAucune");
    return l;
}

// Rank from 1 of the first selected row, 0 when none is selected; callers subtract 1 to index the
// vectors.
int LigneChoisieChoixAction(const TVyxStringList* l) { return l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0; }

// The monitor of the main window, the primary one without it.
QRect EcranChoixAction() {
    QScreen* s = vcl::Application().MainForm ? vcl::Application().MainForm->screen() : nullptr;
    if (!s) s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

void LibererFicheChoixAction() {
    if (!FicheDoubleSelection) return;
    DesinscrireFicheOuverte(FicheDoubleSelection);
    delete FicheDoubleSelection;
    FicheDoubleSelection = nullptr;
}

} // namespace

// Builds the controls without any data: Preparer must run before the window is shown, since it
// sets the visible lists, the rows and the size.
TFicheDoubleSelection::TFicheDoubleSelection(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheDoubleSelection");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-11);
    SetCaption(TraduireCle("EcnDoubleSelectionTitre"));

    PanelListes = PanneauActionSuivi(this, "PanelListes");
    PanelListe1 = PanneauActionSuivi(PanelListes, "PanelListe1");
    PanelTitreListe1 = PanneauActionSuivi(PanelListe1, "PanelTitreListe1");
    ListeDoubleSelection = ListeChoixAction(PanelListe1, "ListeDoubleSelection", &Envois);
    PanelNouveau = PanneauActionSuivi(PanelListe1, "PanelNouveau");
    PanelListe2 = PanneauActionSuivi(PanelListes, "PanelListe2");
    PanelTitreListe2 = PanneauActionSuivi(PanelListe2, "PanelTitreListe2");
    ListeDoubleSelection2 = ListeChoixAction(PanelListe2, "ListeDoubleSelection2", &Receptions);
    PanelNouveau2 = PanneauActionSuivi(PanelListe2, "PanelNouveau2");
    for (TVyxPanel* t : {PanelTitreListe1, PanelTitreListe2}) {
        t->Font().SetStyle(vcl::fsBold);
        t->setVisible(false);
    }
    for (TVyxPanel* n : {PanelNouveau, PanelNouveau2}) {
        n->SetCaption(TraduireCle("EcnDoubleSelectionModifier"));
        n->SetColor(kCouleurModifierChoixAction);
        n->setCursor(Qt::PointingHandCursor);
    }
    PanelNouveau->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
        if (b == vcl::TMouseButton::mbLeft) EditerActions(true);
    };
    PanelNouveau2->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int, int) {
        if (b == vcl::TMouseButton::mbLeft) EditerActions(false);
    };

    PanelBoutons = PanneauActionSuivi(this, "PanelBoutons");
    CreerBoutonsActionSuivi(PanelBoutons, BoutonAnnuler, BoutonValider);
    BoutonValider->setEnabled(false);
    BoutonAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BoutonValider->OnClick = [this](vcl::TObject*) { Valider(); };

    // The flag passed to SurSelection names the list that changed: false for the sendings, true
    // for the receptions.
    ListeDoubleSelection->SurSelection = [this](vcl::TObject*) { SurSelection(false); };
    ListeDoubleSelection2->SurSelection = [this](vcl::TObject*) { SurSelection(true); };
    for (TVyxStringList* l : {ListeDoubleSelection, ListeDoubleSelection2}) {
        // a double click validates, when a row is chosen
        l->SurRequeteModification = [this](vcl::TObject*, TListCoord) {
            if (BoutonValider->isEnabled()) SetModalResult(vcl::mrOk);
            return false;
        };
        // a click on a row chooses it and validates
        l->OnMouseUp = [this, l](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
            // A modal result already set means the window is closing, for instance when the double
            // click has just validated, so this release must not act again.
            if (b != vcl::TMouseButton::mbLeft || ModalResult() != vcl::mrNone) return;
            TInfosDessin i;
            l->CalculerInfosDessin(i);
            const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
            if (c.X < 0 || c.Y < l->FixedRows() || c.Y >= l->RowCount()) return;
            // Cell rows count from 0 and selection ranks from 1: with no fixed row, cell row 2 is
            // rank 3. The release validates only a row that is already selected.
            if (l->EstLigneSelectionnee(c.Y - l->FixedRows() + 1)) Valider();
        };
    }
}

TFicheDoubleSelection::~TFicheDoubleSelection() {
    if (FicheDoubleSelection == this) FicheDoubleSelection = nullptr;
}

// Reads both vectors even when one list is hidden; Choix and the sizing therefore test the display
// flags rather than an empty vector.
void TFicheDoubleSelection::Remplir() {
    // "none" only when the receptions are offered alone: with a sending beside, no action is no choice
    LireActionsDeSuivi(Envois, Receptions, !EnvoisMontres);
}

// The order matters: EnvoisMontres is set before Remplir reads it, the vectors are filled before
// the row counts and the preselection, and ModifierMontre is known before the size is computed.
void TFicheDoubleSelection::Preparer(bool envois, bool receptions, uint32_t actionCourante) {
    EnvoisMontres = envois;
    ReceptionsMontrees = receptions;
    PanelListe1->setVisible(envois);
    PanelListe2->setVisible(receptions);
    PatienterPendantProcedure(TraduireCle("EcnDoubleSelectionEnCours"), [this] { Remplir(); });
    ModifierMontre = !ModeEnseignant() && OrientationEcrans.EditionActionsDeSuiviOfferte();
    PanelNouveau->setVisible(ModifierMontre);
    PanelNouveau2->setVisible(ModifierMontre);
    ListeDoubleSelection->ViderSelection();
    ListeDoubleSelection2->ViderSelection();
    ListeDoubleSelection->DefinirNombreLignes(int(Envois.size()), 1, 0);
    ListeDoubleSelection2->DefinirNombreLignes(int(Receptions.size()), 1, 0);

    PanelTitreListe1->SetCaption(TraduireCle("EcnDoubleSelectionEnvois"));
    PanelTitreListe2->SetCaption(TraduireCle("EcnDoubleSelectionReceptions"));
    PanelTitreListe1->setVisible(true);
    PanelTitreListe2->setVisible(true);

    // the current kind chosen in the shown list that holds it; an empty part preselects nothing, so
    // that "none" (which deletes a follow-up without sending) is never the choice by default
    auto selectionner = [actionCourante](TVyxStringList* l, const std::vector<uint32_t>& lignes) {
        const auto it = std::find(lignes.begin(), lignes.end(), actionCourante);
        if (it == lignes.end()) return false;
        // With kinds 4, 7, 9 and a current kind of 7, the index found is 1 and row 2 is selected.
        l->SelectionnerLigne(int(it - lignes.begin()) + 1);
        return true;
    };
    // A current kind of 0 selects nothing. The sendings are searched first, if shown; the
    // receptions are tried only when that search did not run or found nothing.
    if (actionCourante != 0 && !(envois && selectionner(ListeDoubleSelection, Envois)) && receptions)
        selectionner(ListeDoubleSelection2, Receptions);
    CalculTailleFenetre(true);
}

// With hauteur true the height follows the contents; with false the client height already set by
// the caller is kept, and only its sharing, the width and the positions are recomputed.
void TFicheDoubleSelection::CalculTailleFenetre(bool hauteur) {
    const int ligne = kHauteurLigneChoixAction + ListeDoubleSelection->ListLineWidth();
    const int nouveau = ModifierMontre ? kHauteurModifierChoixAction : 0;
    const bool un = EnvoisMontres, deux = ReceptionsMontrees;
    // each list's block: its title, its rows counted between 8 and 12, its "Modifier"
    const int bloc1 = un ? kHauteurTitreChoixAction + LignesCompteesChoixAction(Envois.size()) * ligne + kBordListeChoixAction + nouveau : 0;
    const int bloc2 = deux ? kHauteurTitreChoixAction + LignesCompteesChoixAction(Receptions.size()) * ligne + kBordListeChoixAction + nouveau : 0;
    // With 20-pixel rows and no "Modifier", 3 sendings ask for 20 + 8 * 20 + 4 = 184 and 10
    // receptions for 224, so the client height is 184 + 224 + 33 = 441.
    if (hauteur) SetClientHeight(bloc1 + bloc2 + kHauteurBoutonsChoixAction);
    const int hauteurListes = std::max(0, ClientHeight() - kHauteurBoutonsChoixAction);
    // a height cut by the monitor shared in proportion to what each list asked for
    const int h1 = !un ? 0 : !deux ? hauteurListes : hauteurListes * bloc1 / (bloc1 + bloc2);
    // The lower list takes the remainder, so no pixel is lost to integer division: blocks of 184
    // and 224 sharing 300 pixels get 135 and 165.
    const int h2 = hauteurListes - h1;
    // Compares the real number of rows, not the clamped one: 15 rows of 20 need 300 pixels and
    // overflow a 12-row block of 240. An exact fit needs no scroll bar.
    auto listeCourte = [&](int h, size_t lignes) { return int(lignes) * ligne > h - kHauteurTitreChoixAction - nouveau - kBordListeChoixAction; };
    const bool ascenseur = (un && listeCourte(h1, Envois.size())) || (deux && listeCourte(h2, Receptions.size()));
    // The first list is measured even when hidden; both lists get the same columns, so one width
    // serves for both.
    int largeur = ListeDoubleSelection->CalculerLargeurTotale() + ListeDoubleSelection->LireNombreColonnes() + kBordListeChoixAction;
    if (ascenseur) largeur += style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    SetClientWidth(largeur);

    PanelListes->SetBounds(0, 0, largeur, hauteurListes);
    // haut places only the panel; the title, list and "Modifier" are positioned inside it. A
    // hidden list has h at 0, hence the floor on the list's height.
    auto placer = [&](TVyxPanel* panneau, TVyxPanel* titre, TVyxStringList* liste, TVyxPanel* modifier, int haut, int h) {
        panneau->SetBounds(0, haut, largeur, h);
        titre->SetBounds(0, 0, largeur, kHauteurTitreChoixAction);
        liste->SetBounds(0, kHauteurTitreChoixAction, largeur, std::max(0, h - kHauteurTitreChoixAction - nouveau));
        modifier->SetBounds(0, h - nouveau, largeur, nouveau);
    };
    placer(PanelListe1, PanelTitreListe1, ListeDoubleSelection, PanelNouveau, 0, h1);
    placer(PanelListe2, PanelTitreListe2, ListeDoubleSelection2, PanelNouveau2, h1, h2);
    PanelBoutons->SetBounds(0, hauteurListes, largeur, kHauteurBoutonsChoixAction);
    BoutonAnnuler->SetBounds(2, 4, largeur / 2 - 4, 25);
    // Takes the odd pixel: for a width of 201, cancel spans 2 to 98 and validate 102 to 199,
    // leaving 2 pixels at each edge.
    BoutonValider->SetBounds(largeur / 2 + 2, 4, largeur - largeur / 2 - 4, 25);
}

void TFicheDoubleSelection::SurSelection(bool receptions) {
    TVyxStringList* liste = receptions ? ListeDoubleSelection2 : ListeDoubleSelection;
    TVyxStringList* autre = receptions ? ListeDoubleSelection : ListeDoubleSelection2;
    // one row of one list is the choice
    if (LigneChoisieChoixAction(liste) > 0) {
        // If this clearing raises the other list's selection event, that call finds no row in its
        // own list and so does not clear this one in return.
        autre->ViderSelection();
        autre->Invalidate();
    }
    const bool choisie = LigneChoisieChoixAction(ListeDoubleSelection) > 0 || LigneChoisieChoixAction(ListeDoubleSelection2) > 0;
    BoutonValider->setEnabled(choisie);
    // the default button, the focus left in the list: its arrow keys keep moving the choice, and
    // Enter there validates as well
    if (choisie) BoutonValider->setDefault(true);
}

// Used by the button and by the click on a row; the button's enabled state stands for "a row is
// chosen", and a result already set is not overwritten.
void TFicheDoubleSelection::Valider() {
    if (BoutonValider->isEnabled() && ModalResult() == vcl::mrNone) SetModalResult(vcl::mrOk);
}

void TFicheDoubleSelection::EditerActions(bool envois) {
    if (!ModifierMontre || edition_) return;
    // Blocks a second editor and tells event() that losing activation to the editor's window is
    // not a cancellation.
    edition_ = true;
    OrientationEcrans.EditerListeActionsDeSuivi(this, envois);
    // the kinds may have changed under both lists: a new choice is needed
    Remplir();
    // The old ranks pointed into the previous vectors and could now designate another kind, so no
    // selection is carried over.
    ListeDoubleSelection->ViderSelection();
    ListeDoubleSelection2->ViderSelection();
    ListeDoubleSelection->DefinirNombreLignes(int(Envois.size()), 1, 0);
    ListeDoubleSelection2->DefinirNombreLignes(int(Receptions.size()), 1, 0);
    CalculTailleFenetre(true);
    ListeDoubleSelection->Invalidate();
    ListeDoubleSelection2->Invalidate();
    BoutonValider->setEnabled(false);
    BoutonValider->setDefault(false);
    // Deactivations are ignored until the window is activated again, which activateWindow requests
    // below.
    actif_ = false;
    edition_ = false;
    activateWindow();
}

// Ignores a hidden list and leaves choix untouched when it returns false. With receptions 3 and 5
// and row 2 selected, choix becomes {true, 5}.
bool TFicheDoubleSelection::Choix(ActionSuiviChoisie& choix) const {
    const int envoi = EnvoisMontres ? LigneChoisieChoixAction(ListeDoubleSelection) : 0;
    const int reception = ReceptionsMontrees ? LigneChoisieChoixAction(ListeDoubleSelection2) : 0;
    if (envoi > 0 && size_t(envoi) <= Envois.size()) {
        choix = {false, Envois[size_t(envoi - 1)]};
        return true;
    }
    if (reception > 0 && size_t(reception) <= Receptions.size()) {
        choix = {true, Receptions[size_t(reception - 1)]};
        return true;
    }
    return false;
}

bool TFicheDoubleSelection::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && isVisible()) actif_ = true;
    // The window cancels itself when the user moves to another one, but only after having been
    // active once, so a deactivation during opening does not close it.
    if (e->type() == QEvent::WindowDeactivate && actif_ && !edition_ && isVisible()) {
        actif_ = false;
        if (ModalResult() == vcl::mrNone) SetModalResult(vcl::mrCancel);
    }
    if (e->type() == QEvent::Show) {
        const bool r = vcl::TForm::event(e);
        // the keys go to the upper list, or to the lower one alone
        (EnvoisMontres ? ListeDoubleSelection : ListeDoubleSelection2)->SetFocus();
        ListeDoubleSelection->Invalidate();
        ListeDoubleSelection2->Invalidate();
        // Brings the validate button in line with the row Preparer may have preselected; the flag
        // names the list holding it, so that choice is not cleared.
        SurSelection(LigneChoisieChoixAction(ListeDoubleSelection2) > 0);
        return r;
    }
    return vcl::TForm::event(e);
}

// Works on whole frame sizes in screen coordinates and may return a smaller height than asked,
// which the caller must then apply. An anchor top at or above 0 centres the window vertically.
QRect PlacerChoixActionSuivi(const QRect& ancre, const QSize& taille, const QRect& ecran) {
    int h = taille.height();
    const int w = taille.width();
    const int haut = ancre.top() > 0 ? ancre.top() - kDecalageAncreChoixAction : ecran.top() + (ecran.height() - h) / 2;
    // QRect::bottom() is the last pixel inside, so 1 is added to get the exclusive limit that the
    // sums below are compared with.
    const int bas = ecran.bottom() + 1, deuxTiers = ecran.height() * 2 / 3;
    if (h > deuxTiers && haut + h > bas) {
        if (haut + deuxTiers <= bas) h = deuxTiers;
        else if (bas - haut - 10 > 150) h = bas - haut - 10;
        else h = 330;
    }
    int y = haut;
    if (ancre.top() <= 0 || y < ecran.top() || y + h > bas) y = ecran.top() + (ecran.height() - h) / 2;
    // the anchor's own rectangle moved 225 pixels right: the window on its right, else on the left
    // of its left edge
    const QRect decale = ancre.translated(kDroiteAncreChoixAction, 0);
    // An anchor from x 100 to 299 is shifted to 325 to 524, so the window starts at 525. If it
    // would pass the right edge it ends just before 325, and if that passes the left edge it is
    // centred.
    int x = decale.right() + 1;
    if (x + w > ecran.right() + 1) x = decale.left() - w;
    if (x < ecran.left()) x = ecran.left() + (ecran.width() - w) / 2;
    return {x, y, w, h};
}

// Modal; choix is written only when true is returned. Without an anchor the window keeps its
// centred position.
bool ChoisirActionSuivi(QWidget* ancre, bool envois, bool receptions, uint32_t actionCourante, ActionSuiviChoisie& choix) {
    TPositionSauvee actions(UniteActionsDeSuivi().Table());
    LibererFicheChoixAction();
    FicheDoubleSelection = new TFicheDoubleSelection();
    TFicheDoubleSelection* f = FicheDoubleSelection;
    f->Preparer(envois, receptions, actionCourante);
    if (ancre) {
        const QRect rectangle(ancre->mapToGlobal(QPoint(0, 0)), ancre->size());
        f->Position = vcl::TPosition::poDesigned;
        // placed once shown, when the frame's size is known
        f->OnShow = [f, rectangle](vcl::TObject*) {
            // The placement reasons on the frame while SetClientHeight takes the inside, so the
            // difference is subtracted: a frame 30 pixels taller than its client, cut to 582,
            // gives a client height of 552.
            const QSize cadre = f->frameGeometry().size() - f->geometry().size();
            QRect place = PlacerChoixActionSuivi(rectangle, f->frameGeometry().size(), EcranChoixAction());
            if (place.height() != f->frameGeometry().height()) {
                // cut by the monitor: the lists may scroll now, the window widened for their bar
                f->SetClientHeight(place.height() - cadre.height());
                f->CalculTailleFenetre(false);
                // Placed again because a scroll bar may have widened the window, which can change
                // the side it fits on.
                place = PlacerChoixActionSuivi(rectangle, f->geometry().size() + cadre, EcranChoixAction());
            }
            f->move(place.topLeft());
        };
    }
    f->SetModalResult(vcl::mrNone);
    int32_t resultat = f->ShowModal();
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    // The pointer is compared before f is used: the window may have been destroyed during the
    // modal loop or the events processed after it.
    const bool valide = resultat == vcl::mrOk && FicheDoubleSelection == f && f->Choix(choix);
    // Registered with the address of the global pointer; LibererFicheChoixAction unregisters the
    // window before deleting it.
    if (FicheDoubleSelection == f) InscrireFicheOuverte(f, &FicheDoubleSelection);
    return valide;
}

void InitialiserChoixActionSuivi() {}

void FinaliserChoixActionSuivi() { LibererFicheChoixAction(); }

} // namespace tvl
