/*
 * Supplies the grid of pupil regimes: one label column that can be typed in and two meal columns
 * whose cells flip when edited. DeclarerColonnesRegimes binds the drawing and editing callbacks to
 * the list. Drawing reads a record by its position and leaves the table cursor alone, whereas
 * editing first moves the cursor to the row and then acts on the current record. After a change,
 * Propager refreshes the other screens that show regimes.
 */
#include "people/pupils/picklists/ListeRegimes.h"

#include <optional>
#include <QApplication>
#include <string>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "objectdb/Traduction.h"
#include "people/pupils/picklists/ListesChoixIdentite.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {


namespace {

// Rows are positions in this index, so moving, reading and advancing must all use the same one, or
// a cell would show one regime and edit another.
constexpr uint32_t kIndexLibelleListeRegimes = 2;
constexpr uint32_t kFormatListeRegimes = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kFormatCentre = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// Fetched again on each call rather than kept, so no pointer is held across a change of table.
TTableStockage* T_ListeRegimes() { return UniteRegimesEleve().Table(); }

// Positions start at 1 below the fixed rows: with one fixed row, row 1 gives position 1, while row
// 0 gives 0 and is refused. The cursor stays on the record found, which the editing functions then
// treat as the current one.
bool AllerALigneListeRegimes(TVyxCustomList* liste, int row) {
    const int ligne = row - liste->FixedRows() + 1;
    return T_ListeRegimes() && ligne > 0 && StockageAllerALaPosition(T_ListeRegimes(), kIndexLibelleListeRegimes, uint32_t(ligne));
}

// Le régime affiché à cette ligne, lu sans déplacer le curseur ; aucun hors des lignes de données.
std::optional<RegimeEleve> RegimeDeLaLigne(TVyxCustomList* liste, int row) {
    // Same conversion as AllerALigneListeRegimes; the two must stay in step.
    const int ligne = row - liste->FixedRows() + 1;
    if (!T_ListeRegimes() || ligne <= 0) return std::nullopt;
    return LireEnregistrement<RegimeEleve>(StockageRecordALaPosition(T_ListeRegimes(), uint32_t(ligne), kIndexLibelleListeRegimes));
}

void CelluleListeRegimes(TVyxCustomList* liste, vcl::TRect& r, TListVyxDrawState etat, const std::string& texte, uint32_t format) {
    auto& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
    c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

void TitreListeRegimes(TVyxCustomList* liste, vcl::TRect& r, const std::string& texte) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.Font.SetColor(vcl::clBlack);
    c.Font.SetStyle(vcl::fsBold);
    DessinerTexteCellule(c, r, 2, 1, texte, kFormatCentre);
}

// Après un changement : la petite liste, l'écran des paramètres et la fenêtre de sélection suivent.
void Propager() {
    DialoguesEcrans.DefinirNombreLignesListe(int32_t(UniteRegimesEleve().Compter()));
    AdministrationEcrans.ActualiserListeRegimeEleve();
    DialoguesEcrans.PreparerSelectionRegimes();
}

// The row's cell acts as a switch: nothing is typed, and `continuer` is false on every exit. A row
// being created has no record yet, so it has no meal to flip.
void BasculerListeRegimes(int repas, TVyxCustomList* liste, int row, bool& continuer) {
    continuer = false;
    if (liste->EtatSaisie & esCreation) return;
    // Must come before the move to the row, since it is the earlier position that is to be kept.
    TPositionSauvee garde(T_ListeRegimes());
    if (!AllerALigneListeRegimes(liste, row)) return;
    // A refused or failed change returns false and leaves the other screens alone; this list is
    // repainted either way.
    if (BasculerRepasRegime(repas)) Propager();
    liste->Invalidate();
}

} // namespace

bool AllerALaLigneRegime(TVyxCustomList* liste, TListCoord cellule) { return AllerALigneListeRegimes(liste, cellule.Y); }
// Ignores the cell and steps from wherever the cursor stands, so AllerALaLigneRegime has to place
// it first.
bool AvancerRegime(TVyxCustomList*, TListCoord) { return T_ListeRegimes() && StockageAllerAuSuivant(T_ListeRegimes(), kIndexLibelleListeRegimes); }

void DessinerCreationRegime(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
    auto& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    c.Font.SetColor(vcl::clNavy);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetSize(GrandesPolices ? 8 : 7);
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("TvlConstNouveau"), kFormatListeRegimes);
}

void DessinerLibelleRegime(TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
    const auto regime = RegimeDeLaLigne(liste, row);
    // A row without a record still gets its background painted, with empty text.
    CelluleListeRegimes(liste, r, etat, regime ? regime->Libelle.Texte() : std::string(), kFormatListeRegimes);
}

void DessinerTitreRepasMidi(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
    TitreListeRegimes(liste, r, TraduireCle("TvlEnumerationRMidi"));
}
void DessinerTitreRepasSoir(TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
    TitreListeRegimes(liste, r, TraduireCle("TvlEnumerationRSoir"));
}

