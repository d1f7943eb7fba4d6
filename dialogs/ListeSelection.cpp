/*
 * Runs one modal list window over a work table whose current record sits in a shared buffer,
 * reached through LigneListe(). OuvrirListeSelection rebuilds the window, lets the caller's fill
 * routine set up columns, hooks and mode, sizes the result, then blocks in ShowModal. Drawing,
 * toggling and the two bulk buttons position the table first and then read or write the buffer, so
 * they change the current record for whoever reads it next. After a change of ticks, Valider is
 * recomputed from the table. The window outlives its closing and is destroyed at the next opening
 * or in FinaliserListeSelection.
 */
#include "dialogs/ListeSelection.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "controls/DialoguesPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

// Null while no work table exists. LigneListe() reads through this pointer, so test it before
// touching the buffer.
TTableStockage* TableListeSelection = nullptr;
// While true, a row whose Modifiable is 0 keeps its tick: neither a click nor BtnDecocher changes
// it. The window constructor sets it back to false, so a caller must raise it after the window has
// been created, for instance in its fill routine.
bool CochesVerrouillees = false;
// Record number kept between SauverPointeurListeSelection and RestaurerPointeurListeSelection; 0
// means nothing was saved.
int32_t RecordListeSelectionSauve = 0;
TFicheListeSelection* FicheListeSelection = nullptr;

namespace {

using vcl::TRect;
// Contre le bord droit et en haut de la cellule, comme les titres.
constexpr uint32_t kFormatLibelle = vcl::DT_RIGHT | vcl::DT_TOP | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX;
constexpr int kHauteurPanelCoche = 33, kHauteurPanelBouton = 31, kHauteurLigneListeSelection = 19;

// Makes the n-th record in Ordre order current, counting from 1. Ordre only has to sort, not to be
// contiguous: with orders 10, 20 and 30, position 2 gives the record with 20. Returns false
// without a table or for a position below 1, which is what header rows give once converted.
bool AllerALaPositionOrdre(int32_t position) {
    return TableListeSelection && position > 0 &&
           StockageAllerALaPosition(TableListeSelection, kIndexListeOrdre, static_cast<uint32_t>(position));
}

} // namespace

// ---- La table de travail --------------------------------------------------------------------------

void CreerTableListeSelection() {
    // Drops the previous table first, so calling this twice leaves a single empty table.
    LibererTableListeSelection();
    StockageCreerTable(TableListeSelection, 0, sizeof(LigneListeSelection), 3);
    // The key parts below are declared by the address of fields in this buffer, so the table has
    // to be created before the reference is taken.
    auto& l = LigneListe();
    // Unique index: it is what makes AjouterLigneListeSelection refuse a number already present.
    // The other two accept duplicates, since several rows can share an order or a tick state.
    StockageDefinirIndex(TableListeSelection, kIndexListeNumero, 1, true);
    StockageDefinirPartieCle(TableListeSelection, 1, 1, &l.NumeroRecord, 4, ComparerCardinal);
    StockageDefinirIndex(TableListeSelection, kIndexListeOrdre, 1, false);
    StockageDefinirPartieCle(TableListeSelection, 2, 1, &l.Ordre, 4, ComparerCardinal);
    StockageDefinirIndex(TableListeSelection, kIndexListeCoche, 1, false);
    StockageDefinirPartieCle(TableListeSelection, 3, 1, &l.Coche, 1, ComparerOctet);
}

void LibererTableListeSelection() {
    StockageLibererTable(TableListeSelection);
    // The guards in the other routines test this pointer, so it must not keep the address of a
    // freed table.
    TableListeSelection = nullptr;
}

// Fills the shared buffer and then adds it as a record, so the record that was being read in the
// buffer is overwritten even when the addition is refused.
bool AjouterLigneListeSelection(int32_t numero, uint32_t ordre, const std::string& libelle, bool coche, bool modifiable,
                                const std::string& complement, uint32_t couleur) {
    if (!TableListeSelection) return false;
    auto& l = LigneListe();
    // Clears what the last record read left behind, padding bytes included, before the fields are
    // set.
    l = {};
    l.Coche = coche;
    l.Modifiable = modifiable;
    l.Ordre = ordre;
    l.NumeroRecord = numero;
    l.Libelle.Affecter(libelle);
    l.Complement.Affecter(complement);
    l.Couleur = couleur;
    return StockageAjouterRecord(TableListeSelection);
}

