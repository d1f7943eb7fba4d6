/*
 * Drives the shared selection dialog over the categories table: PreparerListeCategories hands it
 * the column and the drawing, entry, selection and deletion routines, and ChoisirCategorieCahier
 * opens it and reports the outcome. Rows are not copied: a grid row is turned into a rank in label
 * order, and the table is moved to that rank when the row is drawn, renamed or selected. Two
 * file-level variables carry the state between these callbacks, the chosen record's number and the
 * category being typed. A successful creation, renaming or deletion ends in
 * ActualiserListeCategories, which counts the rows again, selects the chosen record and refits the
 * column.
 */
#include "homework/ListeCategoriesCahier.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <string>

#include "controls/EtatFenetre.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeSelection.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/Referentiels.h"

namespace tvl {

namespace {

using namespace vcl;

// Reaching a rank, stepping to the next record and asking for a record's position must all use
// this one index; otherwise a row would be drawn from one record and act on another.
constexpr uint32_t kIndexLibelleListeCategories = 2;
constexpr int kLargeurColonneCategories = 280;
constexpr TColor kFondCategorieParDefaut = 0x00E1E1E1;
// DT_NOPREFIX keeps an ampersand in a label as typed, and DT_VCENTER only takes effect together
// with DT_SINGLELINE.
constexpr uint32_t kFormatListeCategories = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// A record number rather than a rank, so it still designates the same category after a renaming or
// a creation has shifted the rows; 0 means none.
uint32_t gCategorieChoisie = 0;
// The record being renamed, or the one being created.
CategorieCahierDeTexte gCategorieTravail{};

TTableStockage* T_ListeCategories() { return UniteCategoriesCahierDeTexte().Table(); }
// The dialog's pointer is read again at each call, so a test made after a cell entry or a message
// sees whether the dialog is still there.
TFicheListeSelection* F_ListeCategories() { return FicheListeSelection; }
TVyxSortedStringList* L_ListeCategories() { return FicheListeSelection ? FicheListeSelection->ListeSelection : nullptr; }

// Ranks start at 1 on the first row below the fixed ones: with one fixed row, grid row 1 gives
// rank 1 and row 3 gives rank 3. A fixed row gives 0 or less, which AllerALaCategorie refuses.
int RangListeCategories(TVyxCustomList* liste, int row) { return row - liste->FixedRows() + 1; }

bool AllerALaCategorie(int rang) {
    return T_ListeCategories() && rang > 0 && StockageAllerALaPosition(T_ListeCategories(), kIndexLibelleListeCategories, uint32_t(rang));
}

int32_t NombreCategories() { return int32_t(UniteCategoriesCahierDeTexte().Compter()); }

void DessinerTitreCategories(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    if (row != 0) return;
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(fsBold);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstLibelle"), kFormatListeCategories);
}

// During a creation the row shows the working record's label, which SaisirCategorie has just
// emptied, instead of the "new" caption.
void DessinerCreationCategorie(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    c.Font.SetColor(clNavy);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    const std::string texte = (liste->EtatSaisie & esCreation) ? gCategorieTravail.Libelle.Texte() : TraduireCle("TvlConstNouveau");
    DessinerTexteCellule(c, r, 2, 0, texte, kFormatListeCategories);
}

void DessinerCategorie(TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    std::string libelle;
    bool parDefaut = false;
    {
        // Drawing has to move the table to the row's record, so the move stays within this guard's
        // scope and both values are copied out before it ends. A rank that is not found leaves an
        // empty label on a white row.
        TPositionSauvee garde(T_ListeCategories());
        if (AllerALaCategorie(RangListeCategories(liste, row))) {
            libelle = LireLibelleCategorieCahierDeTexte();
            parDefaut = CategorieCahierDeTexteEstParDefaut();
        }
    }
    // The selection colour takes precedence over the grey of a default category.
    c.Brush.Color = choisie ? clNavy : (parDefaut ? kFondCategorieParDefaut : clWhite);
    c.Font.SetColor(choisie ? clWhite : clBlack);
    c.Font.SetStyle(0);
    c.FillRect(r);
    DessinerTexteCellule(c, r, 2, 0, libelle, kFormatListeCategories);
}

void MessageNomDejaDansListe() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", gmSimple, mbOK);
}

// Serves both renaming and creation, told apart by the list's esCreation state. The typed text is
// only written to the table once the cell entry is accepted; a label that the table refuses resets
// `touche` to tvAucune and shows the duplicate-name message.
void SaisirCategorie(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!F_ListeCategories() || !T_ListeCategories()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    uint32_t categorie = 0;
    if (!creation) {
        if (!AllerALaCategorie(RangListeCategories(liste, row))) return;
        // default categories keep their labels
        if (CategorieCahierDeTexteEstParDefaut()) return;
        // The number is kept because the row's rank depends on the label, and the table may stand
        // elsewhere once the entry is over.
        categorie = StockageNumeroRecordCourant(T_ListeCategories());
        gCategorieTravail = CategorieCahierDeTexteCourante();
    } else {
        gCategorieTravail = CategorieCahierDeTexte{};
    }
    std::string texte = gCategorieTravail.Libelle.Texte();
    bool valide = false;
    {
        // This object lives exactly as long as the cell entry, so its effect on the dialog's
        // buttons ends before the result is handled.
        TBoutonsSuspendusListeSelection suspendus;
        valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, int(kLongueurLibelleCategorieCahierDeTexte), !creation,
                                        true, nullptr, touche, texte);
    }
    // The dialog may have gone during the entry, and `liste` with it, so nothing of either is
    // touched before this test.
    if (!F_ListeCategories()) return;
    if (!valide) {
        gCategorieTravail = CategorieCahierDeTexte{};
        liste->Invalidate();
        return;
    }
    if (texte.size() > kLongueurLibelleCategorieCahierDeTexte) texte.resize(kLongueurLibelleCategorieCahierDeTexte);
    if (!creation) {
        if (!StockageAllerAuRecord(T_ListeCategories(), categorie)) return;
        if (ModifierLibelleCategorieCahierDeTexte(texte)) {
            ActualiserListeCategories();
        } else {
            touche = tvAucune;
            MessageNomDejaDansListe();
        }
        return;
    }
    // The text goes through the record's own field first, so what is created is the label as that
    // field holds it.
    gCategorieTravail.Libelle.Affecter(texte);
    if (CreerCategorieCahierDeTexte(gCategorieTravail.Libelle.Texte())) {
        // Creation leaves the table on the new record, whose number becomes the choice; it has to
        // be read before the refresh moves the table again.
        gCategorieChoisie = StockageNumeroRecordCourant(T_ListeCategories());
        gCategorieTravail = CategorieCahierDeTexte{};
        F_ListeCategories()->BtnValider->setEnabled(true);
        ActualiserListeCategories();
    } else {
        touche = tvAucune;
        gCategorieTravail = CategorieCahierDeTexte{};
        MessageNomDejaDansListe();
        liste->Invalidate();
    }
}