void DessinerRepasMidiRegime(TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
    const auto regime = RegimeDeLaLigne(liste, row);
    // Genre holds one bit per meal: 1 for midday, 2 for evening. A Genre of 2 leaves this cell
    // blank and shows "RS" in the next column; 3 fills both. The test on `regime` comes first
    // because the optional may be empty.
    CelluleListeRegimes(liste, r, etat, regime && (regime->Genre & 1) ? "RM" : "", kFormatCentre);
}
void DessinerRepasSoirRegime(TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
    const auto regime = RegimeDeLaLigne(liste, row);
    CelluleListeRegimes(liste, r, etat, regime && (regime->Genre & 2) ? "RS" : "", kFormatCentre);
}

// Serves both creation and renaming. Creation starts from an empty text and leaves the cursor
// where it is; renaming starts from the label of the row's record.
void SaisirLibelleRegime(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (!T_ListeRegimes()) return;
    const bool creation = liste->EtatSaisie & esCreation;
    std::string texte;
    if (!creation) {
        if (!AllerALigneListeRegimes(liste, row)) return;
        texte = RegimeEleveCourant().Libelle.Texte();
    }
    DialoguesEcrans.SuspendreBoutons(true);
    const bool valide = SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 35, !creation, true, nullptr, touche, texte);
    // Restored before the result is examined, so a cancelled entry does not leave the buttons
    // suspended.
    DialoguesEcrans.SuspendreBoutons(false);
    if (!valide) return;
    texte = texte.substr(0, 35);
    // An empty label is dropped silently: nothing is created or renamed.
    if (texte.empty()) return;
    // A new regime starts with Genre 0, so without meals. For a rename the row is looked up again,
    // as the cursor may have moved during the entry.
    if (creation ? !CreerRegimeEleve(texte, 0) : (!AllerALigneListeRegimes(liste, row) || !ModifierLibelleRegimeEleve(texte))) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", 0, mbOK);
    }
    // Also reached after a refusal, so the screens are reread from the table in both cases.
    Propager();
    liste->Invalidate();
}

void BasculerRepasMidiRegime(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    BasculerListeRegimes(1, liste, row, continuer);
}
void BasculerRepasSoirRegime(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    BasculerListeRegimes(2, liste, row, continuer);
}

// Works on the current record, so the caller must position the table first. Returns true only once
// the new genre has been stored, which is what BasculerListeRegimes relies on to propagate.
bool BasculerRepasRegime(int repas) {
    // Record number 0 means there is no current record; a meal other than 1 or 2 is refused as
    // well.
    if (!T_ListeRegimes() || StockageNumeroRecordCourant(T_ListeRegimes()) == 0 || (repas != 1 && repas != 2)) return false;
    const uint8_t bit = repas == 1 ? 1 : 2;
    uint8_t genre = RegimeEleveCourant().Genre;
    if (genre & bit) {
        // Confirmation is asked only when a meal is withdrawn from a regime in use, because
        // pupils' meal data goes with it. Adding a meal asks nothing.
        if (RegimeEleveEstUtilise()) {
            const std::string question = TraduireCle("TvlAffInfosEleveIdentRegimeUtiliseDansFicheDUnEleve") +
                                         TraduireCle("TvlAffInfosEleveIdentDonneesRepasSupprimees") + "\r\n" +
                                         TraduireCle("TvlAffInfosEleveIdentVoulezVousContinuer");
            if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == vcl::mrNo) return false;
        }
        // Clears this meal and keeps the other: Genre 3 with midday removed gives 2. The cast is
        // needed because ~ works on int.
        genre = uint8_t(genre & ~bit);
    } else {
        genre = uint8_t(genre | bit);
    }
    // The genre is stored before the meal updates below, which receive no argument and so cannot
    // be told the new value. If storing fails, the base is not marked and no meal is touched.
    if (!ModifierGenreRegimeEleve(genre)) return false;
    FichierBaseDonnees.MarquerBaseModifiee();
    if (repas == 1) ModifierRepasMidiSelonRegime();
    else ModifierRepasSoirSelonRegime();
    return true;
}

void DeclarerColonnesRegimes(TVyxSortedStringList* liste) {
    liste->AjouterColonne("1", 280,
                          [](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
                              TitreListeRegimes(l, r, TraduireCle("TvlConstLibelle"));
                          },
                          DessinerCreationRegime, DessinerLibelleRegime, SaisirLibelleRegime, "");
    // The meal columns put a toggle where the label column has its text entry, so starting to edit
    // the cell flips the meal at once. They pass no creation drawing: only the label column marks
    // the new row.
    liste->AjouterColonne("2", 40, DessinerTitreRepasMidi, nullptr, DessinerRepasMidiRegime, BasculerRepasMidiRegime, "");
    liste->AjouterColonne("3", 40, DessinerTitreRepasSoir, nullptr, DessinerRepasSoirRegime, BasculerRepasSoirRegime, "");
}

} // namespace tvl