void RecupererCochesListeSelection(LongSet& ensemble) {
    // Emptied before the table test, so a caller without a table gets an empty set and not its old
    // content.
    LongSetVider(ensemble);
    if (!TableListeSelection) return;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, kIndexListeNumero); ok;
         ok = StockageAllerAuSuivant(TableListeSelection, kIndexListeNumero))
        if (LigneListe().Coche) LongSetAjouter(static_cast<uint32_t>(LigneListe().NumeroRecord), ensemble);
}

// ---- Les routines des colonnes ----------------------------------------------------------------------

void DessinerCocheListeSelection(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    // The background is painted before the row is looked up, so a row that is unticked or has no
    // record still gets a clean cell.
    auto& c = liste->Canvas();
    c.Brush.Color = (etat & gdSelected) ? vcl::clNavy : vcl::clWhite;
    c.FillRect(r);
    // Turns a grid row into a position from 1 by removing the fixed rows: with one fixed row, row
    // 1 gives 1; with two, row 2 gives 1.
    if (!AllerALaPositionOrdre(row - liste->FixedRows() + 1) || !LigneListe().Coche || !FicheListeSelection) return;
    const QImage* image = &FicheListeSelection->ImageCoche;
    // In locked mode the colour tells which ticks can still be changed: green for a modifiable
    // row, grey for a fixed one.
    if (CochesVerrouillees)
        image = LigneListe().Modifiable ? &FicheListeSelection->ImageCocheVerte : &FicheListeSelection->ImageCocheGrise;
    // Centres the mark, 10 being the width the images are drawn with in the constructor: in a cell
    // 30 wide it starts 10 pixels from the left.
    c.Draw(r.Left + (r.Width() - 10) / 2, r.Top + (r.Height() - image->height()) / 2, *image);
}

void BasculerCocheListeSelection(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    // Cleared before the early returns, so the caller sees false even when the row is missing or
    // locked and nothing toggles.
    continuer = false;
    if (!AllerALaPositionOrdre(row)) return;
    if (CochesVerrouillees && !LigneListe().Modifiable) return;
    LigneListe().Coche = !LigneListe().Coche;
    // The record must be written before ActualiserBoutonValiderListeSelection runs, because that
    // routine reuses the same buffer as a search key and would lose the new tick.
    StockageModifierRecord(TableListeSelection);
    liste->InvaliderLigne(row);
    ActualiserBoutonValiderListeSelection();
}

bool AllerALaLigneListeSelection(TVyxCustomList* liste, TListCoord cellule) {
    return AllerALaPositionOrdre(cellule.Y - liste->FixedRows() + 1);
}

// Steps from the current record and ignores the cell, so it relies on AllerALaLigneListeSelection
// having positioned the table and on nothing moving it in between.
bool AvancerListeSelection(TVyxCustomList*, TListCoord) {
    return TableListeSelection && StockageAllerAuSuivant(TableListeSelection, kIndexListeOrdre);
}

// Drawing a cell moves the current record, so a caller that needs its place brackets such work
// with this call and RestaurerPointeurListeSelection. There is one saved slot: a second save
// replaces the first.
void SauverPointeurListeSelection() {
    if (TableListeSelection) RecordListeSelectionSauve = static_cast<int32_t>(StockageNumeroRecordCourant(TableListeSelection));
}

// Goes back by record number and not by position, so the place is found again even if the order of
// the rows has changed.
void RestaurerPointeurListeSelection() {
    if (TableListeSelection && RecordListeSelectionSauve > 0)
        StockageAllerAuRecord(TableListeSelection, static_cast<uint32_t>(RecordListeSelectionSauve));
}

namespace {
// Shared by the two label columns. With normal set, the text is in regular weight and ignores the
// lock; otherwise it is bold and fades on rows that cannot be changed.
void DessinerLibelle(TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat, bool normal) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetStyle(normal ? 0 : vcl::fsBold);
    if (!AllerALaPositionOrdre(row - liste->FixedRows() + 1)) {
        c.FillRect(r);
        return;
    }
    vcl::TColor couleur = choisie ? vcl::clWhite : vcl::clBlack;
    // A selected row keeps its white text even when locked, as the faded colour is meant for the
    // white background and not the navy one.
    if (!normal && CochesVerrouillees && !LigneListe().Modifiable && !choisie) couleur = vcl::clBtnFace;
    c.Font.SetColor(couleur);
    DessinerTexteCellule(c, r, 2, 0, LigneListe().Libelle.Texte(), kFormatLibelle);
}
} // namespace

