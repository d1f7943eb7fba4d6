/*
 * Shows a modal window where the user ticks equivalence subjects and hands the ticked set to the
 * teacher extraction. The list holds no rows of its own: its callbacks move through the label
 * index of the correspondence table, and a cell draws the record that is current. Choosing a line
 * toggles its record number in MatieresEquivalentesChoisies, which the drawing, the button state
 * and the extraction all read. The window object outlives its modal run and is freed at the next
 * opening or by FinaliserExtractionProfesseurs.
 */
#include "dialogs/ExtractionProfesseurs.h"

#include <QShowEvent>
#include <string>

#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

using namespace vcl;

TFicheExtraction* FicheExtraction = nullptr;

namespace {

constexpr uint32_t kIndexLibelleExtractionProfesseurs = 2;
TTableStockage* T_ExtractionProfesseurs() { return UniteCorrespondancesMetaMatiere().Table(); }

TFont GrasExtractionProfesseurs() {
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-11);
    f.SetStyle(fsBold);
    return f;
}

} // namespace

TFicheExtraction::TFicheExtraction(QWidget* owner) : TForm(owner) {
    SetName("FicheExtraction");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetClientWidth(360);
    SetClientHeight(420);
    // The set has to be ready before the list receives its callbacks, since drawing and selection
    // both search it; the destructor frees it.
    LongSetInitialiser(MatieresEquivalentesChoisies);

    Memo1 = vcl::Child<TMemo>(this, "Memo1").Bounds(8, 8, 344, 48);
    Memo1->SetReadOnly(true);
    ListeMatieres = vcl::Child<TVyxStringList>(this, "ListeMatieres").Bounds(8, 62, 344, 314);
    ListeMatieres->SetDefaultRowHeight(19);
    ListeMatieres->SetFixedCols(0);
    ListeMatieres->SetFixedRows(1);
    ListeMatieres->SetScrollBars(TScrollStyle::ssVertical);
    BtnValider = vcl::Child<TVyxSpeedButton>(this, "BtnValider").Bounds(180, 384, 84, 28);
    BtnValider->SetFont(GrasExtractionProfesseurs());
    BtnValider->OnClick = [this](TObject*) { BtnValiderClick(); };
    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Bounds(268, 384, 84, 28);
    BtnFermer->SetFont(GrasExtractionProfesseurs());
    BtnFermer->OnClick = [this](TObject*) { SetModalResult(mrOk); };

    // FormCreate
    BtnValider->SetEnabled(false);
    Coche = DessinerImageCoche(QColor(0, 0, 0), 10);
    const std::string titre = TraduireCle("EcnExtractionMatieresEquivalence");
    ListeMatieres->AjouterColonne(
        "1", ListeMatieres->Width() - 6,
        [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = clYellow;
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, r, 2, 0, titre, DT_LEFT | DT_VCENTER);
        },
        nullptr,
        [this](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = clWhite;
            c.FillRect(r);
            c.Font.SetColor(clBlack);
            const uint32_t numero = StockageNumeroRecordCourant(T_ExtractionProfesseurs());
            uint32_t position = 0;
            // The tick is centred in the height of the row: an image 10 pixels high in a row of 19
            // starts (19 - 10) / 2 = 4 pixels down. The label starts 20 pixels in, ticked or not,
            // so labels stay aligned.
            if (LongSetChercher(numero, MatieresEquivalentesChoisies, position))
                c.Draw(r.Left, r.Top + (r.Height() - Coche.height()) / 2, Coche);
            TRect texte = r;
            texte.Left += 20;
            DessinerTexteCellule(c, texte, 0, 0, CorrespondanceMetaMatiereCourante().Libelle.Texte(), DT_LEFT | DT_VCENTER);
        },
        nullptr, "");
    // These callbacks let the list read the records in place: go to a line, step to the next, save
    // and restore the table's cursor. Both moves must use the same index, or the lines after the
    // first would follow another order.
    ListeMatieres->SurAccederAuPremier = [this](TObject*, TListCoord c) { return ListeMatieresSurAccederAuPremier(c); };
    ListeMatieres->SurAvancer = [this](TObject*, TListCoord) { return ListeMatieresSurAvancer(); };
    ListeMatieres->SurSauverPointeurs = [](TObject*) { if (T_ExtractionProfesseurs()) StockageSauverPosition(T_ExtractionProfesseurs()); };
    ListeMatieres->SurRestaurerPointeurs = [](TObject*) { if (T_ExtractionProfesseurs()) StockageRestaurerPosition(T_ExtractionProfesseurs()); };
    ListeMatieres->SurSelection = [this](TObject*) { ListeMatieresSurSelection(); };
    ListeMatieres->SurParseur = [](TObject*, const std::string&) { return 0; };
    ListeMatieres->DefinirNombreLignes(int(UniteCorrespondancesMetaMatiere().Compter()), 2, 0);
    SetCaption(TraduireCle("EcnExtractionDesProfesseurs"));
    Memo1->SetText(TraduireCle("EcnExtractionCommentaire"));
    BtnValider->SetCaption(TraduireCle("EcnExtractionExtraire"));
    BtnFermer->SetCaption(TraduireCle("TvlConstFermer"));
}

