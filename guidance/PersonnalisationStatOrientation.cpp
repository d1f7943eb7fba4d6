/*
 * Edits one statistics model, known by its record number, through a control with two lists: hidden
 * rubriques on the left, shown ones on the right. There is no final validation: each change the
 * control reports reads the model again, applies the right-hand list and writes it back. An arrow
 * click raises a flag first, and the change that follows uses it to renumber the rubriques instead
 * of only updating which are visible. The dialog object outlives its modal run and is replaced at
 * the next opening.
 */
#include "guidance/PersonnalisationStatOrientation.h"

#include <vector>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/orientation/StatOrientationClasse.h"

namespace tvl {

TFicheParamOrientation* FicheParamOrientation = nullptr;

namespace {

constexpr int kLargeurPersonnalisationStat = 400, kHauteurPersonnalisationStat = 470;

// The control's array counts from 1 to Nombre; the result is an ordinary vector in the same order,
// empty when Nombre is 0.
std::vector<uint32_t> ElementsPersonnalisationStat(const TypeTableauIndices& t) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= t.Nombre; ++i)
        v.push_back(t[i]);
    return v;
}

vcl::TLabel* EtiquettePersonnalisationStat(QWidget* parent, const char* nom, const char* cle) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom);
    l->SetCaption(TraduireCle(cle));
    return l;
}

} // namespace

TFicheParamOrientation::TFicheParamOrientation(uint32_t modele, QWidget* owner) : vcl::TForm(owner), Modele(modele) {
    SetName("FicheParamOrientation");
    SetBorderStyle(vcl::TFormBorderStyle::bsSingle);
    Position = vcl::TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnPersonnalisationStatOrientationTitre"));
    resize(kLargeurPersonnalisationStat, kHauteurPersonnalisationStat);
    PanelTitreListe = vcl::Child<TVyxPanel>(this, "PanelTitreListe");
    PanelTitreListe->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelTitreListe->SetBounds(42, 10, kLargeurPersonnalisationStat - 60, 20);
    TitreEditionListe =
        EtiquettePersonnalisationStat(PanelTitreListe, "TitreEditionListe", "EcnPersonnalisationStatOrientationListeStat");
    TitreEditionListe->Font().SetStyle(vcl::fsBold);
    TitreEditionListe->move(10, 2);
    Label1 = EtiquettePersonnalisationStat(this, "Label1", "EcnColonAffichageDansListe");
    Label2 = EtiquettePersonnalisationStat(this, "Label2", "EcnColonSelectionnez");
    Label3 = EtiquettePersonnalisationStat(this, "Label3", "EcnColonOrdreDansListe");
    Label4 = EtiquettePersonnalisationStat(this, "Label4", "EcnColonSi1SeuleColonne");
    // The four help lines sit at 40, 58, 76 and 94 and leave y at 112. The list headings and the
    // control are placed from that value, so adding a line moves them down.
    int y = 40;
    for (vcl::TLabel* l : {Label1, Label2, Label3, Label4}) {
        l->move(12, y);
        l->AdjustBounds();
        y += 18;
    }
    PanelTitreOrigine = EtiquettePersonnalisationStat(this, "PanelTitreOrigine", "EcnColonCachees");
    PanelTitreDestination = EtiquettePersonnalisationStat(this, "PanelTitreDestination", "EcnColonAffichees");
    PanelTitreOrigine->move(12, y + 4);
    PanelTitreDestination->move(212, y + 4);
    VyxSelectionColonnes = vcl::Child<TVyxSelection>(this, "VyxSelectionColonnes");
    VyxSelectionColonnes->SetBevelOuter(TBevelCut::bvNone);
    VyxSelectionColonnes->SetBtnAjouterCaption(" >>");
    VyxSelectionColonnes->SetBtnEnleverCaption("<<");
    VyxSelectionColonnes->SetBtnTousCaption(TraduireCle("EcnColonTous"));
    VyxSelectionColonnes->SetBtnAucunCaption(TraduireCle("EcnColonAucun"));
    VyxSelectionColonnes->SetFenetreOrigineWidth(150);
    // The height is what remains above the button: with y at 112 the control starts at 136 and is
    // 284 high, ending at 420, 12 pixels above the button.
    VyxSelectionColonnes->SetBounds(10, y + 24, 370, kHauteurPersonnalisationStat - y - 24 - 50);
    // Each rubrique may pass from one list to the other, so the dialog sets no restriction of its
    // own.
    VyxSelectionColonnes->SurRequetePassage = [](vcl::TObject*, uint32_t) { return true; };
    VyxSelectionColonnes->OnListeChange = [this](vcl::TObject*) { VyxSelectionColonnesListeChange(); };
    // Up and down share one handler, since either only tells that the order is about to change.
    VyxSelectionColonnes->OnClicUp = [this](vcl::TObject*, uint32_t, uint32_t) { VyxSelectionColonnesClic(); };
    VyxSelectionColonnes->OnClicDown = [this](vcl::TObject*, uint32_t, uint32_t) { VyxSelectionColonnesClic(); };
    BtnFermer = vcl::Child<TVyxSpeedButton>(this, "BtnFermer").Caption(TraduireCle("TvlConstFermer"));
    BtnFermer->Cancel = true;
    BtnFermer->SetBounds((kLargeurPersonnalisationStat - 90) / 2, kHauteurPersonnalisationStat - 38, 90, 28);
    BtnFermer->OnClick = [this](vcl::TObject*) { BtnFermerClick(); };
    // Comes last because it declares the columns of the control created above and fills them from
    // the model.
    RemplirPersonnalisationStatOrientation();
}