void DessinerLibelleListeSelection(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    DessinerLibelle(liste, row, r, etat, false);
}
void DessinerLibelleNormalListeSelection(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    DessinerLibelle(liste, row, r, etat, true);
}

// Enables Valider when at least one row is ticked, using one search in the tick index instead of a
// walk through the table. In mode 2 it stays enabled whatever the ticks. The search moves the
// current record.
void ActualiserBoutonValiderListeSelection() {
    if (!FicheListeSelection) return;
    bool coche = false;
    if (TableListeSelection) {
        // The buffer doubles as the search key: 1 is placed in Coche, then looked up. Coche is
        // tested again afterwards so that only a record that is really ticked counts.
        LigneListe().Coche = 1;
        coche = StockageChercherCle(TableListeSelection, kIndexListeCoche) != 0 && LigneListe().Coche;
    }
    FicheListeSelection->BtnValider->setEnabled(coche || FicheListeSelection->ModeCoche == 2);
}

// ---- La fenêtre ----------------------------------------------------------------------------------------

TFicheListeSelection::TFicheListeSelection(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeSelection");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetHeight(-13);
    SetBounds(0, 0, 341, 345);

    MemoCommentaire = vcl::Child<vcl::TMemo>(this, "MemoCommentaire");
    MemoCommentaire->SetReadOnly(true);
    MemoCommentaire->setFocusPolicy(Qt::NoFocus);
    MemoCommentaire->SetBorderStyle(vcl::TBorderStyle::bsNone);

    PanelBtnCoche = vcl::Child<TVyxPanel>(this, "PanelBtnCoche");
    PanelBtnCoche->SetBevelOuter(TBevelCut::bvNone);
    BtnCocher = vcl::Child<vcl::TButton>(PanelBtnCoche, "BtnCocher").Caption(TraduireCle("EcnLstSelectionToutCocher"));
    BtnDecocher = vcl::Child<vcl::TButton>(PanelBtnCoche, "BtnDecocher").Caption(TraduireCle("EcnLstSelectionToutDecocher"));
    BtnDecocher->Tag = 1;
    for (vcl::TButton* b : {BtnCocher, BtnDecocher}) {
        b->Font().SetStyle(vcl::fsBold);
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnCocher->OnClick = [this](vcl::TObject*) { BtnCocherClick(); };
    BtnDecocher->OnClick = [this](vcl::TObject*) { BtnDecocherClick(); };
    PanelBtnCoche->OnPreResize = [this](vcl::TObject*) { PanelBtnCochePreResize(); };

    ListeSelection = vcl::Child<TVyxSortedStringList>(this, "ListeSelection");
    auto* l = ListeSelection->Liste;
    l->SetColor(vcl::clWhite);
    l->SetDefaultRowHeight(kHauteurLigneListeSelection);
    l->SetDefaultMinColWidth(19);
    l->Font().SetName("Arial");
    l->Font().SetHeight(-12);
    l->Font().SetStyle(vcl::fsBold);
    l->SetFixedCols(0);
    l->SetVyxOptions(SansSelection);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goRangeSelect | goThumbTracking);
    l->HintCursor = 2;
    // These handlers read the Proc fields when they fire, not when they are installed, so a fill
    // routine can set or replace the hooks after construction. An unset hook is simply skipped.
    ListeSelection->SurSelection = [this](vcl::TObject*) { ListeSelectionSurSelection(); };
    ListeSelection->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        if (ProcAccederAuPremier) ProcAccederAuPremier(ListeSelection->Liste, c);
        return false;
    };
    ListeSelection->SurAvancer = [this](vcl::TObject*, TListCoord c) {
        if (ProcAvancer) ProcAvancer(ListeSelection->Liste, c);
        return false;
    };
    ListeSelection->SurSauverPointeurs = [this](vcl::TObject*) {
        if (ProcSauverPointeurs) ProcSauverPointeurs();
    };
    ListeSelection->SurRestaurerPointeurs = [this](vcl::TObject*) {
        if (ProcRestaurerPointeurs) ProcRestaurerPointeurs();
    };
    ListeSelection->SurSuppression = [this](vcl::TObject*) {
        if (ProcSuppression) ProcSuppression(ListeSelection->Liste);
    };
    ListeSelection->SurAccederInfoFantome = [this](vcl::TObject*, int col, int row) {
        return ProcAccederInfoFantome ? ProcAccederInfoFantome(ListeSelection->Liste, col, row) : std::string();
    };
    ListeSelection->SurParseur = [this](vcl::TObject*, const std::string& t) {
        // Without a parser the answer is -1, and the text is not looked up at all.
        return ProcParseur ? ProcParseur(ListeSelection->Liste, t) : -1;
    };
    l->OnDblClick = [this](vcl::TObject*) { ListeSelectionDblClick(); };
    // Dans une liste à cocher, un clic sur une cellule lance la routine de sa colonne (la coche
    // bascule) ; le double clic ne l'appelle pas une seconde fois.
    ListeSelection->SurRequeteModification = [this](vcl::TObject*, TListCoord) { return ModeCoche == 0; };
    l->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) {
        auto* liste = ListeSelection->Liste;
        if (ModeCoche == 0 || b != vcl::TMouseButton::mbLeft || (s & (vcl::ssShift | vcl::ssCtrl | vcl::ssAlt | vcl::ssDouble)))
            return;
        const TListCoord c = liste->CelluleSousSouris(x, y);
        // Rejects clicks outside the cells, on the fixed rows or below the last row, and does
        // nothing in a list that was not made editable.
        if (c.X < 0 || c.Y < liste->FixedRows() || c.Y >= liste->RowCount() || !(liste->VyxOptions() & AvecModification)) return;
        TypeToucheDeValidation touche = tvAucune;
        bool continuer = true;
        liste->EditerColonne(c.X, c.Y, touche, continuer);
    };
    l->OnKeyDown = [this](vcl::TObject*, uint16_t& key, vcl::TShiftState) { ListeSelectionKeyDown(key); };
    l->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) {
        auto* liste = ListeSelection->Liste;
        liste->SetCursor(vcl::crDefault);
        const TListCoord c = liste->CelluleSousSouris(x, y);
        // The special cursor appears only over data rows of the first column, and only when that
        // column is the tick column. The grid counts columns from 0 while the displayed name is
        // asked for from 1.
        if (c.X == 0 && c.Y >= liste->FixedRows() && ListeSelection->LireNomColonneAffichee(1) == "Select")
            liste->SetCursor(1);
    };

    PanelBouton = vcl::Child<TVyxPanel>(this, "PanelBouton");
    PanelBouton->SetBevelOuter(TBevelCut::bvNone);
    BtnAnnuler = new TBoutonDialogue(PanelBouton, true);
    BtnAnnuler->setObjectName("BtnAnnuler");
    BtnValider = new TBoutonDialogue(PanelBouton, false);
    BtnValider->setObjectName("BtnValider");
    for (vcl::TButton* b : {BtnAnnuler, BtnValider}) {
        b->Font().SetStyle(vcl::fsBold);
        b->setFocusPolicy(Qt::NoFocus);
    }
    BtnAnnuler->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    OnClose = [this](vcl::TObject*, vcl::TCloseAction& a) { FormClose(a); };

    // FormCreate
    ImageCoche = DessinerImageCoche(QColor(0, 0, 0), 10);
    ImageCocheVerte = DessinerImageCoche(QColor(0, 150, 0), 10);
    ImageCocheGrise = DessinerImageCoche(QColor(128, 128, 128), 10);
    CochesVerrouillees = false;
}

