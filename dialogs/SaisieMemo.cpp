/*
 * Shows a modal, resizable window for typing a multi-line text and gives the result back only on
 * confirmation. SaisirMemo builds the form on the stack, fills it and runs it; the constructor
 * creates the controls, wires the events and ends with FormCreate. Showing the form computes its
 * minimum size and restores the size kept in two file-level variables, and hiding it writes them
 * back. Those variables are shared by successive windows, whichever caller opens them.
 */
#include "dialogs/SaisieMemo.h"

#include <QSizeGrip>
#include <algorithm>

#include "controls/TexteRicheCorrige.h"
#include "controls/VclPanel.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

namespace {

// With the 41-pixel button panel, this margin leaves buttons 41 - 2 * 8 = 25 pixels high.
constexpr int kBordBoutons = 8;
constexpr int kHauteurMemoMinimale = 40;
// Size of the last window hidden, kept in memory from one window to the next;
// InitialiserSaisieMemo repeats these starting values, so change both together.
int largeurMemorisee = 539;
int hauteurMemorisee = 155;

} // namespace

TFicheSaisirMemoCorrecteur::TFicheSaisirMemoCorrecteur(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheSaisirMemoCorrecteur");
    SetBorderStyle(vcl::TFormBorderStyle::bsSizeable);
    SetBounds(0, 0, 473, 89);

    PanelBoutons = vcl::Child<TVyxPanel>(this, "PanelBoutons");
    PanelBoutons->SetBevelOuter(TBevelCut::bvNone);
    PanelBoutons->SetBorderWidth(kBordBoutons);
    PanelBoutons->SetHeight(41);
    // Alignment shares out the space: this panel takes the bottom edge and PanelTitreEtMemo, as
    // alClient, takes what remains. Inside the latter, the title keeps its 20 pixels and the memo
    // absorbs the changes in height.
    PanelBoutons->SetAlign(vcl::TAlign::alBottom);
    LabelRetourALaLigne = vcl::Child<vcl::TLabel>(PanelBoutons, "LabelRetourALaLigne");
    LabelRetourALaLigne->SetAutoSize(true);
    ImageResize = new QSizeGrip(PanelBoutons);
    ImageResize->setObjectName("ImageResize");
    BtnAnnule = new TBoutonDialogue(PanelBoutons, true);
    BtnAnnule->setObjectName("BtnAnnule");
    // In Qt an auto-default button becomes the Enter button when it gets the focus. Turning this
    // off on both buttons leaves Valider as the default one.
    BtnAnnule->setAutoDefault(false);
    BtnValider = new TBoutonDialogue(PanelBoutons, false);
    BtnValider->setObjectName("BtnValider");
    BtnValider->setAutoDefault(false);
    BtnValider->setDefault(true);

    PanelTitreEtMemo = vcl::Child<TVyxPanel>(this, "PanelTitreEtMemo");
    PanelTitreEtMemo->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreEtMemo->SetBorderWidth(8);
    PanelTitreEtMemo->SetAlign(vcl::TAlign::alClient);
    PanelTitre = vcl::Child<TVyxPanel>(PanelTitreEtMemo, "PanelTitre");
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetHeight(20);
    PanelTitre->SetAlign(vcl::TAlign::alTop);
    LabelMemo = vcl::Child<vcl::TLabel>(PanelTitre, "LabelMemo");
    LabelMemo->SetBounds(0, 2, 400, 16);
    LabelMemo->SetCaption(TraduireCle("SaisirMemoTitre"));
    MemoTexte = new TTexteRicheCorrige(PanelTitreEtMemo);
    MemoTexte->setObjectName("MemoTexte");
    MemoTexte->RetourALaLigneAvecMaj = true;
    MemoTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTexte->SetAlign(vcl::TAlign::alClient);

    BtnAnnule->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    BtnValider->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    OnShow = [this](vcl::TObject*) { FormShow(); };
    OnHide = [this](vcl::TObject*) { FormHide(); };
    // une fois les panneaux réalignés sur la nouvelle taille
    OnResize = [this](vcl::TObject*) { DisposerBoutons(); };
    // Must stay last: FormCreate uses the controls created above without testing them.
    FormCreate();
}

