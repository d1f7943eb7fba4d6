/*
 * Shows a one-column list of levels and classes docked in a host widget, and keeps the chosen row
 * in variables outside the form, so the choice outlives it. Opening creates the form if needed and
 * declares its column, then loads the rows, docks the panel and sizes it; the column comes first
 * because it sets the fixed row that the row count includes. A selection stores the row's key,
 * record and kind, then asks the results side to refresh. Closing frees the form and leaves the
 * stored choice, which the next build looks up by key.
 */
#include "results/history/EcnNiveauxEtClasses.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TFicheListeNiveauxEtClasses* FicheListeNiveauxEtClasses = nullptr;
// Read when the column is declared and at each build, so a change shows only after the next
// ConstruireListeNiveauxEtClasses.
bool ListeNiveauxEtClassesMultiSelection = false;

namespace {

constexpr uint32_t kJauneNiveauxClasses = 0x0000FFFF;
constexpr int kLargeurColonneNiveauxClasses = 90;

// The key of the row chosen last, and what it stood for.
uint32_t CleChoisieNC = 0;
// 0 when the last build found no row with the kept key; the key itself stays, so a later build can
// find the row again.
uint32_t ChoisiNC = 0;
bool NiveauChoisiNC = false;

} // namespace

TFicheListeNiveauxEtClasses::TFicheListeNiveauxEtClasses(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheListeNiveauxEtClasses");
    SetCaption("FicheListeNiveauxEtClasses");
    PanelFenetre = vcl::Child<TVyxPanel>(this, "PanelFenetreNiveauxEtClasses");
    PanelFenetre->SetBevelOuter(TBevelCut::bvNone);
    ListeNiveauxEtClasses = vcl::Child<TVyxStringList>(PanelFenetre, "ListeNiveauxEtClasses");
    ListeNiveauxEtClasses->Editable = false;
    ListeNiveauxEtClasses->SurSelection = [this](vcl::TObject*) { SelectionChangee(); };
}

TFicheListeNiveauxEtClasses::~TFicheListeNiveauxEtClasses() {
    if (FicheListeNiveauxEtClasses == this) FicheListeNiveauxEtClasses = nullptr;
}

// With one fixed row, display row 1 is index 0 and the title row gives -1, hence nullptr. The
// pointer goes into Lignes and dies when a build replaces the rows.
const LigneNiveauxEtClasses* TFicheListeNiveauxEtClasses::LigneAffichee(int row) const {
    const int n = row - ListeNiveauxEtClasses->FixedRows();
    return n >= 0 && size_t(n) < Lignes.size() ? &Lignes[size_t(n)] : nullptr;
}