TFicheListeSelection::~TFicheListeSelection() {
    // Cleared only if it still designates this instance, so destroying another window leaves the
    // current one reachable.
    if (FicheListeSelection == this) FicheListeSelection = nullptr;
}

bool TFicheListeSelection::event(QEvent* e) {
    if (e->type() == QEvent::Show) {
        // The base class handles the event first; FormShow then sets the row count, the button
        // state and the focus on a window already shown.
        const bool r = vcl::TForm::event(e);
        FormShow();
        return r;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            auto* annuler = dynamic_cast<TBoutonDialogue*>(BtnAnnuler);
            // While an in-place entry has suspended cancellation, Escape does not close the
            // window, yet the key is still consumed.
            if (!annuler || annuler->AnnulationActive()) SetModalResult(vcl::mrCancel);
            return true;
        }
        // Enter counts only while Valider is both default and enabled.
        // TBoutonsSuspendusListeSelection removes the default role, which lets the key through to
        // the normal handling during an entry.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && BtnValider->isDefault() && BtnValider->isEnabled()) {
            BtnValider->Click();
            return true;
        }
    }
    return vcl::TForm::event(e);
}

void TFicheListeSelection::FormShow() {
    ListeSelection->DefinirNombreLignes(NombreLignes, 2, 0);
    ListeSelectionSurSelection();
    // Must come last: ListeSelectionSurSelection may have just given the focus to Valider, and the
    // arrow keys are handled by the list.
    ListeSelection->Liste->setFocus();
}