void SupprimerCategorieChoisie(TVyxCustomList*) {
    if (!F_ListeCategories() || gCategorieChoisie == 0 || !StockageAllerAuRecord(T_ListeCategories(), gCategorieChoisie)) return;
    if (CategorieCahierDeTexteEstProtegee()) {
        AfficherMessage(true, TraduireCle("TvlAffSaisieCahierSuppCategorieImp"), "", gmSimple, mbOK);
        return;
    }
    if (AfficherMessage(true, TraduireCle("EcnAffSaisieCahierConfirmerSuppression"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The confirmation hands control to the user, so the dialog is tested and the record reached
    // again by number; the deletion acts on the table's current record.
    if (!F_ListeCategories() || !StockageAllerAuRecord(T_ListeCategories(), gCategorieChoisie)) return;
    SupprimerCategorieCahierDeTexte();
    gCategorieChoisie = 0;
    F_ListeCategories()->BtnValider->setEnabled(false);
    ActualiserListeCategories();
}

// The choice is cleared first, so an empty selection or a rank that cannot be reached leaves 0 and
// not the previous category.
bool SelectionCategorie(TVyxCustomList* liste) {
    gCategorieChoisie = 0;
    if (liste->NombreLignesSelectionnees() == 0 || !AllerALaCategorie(liste->LigneSelectionnee(1))) return false;
    gCategorieChoisie = StockageNumeroRecordCourant(T_ListeCategories());
    return true;
}

std::string LibelleCategorieGlissee(TVyxCustomList*, int, int) { return LireLibelleCategorieCahierDeTexte(gCategorieChoisie); }

} // namespace

uint32_t CategorieCahierChoisie() { return gCategorieChoisie; }

void PreparerListeCategories() {
    TFicheListeSelection* f = F_ListeCategories();
    if (!f) return;
    f->ModeCoche = 0;
    f->ListeSelection->Liste->SetVyxOptions(AvecCreation | AvecSuppression | AvecModification);
    f->ListeSelection->SupprimerColonnes();
    // AjusterColonneCategories finds this column by its name "1", so both places must keep the
    // same name.
    f->ListeSelection->AjouterColonne("1", kLargeurColonneCategories, DessinerTitreCategories, DessinerCreationCategorie, DessinerCategorie,
                                      SaisirCategorie, "");
    // The first visible row is reached by rank and the following ones by stepping through the same
    // index, which keeps rows and records in step.
    f->ProcAccederAuPremier = [](TVyxCustomList* l, TListCoord c) { return AllerALaCategorie(RangListeCategories(l, c.Y)); };
    f->ProcAvancer = [](TVyxCustomList*, TListCoord) {
        return T_ListeCategories() && StockageAllerAuSuivant(T_ListeCategories(), kIndexLibelleListeCategories);
    };
    f->ProcSelection = SelectionCategorie;
    f->ProcAccederInfoFantome = LibelleCategorieGlissee;
    f->ProcSuppression = SupprimerCategorieChoisie;
    f->ProcSauverPointeurs = [] { CategoriesCahierDeTexteSauverPosition(); };
    f->ProcRestaurerPointeurs = [] { CategoriesCahierDeTexteRestaurerPosition(); };
    f->NombreLignes = NombreCategories();
}

void ActualiserListeCategories() {
    TFicheListeSelection* f = F_ListeCategories();
    if (!f || !T_ListeCategories()) return;
    TVyxSortedStringList* l = f->ListeSelection;
    // Read before the row count changes: AjusterColonneCategories compares the rows before and
    // after to see whether the scroll bar appeared or went.
    const int32_t precedent = l->Liste->RowCount();
    f->NombreLignes = NombreCategories();
    l->ViderSelection();
    if (gCategorieChoisie != 0 && EnregistrementExiste(UniteCategoriesCahierDeTexte(), gCategorieChoisie)) {
        TPositionSauvee garde(T_ListeCategories());
        l->SelectionnerLigne(int(StockagePositionDuRecord(T_ListeCategories(), gCategorieChoisie, kIndexLibelleListeCategories)));
    }
    // the rows set after the selection, which they scroll into view
    l->DefinirNombreLignes(f->NombreLignes, 2, 0);
    AjusterColonneCategories(precedent);
    l->Invalidate();
}

// The width changes only when the rows cross the available height. With 200 pixels, rows of 17
// with their line and a bar of 16, going from 11 rows (187) to 12 (204) narrows a column of 280 to
// 264, and going back to 11 restores 280. When both counts fit, or neither does, the width stays,
// so repeated calls do not add up.
void AjusterColonneCategories(int32_t nombrePrecedent) {
    TVyxSortedStringList* l = L_ListeCategories();
    if (!l) return;
    TVyxCustomList* g = l->Liste;
    const int trait = g->ListLineWidth();
    const int disponible = g->HauteurClient();
    const int avant = nombrePrecedent * (g->LireHauteurLigne(1) + trait);
    int maintenant = 0;
    for (int row = 0; row < g->RowCount(); ++row) maintenant += g->LireHauteurLigne(row) + trait;
    const int barre = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int largeur = l->LireLargeurColonneNommee("1");
    if (disponible < maintenant && disponible >= avant) l->EcrireLargeurColonneNommee("1", std::max(20, largeur - barre));
    else if (disponible >= maintenant && disponible < avant) l->EcrireLargeurColonneNommee("1", largeur + barre);
}

// An OK is not enough: the result is true only if a category is chosen and the table can be placed
// on it, which the caller relies on to read the current record. Both variables are reset first so
// that nothing remains from an earlier opening.
bool ChoisirCategorieCahier() {
    gCategorieChoisie = 0;
    gCategorieTravail = CategorieCahierDeTexte{};
    if (!T_ListeCategories()) return false;
    const bool valide = OuvrirListeSelection({100, 250}, TraduireCle("TvlAffSaisieCahierListeCategorieTitre"), "", PreparerListeCategories,
                                             nullptr, 4) == mrOk;
    return valide && gCategorieChoisie != 0 && StockageAllerAuRecord(T_ListeCategories(), gCategorieChoisie);
}

void FinaliserListeCategoriesCahier() {
    gCategorieChoisie = 0;
    gCategorieTravail = CategorieCahierDeTexte{};
}

} // namespace tvl