TFicheParamOrientation::~TFicheParamOrientation() {
    // Clears the global only when it designates this dialog, so that a newer one stays reachable.
    if (FicheParamOrientation == this)
        FicheParamOrientation = nullptr;
}

void TFicheParamOrientation::RemplirPersonnalisationStatOrientation() {
    TVyxSelection* s = VyxSelectionColonnes;
    // emptied first: emptying the control also drops its lists' columns
    s->Reinitialiser();
    // One drawing routine serves both lists. It captures the control and the side by value,
    // because it runs long after this loop, and it reads the elements at drawing time, so moved
    // rubriques appear without declaring the columns again.
    for (bool origine : {true, false}) {
        TVyxStringList* l = origine ? s->ListeOrigine : s->ListeDestination;
        l->SupprimerColonnes();
        l->SetFixedRows(0);
        l->SetScrollBars(TScrollStyle::ssVertical);
        l->AjouterColonne(
            origine ? "1" : "2", 140,
            nullptr, nullptr,
            [s, origine](TVyxCustomList* liste, int, int row, vcl::TRect& rect, TListVyxDrawState etat) {
                vcl::TCanvas& c = liste->Canvas();
                const TypeTableauIndices& e = origine ? s->ElementsOrigine : s->ElementsDestination;
                // Turns a list row into a position counted from 1: with no fixed row, row 0 shows
                // element 1.
                const int i = row - liste->FixedRows() + 1;
                c.Brush.Color = (etat & gdSelected) ? vcl::clHighlight : vcl::clWindow;
                c.FillRect(rect);
                // The background is already painted here, so a row without an element appears
                // blank and does not keep earlier text.
                if (i < 1 || uint32_t(i) > e.Nombre)
                    return;
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor((etat & gdSelected) ? vcl::clHighlightText : vcl::clBlack);
                DessinerTexteCellule(c, rect, 2, 2, LibelleRubriqueStatOrientation(int(e[uint32_t(i)])),
                                     vcl::DT_LEFT | vcl::DT_VCENTER | vcl::DT_SINGLELINE);
            },
            nullptr, "");
    }
    // An unreadable model leaves both lists empty but with their columns declared.
    const auto m = LireModeleStatOrientation(Modele);
    if (!m)
        return;
    std::vector<uint32_t> montrees, cachees;
    ListesPersonnalisationStatOrientation(*m, montrees, cachees);
    // Rubriques are added in the order the model gives them, which matters for the shown ones:
    // their order in the list is what a renumbering writes.
    for (uint32_t r : montrees)
        s->AjouterElement(r, true);
    for (uint32_t r : cachees)
        s->AjouterElement(r, false);
}

// The model is read afresh for each write, so the new settings are applied to its current record
// and not to a copy kept since the opening. If it can no longer be read, nothing is written.
void TFicheParamOrientation::Ecrire(bool renumeroter) {
    auto m = LireModeleStatOrientation(Modele);
    if (!m)
        return;
    // The shown rubriques alone are passed on, in list order; both routines must infer the hidden
    // ones from their absence.
    const std::vector<uint32_t> montrees = ElementsPersonnalisationStat(VyxSelectionColonnes->ElementsDestination);
    if (renumeroter)
        RenumeroterPersonnalisationStatOrientation(*m, montrees);
    else
        VisiblesPersonnalisationStatOrientation(*m, montrees);
    // Only a successful write is counted.
    if (EcrireModeleStatOrientation(Modele, *m))
        ++Ecritures;
}

// The control reports an arrow's move, then the list's change: the change writes once, renumbered
// after an arrow.
void TFicheParamOrientation::VyxSelectionColonnesListeChange() {
    // The flag is consumed before writing, so one arrow click renumbers once and a later move
    // between the lists does not inherit it.
    const bool renumeroter = flecheEnCours_;
    flecheEnCours_ = false;
    Ecrire(renumeroter);
}

void TFicheParamOrientation::VyxSelectionColonnesClic() {
    // Nothing is written here: the list still has to report its change, and writing twice would
    // record the same move twice.
    flecheEnCours_ = true;
}

void TFicheParamOrientation::BtnFermerClick() {
    // This result is how the opening function tells the button from any other way of closing.
    SetModalResult(vcl::mrOk);
}

void OuvrirPersonnalisationStatOrientation(uint32_t modele, void (*apresFermer)()) {
    if (TerminerChampSaisieActif(false))
        return;
    if (FicheParamOrientation) {
        // The earlier dialog is deleted only if it was still registered as open; otherwise just
        // the pointer is dropped.
        if (DesinscrireFicheOuverte(FicheParamOrientation))
            delete FicheParamOrientation;
        FicheParamOrientation = nullptr;
    }
    // The global is set before the modal run, so code running during it can reach the dialog.
    auto* f = FicheParamOrientation = new TFicheParamOrientation(modele);
    const bool parBouton = f->ShowModal() == vcl::mrOk;
    // Closing without the button skips the callback, although the changes made are already
    // written.
    if (parBouton && apresFermer)
        apresFermer();
    // Registered with the address of the global instead of being deleted here; the next opening
    // takes it out again.
    InscrireFicheOuverte(f, &FicheParamOrientation);
}

} // namespace tvl