void TFicheListeSelection::FormClose(vcl::TCloseAction& action) {
    // The hook runs only when closing through Valider. It receives the close action by reference
    // and can therefore change it.
    if (ProcValidation && ModalResult() == vcl::mrOk) ProcValidation(this, action);
}

void TFicheListeSelection::ListeSelectionSurSelection() {
    ValiderSelonSelection();
    if (ProcSelection) ProcSelection(ListeSelection->Liste);
}

void TFicheListeSelection::ValiderSelonSelection() {
    const bool choix = ListeSelection->NombreLignesSelectionnees() > 0;
    // In modes 1 and 2 the selection has no say here; the button then depends on the ticks or
    // stays free.
    if (ModeCoche == 0) BtnValider->setEnabled(choix);
    if (BtnValider->isEnabled() && ModeCoche == 0) {
        BtnValider->setDefault(true);
        BtnValider->setFocus();
    }
}

void TFicheListeSelection::ListeSelectionDblClick() {
    // A double click stands for Valider in a list that is not editable and has a row selected; in
    // an editable one it does not close the window.
    if (!(ListeSelection->Liste->VyxOptions() & AvecModification) && ListeSelection->NombreLignesSelectionnees() > 0)
        SetModalResult(vcl::mrOk);
}

void TFicheListeSelection::ListeSelectionKeyDown(uint16_t& key) {
    if (key != vcl::VK_UP && key != vcl::VK_DOWN) return;
    const bool haut = key == vcl::VK_UP;
    // Consumes the key so that the grid does not move a second time on its own.
    key = 0;
    const int derniere = NombreLignes; // la dernière ligne de données, comptée depuis 1
    if (derniere <= 0) return;
    // 0 stands for no selection. With 5 rows, Up from 3 gives 2; with nothing selected, Up takes
    // row 1 and Down row 5; Down from 5 gives 0 and nothing moves.
    const int r = ListeSelection->NombreLignesSelectionnees() > 0 ? ListeSelection->LigneSelectionnee(1) : 0;
    int cible = 0;
    if (haut)
        cible = r == 0 ? 1 : (r >= 2 ? r - 1 : 0);
    else
        // Bas descend jusqu'à la dernière ligne, comme Haut monte jusqu'à la première.
        cible = r == 0 ? derniere : (r < derniere ? r + 1 : 0);
    if (cible == 0) return;
    ListeSelection->ViderSelection();
    ListeSelection->SelectionnerLigne(cible);
    ListeSelection->MontrerSelection();
    // Called by hand because the list does not announce a selection set by the program; Valider
    // and the caller's hook would otherwise keep the old state.
    ListeSelectionSurSelection();
}

void TFicheListeSelection::PanelBtnCochePreResize() {
    const int w = PanelBtnCoche->Width(), h = PanelBtnCoche->Height();
    // Splits the space left by two 100-pixel buttons into three equal gaps. A width of 341 gives
    // gaps of 47 and a second button at 194; at 160 the gap is 0 and each button shrinks to 80.
    const int ecart = std::max(0, (w - 200) / 3);
    const int haut = std::max(0, (h - 25) / 2);
    const int largeur = std::min(100, w / 2), hauteur = std::min(25, h);
    BtnCocher->SetBounds(ecart, haut, largeur, hauteur);
    BtnDecocher->SetBounds(BtnCocher->Width() + 2 * ecart, haut, largeur, hauteur);
}