void TFicheSaisirMemoCorrecteur::FormCreate() {
    BtnValider->SetCaption(TraduireCle("SaisirMemoValider"));
    BtnAnnule->SetCaption(TraduireCle("SaisirMemoAnnuler"));
    LabelRetourALaLigne->SetCaption(TraduireCle("SaisirMemoAideRetourChariot"));
    MemoTexte->clear();
    MemoTexte->BrancherCorrecteur();
    // Comes after the captions, because the help label sizes itself to its text and the layout
    // reads that size.
    DisposerBoutons();
}

void TFicheSaisirMemoCorrecteur::FormShow() {
    // le minimum se calcule sur la disposition de conception, avant de reprendre la taille gardée
    setMinimumSize(0, 0);
    // Starting from zero, FormCanResize returns the bare minimum, since it only ever raises the
    // values it receives.
    int l = 0, h = 0;
    FormCanResize(l, h);
    setMinimumSize(l, h);
    // The remembered size may be smaller than the current minimum, for instance if the help text
    // is now wider, so the larger value wins in each direction.
    resize(std::max(largeurMemorisee, l), std::max(hauteurMemorisee, h));
    // Centring follows the resize so that it works with the final dimensions.
    if (Centree) {
        Position = vcl::TPosition::poScreenCenter;
        PlaceOnShow();
    }
    MemoTexte->SetFocus();
}

// Runs whichever button closed the window, so a cancelled entry also updates the remembered size.
void TFicheSaisirMemoCorrecteur::FormHide() {
    largeurMemorisee = width();
    hauteurMemorisee = height();
}

void TFicheSaisirMemoCorrecteur::FormCanResize(int& largeur, int& hauteur) const {
    // The window height minus the memo height is what everything else takes up. If the window is
    // 155 high and the memo 70, the minimum is 155 - 70 + 40 = 125.
    hauteur = std::max(hauteur, height() - MemoTexte->height() + kHauteurMemoMinimale);
    // Same reasoning for the width: what the window has beyond the panel, plus the label and both
    // margins. The buttons are not counted.
    largeur = std::max(largeur, LabelRetourALaLigne->width() + width() + 2 * PanelBoutons->BorderWidth() - PanelBoutons->width());
}

// Les boutons et la poignée suivent le coin bas droit ; l'aide reste à gauche.
void TFicheSaisirMemoCorrecteur::DisposerBoutons() {
    const int b = PanelBoutons->BorderWidth();
    const int droite = PanelBoutons->width() - b;
    const int hauteurBouton = PanelBoutons->height() - 2 * b;
    const int grip = 14;
    ImageResize->setGeometry(PanelBoutons->width() - grip, PanelBoutons->height() - grip, grip, grip);
    // Positions are counted from the right edge, leaving 14 pixels for the grip. In a panel 473
    // wide, Valider starts at 465 - 14 - 85 = 366 and Annuler at 275, with a 6-pixel gap between
    // them.
    BtnValider->SetBounds(droite - grip - 85, b, 85, hauteurBouton);
    BtnAnnule->SetBounds(droite - grip - 85 - 6 - 85, b, 85, hauteurBouton);
    LabelRetourALaLigne->SetBounds(b, b + (hauteurBouton - LabelRetourALaLigne->height()) / 2, LabelRetourALaLigne->width(),
                                   LabelRetourALaLigne->height());
}

bool SaisirMemo(const std::string& titre, int gauche, int haut, int largeur, std::string& texte, int longueurMax) {
    TFicheSaisirMemoCorrecteur f;
    // Only the pair (0, 0) means centred: (0, 120) is a real position against the left edge.
    f.Centree = gauche == 0 && haut == 0;
    if (!f.Centree) f.move(gauche, haut);
    f.LabelMemo->SetCaption(titre);
    f.MemoTexte->DefinirLongueurMax(longueurMax);
    f.MemoTexte->DefinirTexte(texte);
    f.resize(largeur, f.height());
    if (f.ShowModal() != vcl::mrOk) return false;
    texte = f.MemoTexte->Texte();
    return true;
}

int LargeurMemoriseeSaisieMemo() { return largeurMemorisee; }
int HauteurMemoriseeSaisieMemo() { return hauteurMemorisee; }

void InitialiserSaisieMemo() {
    largeurMemorisee = 539;
    hauteurMemorisee = 155;
}

} // namespace tvl