void TFicheListeNiveauxEtClasses::DeclarerColonne() {
    TVyxStringList* l = ListeNiveauxEtClasses;
    l->SupprimerColonnes();
    const std::string titre = TraduireCle("EcnNiveauxEtClassesNom");
    l->AjouterColonne(
        "ColNomNiveauOuClasse", kLargeurColonneNiveauxClasses,
        [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            DessinerTexteCelluleCouleurs(liste->Canvas(), r, liste->FixedColor(), clBlack, true, titre,
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        },
        nullptr,
        [this](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState) {
            const LigneNiveauxEtClasses* ligne = LigneAffichee(row);
            if (!ligne) return;
            // With one fixed row, display row 2 gives 2, so a level there is yellow, while a level
            // on row 1 stays white.
            const bool paire = (row - liste->FixedRows() + 1) % 2 == 0;
            const TColor fond = ligne->Niveau ? (paire ? kJauneNiveauxClasses : clWhite) : clWhite;
            const std::string texte = ligne->Niveau ? TraduireCle("EcnNiveauxEtClassesNiveau") + " " + ligne->Libelle : ligne->Libelle;
            DessinerTexteCelluleCouleurs(liste->Canvas(), r, fond, clBlack, ligne->Niveau, texte,
                                         DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        },
        TEditionColonne(), " ");
    l->AfficherColonneNommee("ColNomNiveauOuClasse", true);
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetVyxOptions(ListeNiveauxEtClassesMultiSelection ? AvecMultiSelec : 0);
}

void TFicheListeNiveauxEtClasses::SelectionChangee() {
    // the row just clicked when it is among the chosen, else the first chosen
    TVyxStringList* l = ListeNiveauxEtClasses;
    const int courante = l->Courante().Y;
    const LigneNiveauxEtClasses* ligne = nullptr;
    if (l->NombreLignesSelectionnees() == 0 || l->EstLigneSelectionnee(courante)) ligne = LigneAffichee(courante);
    if (!ligne && l->NombreLignesSelectionnees() > 0) ligne = LigneAffichee(l->LigneSelectionnee(1));
    if (!ligne) return;
    if (ligne->Cle == CleChoisieNC && ligne->Enregistrement == ChoisiNC) return;
    CleChoisieNC = ligne->Cle;
    ChoisiNC = ligne->Enregistrement;
    NiveauChoisiNC = ligne->Niveau;
    // The choice is stored before the refresh, so NiveauOuClasseChoisi already answers with the
    // new row.
    ResultatsEcrans.ActualiserAffichageNoteHistorique();
}

void OuvrirListeNiveauxEtClasses(QWidget* hote) {
    if (!hote) return;
    if (!FicheListeNiveauxEtClasses) {
        FicheListeNiveauxEtClasses = new TFicheListeNiveauxEtClasses();
        FicheListeNiveauxEtClasses->DeclarerColonne();
    }
    ConstruireListeNiveauxEtClasses();
    TFicheListeNiveauxEtClasses* f = FicheListeNiveauxEtClasses;
    f->PanelFenetre->setParent(hote);
    // Qt hides a widget when its parent changes, so it must be shown again after docking.
    f->PanelFenetre->show();
    DimensionnerListeNiveauxEtClasses();
}

void FermerListeNiveauxEtClasses() {
    TFicheListeNiveauxEtClasses* f = FicheListeNiveauxEtClasses;
    if (!f) return;
    f->PanelFenetre->hide();
    // Back under the form, the panel is freed with it instead of staying a child of the host.
    f->PanelFenetre->setParent(f);
    // Cleared at once because deleteLater frees the form later; its destructor compares with this,
    // so a form opened meanwhile stays registered.
    FicheListeNiveauxEtClasses = nullptr;
    f->deleteLater();
}

void ConstruireListeNiveauxEtClasses() {
    TFicheListeNiveauxEtClasses* f = FicheListeNiveauxEtClasses;
    if (!f) return;
    f->Lignes = LignesNiveauxEtClasses();
    TVyxStringList* l = f->ListeNiveauxEtClasses;
    l->SetVyxOptions(ListeNiveauxEtClassesMultiSelection ? AvecMultiSelec : 0);
    l->SetRowCount(int(f->Lignes.size()) + l->FixedRows());
    l->ViderSelection();
    // the row of the kept key chosen again; a record gone takes nothing
    ChoisiNC = 0;
    // When no row matches, NiveauChoisiNC keeps its former value, so it has a meaning only while
    // ChoisiNC is not 0.
    for (size_t i = 0; i < f->Lignes.size(); ++i)
        if (f->Lignes[i].Cle == CleChoisieNC) {
            ChoisiNC = f->Lignes[i].Enregistrement;
            NiveauChoisiNC = f->Lignes[i].Niveau;
            l->SelectionnerLigne(int(i) + l->FixedRows());
        }
    l->update();
}

void DimensionnerListeNiveauxEtClasses() {
    TFicheListeNiveauxEtClasses* f = FicheListeNiveauxEtClasses;
    if (!f || !f->PanelFenetre->parentWidget()) return;
    QWidget* hote = f->PanelFenetre->parentWidget();
    const int liste = f->ListeNiveauxEtClasses->CalculerLargeurTotale() + 4;
    const int gauche = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ListeMarge + 120 : 200;
    // A total column width of 90 gives 94, under the limit of 200, so the panel is 94 wide; a
    // total of 0 gives a width of 0.
    const int largeur = liste > 4 ? std::min(liste, gauche) : 0;
    const int hauteur = std::max(0, hote->height() - 20 - 30);
    f->PanelFenetre->SetBounds(5, 30, largeur, hauteur);
    f->ListeNiveauxEtClasses->SetBounds(0, 0, largeur, hauteur);
}

uint32_t NiveauOuClasseChoisi() { return ChoisiNC; }
bool NiveauChoisiDansListe() { return NiveauChoisiNC; }

} // namespace tvl