void TFicheListeSelection::BtnCocherClick() {
    if (!TableListeSelection) return;
    // Walks index 0 and not the tick index, whose key changes with each record written during the
    // loop.
    for (bool ok = StockageAllerAuPremier(TableListeSelection, 0); ok; ok = StockageAllerAuSuivant(TableListeSelection, 0)) {
        LigneListe().Coche = 1;
        StockageModifierRecord(TableListeSelection);
    }
    ListeSelection->Invalidate();
    ActualiserBoutonValiderListeSelection();
}

void TFicheListeSelection::BtnDecocherClick() {
    if (!TableListeSelection) return;
    for (bool ok = StockageAllerAuPremier(TableListeSelection, 0); ok; ok = StockageAllerAuSuivant(TableListeSelection, 0)) {
        // Skipped rows keep their tick; the loop still advances, since continue runs the step to
        // the next record.
        if (CochesVerrouillees && !LigneListe().Modifiable) continue;
        LigneListe().Coche = 0;
        StockageModifierRecord(TableListeSelection);
    }
    ListeSelection->Invalidate();
    ActualiserBoutonValiderListeSelection();
}

// Remembers the window in a QPointer, which becomes null if the window is destroyed during the
// entry; the destructor then has nothing to restore.
TBoutonsSuspendusListeSelection::TBoutonsSuspendusListeSelection() : fiche_(FicheListeSelection) {
    if (!fiche_) return;
    defaut_ = fiche_->BtnValider->isDefault();
    fiche_->BtnValider->setDefault(false);
    if (auto* annuler = dynamic_cast<TBoutonDialogue*>(fiche_->BtnAnnuler)) annuler->SuspendreAnnulation(true);
}

TBoutonsSuspendusListeSelection::~TBoutonsSuspendusListeSelection() {
    if (!fiche_) return;
    fiche_->BtnValider->setDefault(defaut_);
    if (auto* annuler = dynamic_cast<TBoutonDialogue*>(fiche_->BtnAnnuler)) annuler->SuspendreAnnulation(false);
}

// ---- Ouverture et disposition -------------------------------------------------------------------------

void PreparerFicheListeSelection(const std::string& titre) {
    // A registered window is taken off the register before being deleted. The pointer is then
    // null, which makes the second delete below harmless.
    if (FicheListeSelection && DesinscrireFicheOuverte(FicheListeSelection)) {
        delete FicheListeSelection;
        FicheListeSelection = nullptr;
    }
    delete FicheListeSelection; // une instance que personne n'avait inscrite
    FicheListeSelection = new TFicheListeSelection();
    FicheListeSelection->SetCaption(titre);
    FicheListeSelection->BtnAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    FicheListeSelection->BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    FicheListeSelection->ProcValidation = nullptr;
    FicheListeSelection->ListeSelection->SupprimerColonnes();
}