TFicheExtraction::~TFicheExtraction() { LongSetLiberer(MatieresEquivalentesChoisies); }

bool TFicheExtraction::ListeMatieresSurAccederAuPremier(TListCoord cellule) {
    // With one fixed row, grid row 1 gives position 1 - 1 + 1 = 1, the first record of the index.
    // The title row gives 0 and is refused, which also keeps a negative value out of the unsigned
    // conversion.
    const int position = cellule.Y - ListeMatieres->FixedRows() + 1;
    return T_ExtractionProfesseurs() && position > 0 && StockageAllerALaPosition(T_ExtractionProfesseurs(), kIndexLibelleExtractionProfesseurs, uint32_t(position));
}

bool TFicheExtraction::ListeMatieresSurAvancer() { return T_ExtractionProfesseurs() && StockageAllerAuSuivant(T_ExtractionProfesseurs(), kIndexLibelleExtractionProfesseurs); }

void TFicheExtraction::ListeMatieresSurSelection() {
    // Nothing selected means nothing to toggle; this return also ends the call if emptying the
    // selection below triggers the handler again.
    if (ListeMatieres->NombreLignesSelectionnees() == 0 || !T_ExtractionProfesseurs()) return;
    const int ligne = ListeMatieres->LigneSelectionnee(1);
    {
        // The inner block limits the saved position to the toggle, so the table's cursor is back
        // in place before the list is redrawn.
        TPositionSauvee position(T_ExtractionProfesseurs());
        if (StockageAllerALaPosition(T_ExtractionProfesseurs(), kIndexLibelleExtractionProfesseurs, uint32_t(ligne))) {
            const uint32_t numero = StockageNumeroRecordCourant(T_ExtractionProfesseurs());
            uint32_t rang = 0;
            if (LongSetChercher(numero, MatieresEquivalentesChoisies, rang)) LongSetSupprimer(numero, MatieresEquivalentesChoisies);
            else LongSetAjouter(numero, MatieresEquivalentesChoisies);
        }
    }
    // A selection serves only as a click here: it is emptied after each toggle so that the same
    // line can be chosen again to remove its tick.
    ListeMatieres->ViderSelection();
    BtnValider->SetEnabled(MatieresEquivalentesChoisies.Nombre > 0);
    ListeMatieres->Invalidate();
}

void TFicheExtraction::BtnValiderClick() {
    // The teacher list is rebuilt after the extraction so that it takes in the result. The window
    // stays open with its ticks, ready for another run.
    ExtraireProfesseursParCorrespondances(MatieresEquivalentesChoisies);
    ReconstruireListeProfesseurs();
}

void TFicheExtraction::FormShow() { ListeMatieres->setFocus(); }

void TFicheExtraction::showEvent(QShowEvent* e) {
    TForm::showEvent(e);
    FormShow();
}

void OuvrirExtractionProfesseurs() {
    // The window of the previous opening is deleted only if it was still registered as open; the
    // registration decides who may free it.
    if (FicheExtraction && DesinscrireFicheOuverte(FicheExtraction)) {
        delete FicheExtraction;
        FicheExtraction = nullptr;
    }
    FicheExtraction = new TFicheExtraction();
    FicheExtraction->ShowModal();
    // Reached once the modal run is over: the object is kept, and registering it with the address
    // of FicheExtraction is what lets a later call find and free it.
    InscrireFicheOuverte(FicheExtraction, &FicheExtraction);
}

void FinaliserExtractionProfesseurs() {
    if (FicheExtraction && DesinscrireFicheOuverte(FicheExtraction)) delete FicheExtraction;
    FicheExtraction = nullptr;
}

} // namespace tvl