void DimensionnerFicheListeSelection(TFicheListeSelection* f, vcl::TPoint point, const std::string& commentaire) {
    auto* l = f->ListeSelection->Liste;
    // La grille garde plus de lignes que de lignes fixes : les lignes fixes d'abord, puis les lignes de
    // données dessous (avec une ligne de création et sans données, le titre et la ligne de création).
    const int fixes = (l->VyxOptions() & AvecCreation) ? 2 : 1;
    if (l->RowCount() <= fixes) l->SetRowCount(fixes + 1);
    l->SetFixedRows(fixes);
    f->ListeSelection->DefinirNombreLignes(f->NombreLignes, 2, 0);
    const int lignes = f->LignesHauteur > 0 ? f->LignesHauteur : f->NombreLignes;
    // Shows between 5 and 10 rows: 3 rows give 5, 7 give 7, 40 give 10, and the rest is reached by
    // scrolling.
    const int visibles = lignes > 10 ? 10 : (lignes < 5 ? 5 : lignes);
    // Each row takes one pixel more than its height, for the grid line. With one fixed row, 7
    // visible rows and a height of 19, this gives 8 × 20 + 4 = 164.
    const int hauteurListe = (l->FixedRows() + visibles) * (l->DefaultRowHeight() + 1) + 4;
    const int largeur = std::max(160, f->ListeSelection->CalculerLargeurTotale() + 6);
    const bool coches = f->ModeCoche == 1 || f->ModeCoche == 2;
    f->PanelBtnCoche->setVisible(coches);

    int hauteurMemo = 0;
    if (!commentaire.empty()) {
        const std::string texte = " " + commentaire;
        f->MemoCommentaire->SetText(texte);
        const QFontMetrics fm(f->Font().ToQFont());
        const QRect boite = fm.boundingRect(QRect(0, 0, largeur - 8, 10000), Qt::TextWordWrap, vcl::AnsiToQString(texte));
        // Rounds the measured height up to whole lines and keeps at least one, so a partly filled
        // last line still gets its space.
        const int lignes = std::max(1, (boite.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
        hauteurMemo = (fm.height() + 1) * lignes + 5;
        f->MemoCommentaire->setVisible(true);
    } else {
        f->MemoCommentaire->SetText("");
        f->MemoCommentaire->setVisible(false);
    }
    // Sum of the stacked parts, each counted only if present. A 164-pixel list with tick buttons
    // and no comment gives 164 + 31 + 33 = 228; the placement below must use the same heights.
    const int hauteur = hauteurListe + kHauteurPanelBouton + (coches ? kHauteurPanelCoche : 0) + hauteurMemo;
    f->SetBounds(point.X, point.Y, largeur, hauteur);
    int y = 0;
    if (hauteurMemo) {
        f->MemoCommentaire->SetBounds(0, 0, largeur, hauteurMemo);
        y += hauteurMemo;
    }
    if (coches) {
        f->PanelBtnCoche->SetBounds(0, y, largeur, kHauteurPanelCoche);
        f->PanelBtnCochePreResize();
        y += kHauteurPanelCoche;
    }
    f->ListeSelection->SetBounds(0, y, largeur, hauteurListe);
    f->PanelBouton->SetBounds(0, hauteur - kHauteurPanelBouton, largeur, kHauteurPanelBouton);
    f->BtnAnnuler->SetBounds(0, 5, largeur / 2 - 3, 25);
    f->BtnValider->SetBounds(f->BtnAnnuler->Width(), 5, largeur / 2 - 3, 25);
    if (f->ModeCoche == 1) ActualiserBoutonValiderListeSelection();
}

int32_t OuvrirListeSelection(vcl::TPoint point, const std::string& titre, const std::string& commentaire,
                             std::function<void()> remplir,
                             std::function<void(TFicheListeSelection*, vcl::TCloseAction&)> validation, int position) {
    // Leaves before PreparerFicheListeSelection, so the window of the previous opening remains
    // readable.
    if (!remplir) return vcl::mrCancel;
    PreparerFicheListeSelection(titre);
    TFicheListeSelection* f = FicheListeSelection;
    // Set before the fill routine, which may raise it to 1 or 2. Sizing comes after it because it
    // depends on the mode, the columns and the row count.
    f->ModeCoche = 0;
    remplir();
    auto* l = f->ListeSelection->Liste;
    l->SetVyxOptions(l->VyxOptions() | AvecModification);
    f->Position = position == 4 ? vcl::TPosition::poScreenCenter : vcl::TPosition::poDesigned;
    DimensionnerFicheListeSelection(f, point, commentaire);
    // Replaces the hook only when one is given, so a validation set by the fill routine survives.
    if (validation) f->ProcValidation = std::move(validation);
    f->SetModalResult(vcl::mrNone);
    f->PlaceOnShow();
    int32_t resultat = f->ShowModal();
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    // The window may have been destroyed or replaced while the modal loop or processEvents ran.
    // The comparison uses only the address, and f is registered only if it is still the current
    // one.
    if (FicheListeSelection == f) InscrireFicheOuverte(f, &FicheListeSelection);
    return resultat;
}

void InitialiserListeSelection() {
    // Lets other code give the row count without knowing this window. The count is kept in
    // NombreLignes as well as in the list, because sizing and the arrow keys read it there;
    // without a window the call does nothing.
    DialoguesEcrans.DefinirNombreLignesListe = [](int32_t lignes) {
        if (!FicheListeSelection) return;
        FicheListeSelection->NombreLignes = lignes;
        FicheListeSelection->ListeSelection->DefinirNombreLignes(lignes, 2, 0);
    };
}

void FinaliserListeSelection() {
    if (FicheListeSelection) {
        // Taken off the register before deletion, as in PreparerFicheListeSelection. The table is
        // released only after the window whose cells are drawn from it.
        DesinscrireFicheOuverte(FicheListeSelection);
        delete FicheListeSelection;
        FicheListeSelection = nullptr;
    }
    LibererTableListeSelection();
    NotesEcrans = {};
}

} // namespace tvl
