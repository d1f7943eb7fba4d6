// The list form both discipline kinds build: the panels and criteria box, the classes criterion,
// the weeks, the title, the rows and their selection handed to the entry window, the sort, the
// columns and their blocks, the shared cells (the pupil, the letters and SMS), the layout and the
// docking's shared steps; the kind's rules come through the descriptor and the points of variation.
#include "schoollife/discipline/FicheListeDiscipline.h"

#include <QGroupBox>
#include <algorithm>
#include <cmath>

#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDessin.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "schoollife/discipline/LiensPagePunitions.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {
namespace FicheListeDisciplineLocal {

// Each grey has three equal channels, so the blue-green-red byte order of TColor does not matter.
// This one fills the SMS cells of a pupil for whom EleveSansSMSAutoriseDe answers true; the next
// fills the letter cells and those of a sent SMS.
constexpr TColor kGris = 0x00E1E1E1;
constexpr TColor kGrisEnvoye = 0x00E2E2E2;
// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand in
// a name from being drawn as an underline.
constexpr uint32_t kGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kCentre = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

} // namespace FicheListeDisciplineLocal
} // namespace

namespace LDis = FicheListeDisciplineLocal;

// Stores whole days, so 45000.75 becomes 45000. The dates are stored even when there is no form or
// an update is running; only the weeks and the refresh are then skipped.
template <class Ligne>
void ChoisirPeriodeListeDiscipline(const DescripteurListeDiscipline<Ligne>& d, const EtatListeDiscipline& etat, TFicheListeDiscipline<Ligne>* f,
                                   const PeriodeDates& p) {
    d.Debut() = std::trunc(p.Debut);
    d.Fin() = std::trunc(p.Fin);
    if (!f || etat.Actualisation) return;
    f->DefinirSemaines();
    d.ActualiserListe();
}

// ---------------------------------------------------------------- the form

template <class Ligne>
TFicheListeDiscipline<Ligne>::TFicheListeDiscipline(const Descripteur& d, EtatListeDiscipline& etat, QWidget* owner)
    : TForm(owner), d_(d), etat_(etat) {}

// Creates the controls without reading any row; the columns come later, from DeclarerColonnes. The
// kind's tools are added after the shared criteria, so the callback can already rely on the
// pointers set from CriteresPoses.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::Poser(const std::function<void(TVyxPanel* outils)>& outilsDuGenre) {
    setObjectName(d_.NomFiche);
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelFond = PanneauListeDiscipline(this, "PanelFond", TAlign::alClient);
    TVyxPanel* haut = PanneauListeDiscipline(PanelFond, d_.NomHaut, TAlign::alTop);
    haut->SetHeight(20);
    PanelDates = PanneauListeDiscipline(haut, "PanelDates", TAlign::alRight);
    PanelDates->SetWidth(418);
    PanelTitre = PanneauListeDiscipline(haut, "PanelTitre", TAlign::alClient);
    PolicerTitreListeDiscipline(PanelTitre);
    for (TVyxPanel* p : {haut, PanelDates, PanelTitre}) p->SetColor(clRed);

    PanelOutils = PanneauListeDiscipline(PanelFond, d_.NomOutils, TAlign::alTop);
    PanelOutils->SetHeight(96);
    DomaineEvenements = vcl::Child<TObjetDomaine>(PanelOutils, d_.NomDomaine);
    DomaineEvenements->SetBounds(4, 0, 560, 36);
    GBCriteresClasse = vcl::Child<QGroupBox>(PanelOutils, "GBCriteresClasse");
    GBCriteresClasse->setTitle(AnsiToQString(TraduireCle("EcnAffListePunitionCriteres")));
    GBCriteresClasse->setGeometry(4, 38, 560, 56);
    for (const CritereDescripteurListeDiscipline& c : d_.Criteres)
        CriteresPoses.push_back(CreerCritereListeDiscipline(GBCriteresClasse, c.X, c.Y, c.Bouton, c.Libelle, TraduireCle(c.Cle), c.Choisis));
    // CriteresPoses follows the order of d_.Criteres, so that list must begin with the classes
    // criterion and RangDemandeur must be a valid index in it; neither is checked here.
    BtnSelectionClasses = CriteresPoses[0].Bouton;
    LabelClasses = CriteresPoses[0].Libelle;
    LabelClassesChoisies = CriteresPoses[0].Choisis;
    BtnSelectionDemandeur = CriteresPoses[d_.RangDemandeur].Bouton;
    LabelDemandeur = CriteresPoses[d_.RangDemandeur].Libelle;
    LabelDemandeursChoisis = CriteresPoses[d_.RangDemandeur].Choisis;
    outilsDuGenre(PanelOutils);

    BtnAfficherInterfaceSaisie = vcl::Child<TVyxSpeedButton>(PanelOutils, "BtnAfficherInterfaceSaisie");
    BtnAfficherInterfaceSaisie->SetBounds(d_.XBoutonSaisie, 40, 24, 24);
    BtnAfficherInterfaceSaisie->SetCaption("S");
    BtnAfficherInterfaceSaisie->SetHint(TraduireCle("EcnAffListePunitionHintSaisie"));
    // Alone in a non-zero group, a speed button stays down once clicked; allowing all up lets a
    // second click release it. BtnAfficherInterfaceSaisieClick reads that state as the entry mode.
    BtnAfficherInterfaceSaisie->SetAllowAllUp(true);
    BtnAfficherInterfaceSaisie->GroupIndex = 1;
    BtnAfficherInterfaceSaisie->OnClick = [this](TObject*) { BtnAfficherInterfaceSaisieClick(); };
    BtnParametresAffichage = vcl::Child<TVyxSpeedButton>(PanelOutils, "BtnParametresAffichage");
    BtnParametresAffichage->SetHint(TraduireCle("EcnAffListePunitionHintParametre"));
    static_cast<QWidget*>(BtnParametresAffichage)->hide();

    PanelInterfaceDeSaisie = PanneauListeDiscipline(PanelFond, "PanelInterfaceDeSaisie", TAlign::alRight);
    // Takes no room until DisposerSaisie finds a selection and an entry window to show.
    PanelInterfaceDeSaisie->SetWidth(0);
    ScrollBoxInterfaceDeSaisie = vcl::Child<QWidget>(PanelInterfaceDeSaisie, "ScrollBoxInterfaceDeSaisie");
    PanelFondListe = PanneauListeDiscipline(PanelFond, "PanelFondListe", TAlign::alClient);
    PanelFondListe->OnPostResize = [this](TObject*) { Disposer(); };
    ListeEvenements = vcl::Child<TVyxSortedStringList>(PanelFondListe, d_.NomListe);
    ListeEvenements->SetBounds(0, 0, 900, 400);
    // the two sort cursors the columns' declaration places
    ListeEvenements->SetNombreTris(2);
}

// Asked again at each use, so the edit and deletion handlers follow a change of right at once. The
// list's own options are set from it in DeclarerColonnes and stay as they are until the columns
// are declared again.
template <class Ligne>
bool TFicheListeDiscipline<Ligne>::Modifiable() const {
    return d_.DroitSaisie();
}

// Needs the controls made by Poser. It fills the criteria and connects the events but loads no
// rows; Montrer does that.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::FormCreate() {
    PreparerCriteres();
    // the remembered classes, else every extracted class
    if (SelectionClassesMemorisee.Nombre == 0) ClassesCollecterExtraites(SelectionClassesMemorisee);
    // LongSetReunir adds its first set to its second, so the target is emptied first to end up as
    // a plain copy of the remembered classes.
    LongSetVider(d_.Classes());
    LongSetReunir(SelectionClassesMemorisee, d_.Classes());
    PanelTitre->SetColor(clRed);
    SemainesListe.Preparer(*DomaineEvenements);
    // The list selects by position, and the same position can hold another event once the week has
    // changed.
    SemainesListe.AvantChangement = [this] { ListeEvenements->ViderSelection(); };
    SemainesListe.DonnerPeriode = [this](double debut, double fin) { DonnerPeriodeAuChoixDiscipline(debut, fin, d_.SurPeriode); };
    BtnSelectionClasses->OnClick = [this](TObject*) { BtnSelectionClassesClick(); };
    Brancher();
    BtnAfficherInterfaceSaisie->SetEnabled(ListeEvenements->NombreLignesSelectionnees() > 0);
}

// ---------------------------------------------------------------- criteria, weeks, title

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ActualiserCriteres() {
    const LongSet& classes = d_.Classes();
    std::vector<std::string> noms;
    // A LongSet is read from 1 to Nombre inclusive, not from 0.
    for (uint32_t i = 1; i <= classes.Nombre; ++i) {
        std::string nom;
        LireNomClasse(classes[i], nom);
        noms.push_back(nom);
    }
    AfficherLibelleCritereDiscipline(LabelClassesChoisies, noms, d_.TotalClasses(), "EcnAffRecapRepasAbsRetToutes");
    ActualiserCriteresDuGenre();
}

// The dialog works on a copy, so leaving it without validating changes neither the criterion nor
// the remembered classes. On validation both receive the choice, and the remembered set is the one
// FormCreate starts from.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::BtnSelectionClassesClick() {
    LongSet choisies{};
    LongSetInitialiser(choisies);
    LongSetReunir(d_.Classes(), choisies);
    if (SelectionnerClassesDansListe(choisies)) {
        for (LongSet* s : {&d_.Classes(), &SelectionClassesMemorisee}) {
            LongSetVider(*s);
            LongSetReunir(choisies, *s);
        }
        // Emptied before the reload because the selected positions belong to the rows of the
        // former classes.
        ListeEvenements->ViderSelection();
        d_.ActualiserListe();
    }
    LongSetLiberer(choisies);
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::DefinirSemaines() {
    SemainesListe.Definir(d_.Debut(), d_.Fin());
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ActualiserTitre() {
    std::string debut = TraduireCle(d_.CleTitre);
    // The teacher's title is used only when the descriptor has a key for it; a kind without one
    // keeps the ordinary title in teacher mode as well.
    if (d_.CleTitreEnseignant && ModeEnseignant())
        debut = FormaterTexte(TraduireCle(d_.CleTitreEnseignant), {FormaterNomProfesseur(ProfesseurConnecte, true, 3)});
    // The count is that of the rows already built, which is why Actualiser calls this after
    // DisposerLignes.
    PanelTitre->SetCaption("  " + debut + " (" + std::to_string(d_.NombreLignes()) + " " + TraduireCle(d_.CleEvenements) + ")");
}

// ---------------------------------------------------------------- rows

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Actualiser() {
    DefinirSemaines();
    DisposerLignes(true);
    // after the rebuild, whose wait window gives the panels' children their enabled state back
    ActualiserCriteres();
    ActualiserTitre();
    BtnAfficherInterfaceSaisie->SetEnabled(ListeEvenements->NombreLignesSelectionnees() > 0);
}

// Empties the one-row cache of LigneDeLaRangee; 0 means nothing read, since positions start at 1.
// It must be called whenever rows are rebuilt, sorted, reloaded or freed, or cells would go on
// being drawn from the former row.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::OublierLigneLue() {
    PositionLue = 0;
    LigneLue.reset();
}

// Turns a grid row into a position from 1: with two fixed rows, row 2 gives 1 and row 5 gives 4,
// while title rows 0 and 1 give -1 and 0, hence null. The pointer aims into the cache, so it holds
// only until another row is read or OublierLigneLue is called; copy the row to keep it longer.
template <class Ligne>
const Ligne* TFicheListeDiscipline<Ligne>::LigneDeLaRangee(int rangee) {
    const int p = rangee - ListeEvenements->Liste->FixedRows() + 1;
    if (p < 1 || !d_.LignesFaites()) return nullptr;
    // The cells of a row are drawn one after the other, so the row is read once for all its
    // columns. A position without a row is remembered too, as an empty LigneLue.
    if (PositionLue != uint32_t(p)) {
        LigneLue = d_.LigneALaPosition(uint32_t(p));
        PositionLue = uint32_t(p);
    }
    return LigneLue ? &*LigneLue : nullptr;
}

// With true, builds and sorts the rows again; with false, only fits the list to the rows as they
// stand, and does nothing if none were built.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::DisposerLignes(bool reconstruire) {
    if (!d_.LignesFaites() && !reconstruire) return;
    OublierLigneLue();
    if (reconstruire) {
        d_.DesignerLignes(true);
        PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { d_.ConstruireLignes(); });
        // Sorted before any selection is set, since the positions looked up below are those of the
        // sorted rows.
        d_.TrierLignes(ListeEvenements->LireColonneTri(1), ListeEvenements->LireColonneTri(2));
    }
    // Forgotten a second time because a cell drawn during the wait may have put a row back in the
    // cache.
    OublierLigneLue();
    const int n = int(d_.NombreLignes());
    ListeEvenements->DefinirNombreLignes(n, 2, 0);
    if (etat_.EnAffichage) {
        // the selection kept while hidden, shared with the view of the selected pupils
        ListeEvenements->ViderSelection();
        // The selection is kept as event record numbers and turned back into positions here. An
        // event that no longer has a row gives position 0 and is passed over.
        if (d_.SelectionSansSaisie || Modifiable())
            for (uint32_t i = 1; i <= d_.Selectionnes->Nombre; ++i)
                if (const uint32_t p = d_.PositionDe((*d_.Selectionnes)[i])) ListeEvenements->SelectionnerLigne(int(p));
        ListeEvenements->MontrerSelection();
    } else if (ListeEvenements->NombreLignesSelectionnees() > 0 && ListeEvenements->LigneSelectionnee(1) > n) {
        // Outside the display phase the selection stays, unless its first row is past the end:
        // with 8 rows left and row 9 selected first, it is emptied.
        ListeEvenements->ViderSelection();
    }
    SaisieApresLignes(etat_.EnAffichage);
    ListeEvenements->Invalidate();
}

// ---------------------------------------------------------------- selection and entry window

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ListeSurSelection() {
    if (!d_.LignesFaites()) return;
    // Without the entry right, a kind whose selection feeds the entry window keeps no selection,
    // so what follows then works on an empty one.
    if (!d_.SelectionSansSaisie && !Modifiable() && ListeEvenements->NombreLignesSelectionnees() > 0) ListeEvenements->ViderSelection();
    // Refilled from nothing at each change. DisposerLignes reads this set to restore the selection
    // when the list is shown again.
    LongSetVider(*d_.Selectionnes);
    std::vector<uint32_t> eleves;
    uint32_t dernier = 0;
    for (int i = 1; i <= ListeEvenements->NombreLignesSelectionnees(); ++i)
        if (const auto l = d_.LigneALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(i)))) {
            // d_.Evenement is a pointer to member: the descriptor names the field of the row type
            // that carries the event's record number, which lets this code serve both kinds.
            LongSetAjouter((*l).*d_.Evenement, *d_.Selectionnes);
            // Each pupil is kept once, in the order first met: selected rows of pupils 7, 3 and 7
            // give 7, 3.
            if (std::find(eleves.begin(), eleves.end(), l->Eleve) == eleves.end()) eleves.push_back(l->Eleve);
            dernier = (*l).*d_.Evenement;
        }
    ElevesCourants() = eleves;
    // The last selected row's event becomes the designated one; with no row selected, the earlier
    // designation is left alone.
    if (dernier) d_.DesignerEvenement(dernier);
    ActualiserSaisie();
}

// Shares the width between the entry window and the list. The columns must already have their
// widths, as the list is sized from their total.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::DisposerSaisie() {
    QWidget* panneau = d_.PanneauSaisie();
    int largeur = 0;
    // Opens only in entry mode, with a selection and a window not itself hidden. isHidden is asked
    // rather than isVisible, which would also be false while a parent is not shown yet. A window
    // 300 wide gives a panel of 315.
    if (*d_.ModeSaisie == 1 && ListeEvenements->NombreLignesSelectionnees() > 0 && panneau && !panneau->isHidden()) {
        largeur = panneau->width() + 15;
        panneau->move(panneau->x(), 5);
    }
    PanelInterfaceDeSaisie->SetWidth(largeur);
    ScrollBoxInterfaceDeSaisie->setGeometry(0, 0, largeur, PanelInterfaceDeSaisie->Height());
    const int colonnes = ListeEvenements->CalculerLargeurTotale() + 24;
    // The list is no wider than its columns plus 24, nor than its panel: columns totalling 700
    // give 724, cut to 650 in a panel of 650. The lower bound of 0 avoids a negative size when the
    // panel is very small.
    ListeEvenements->SetBounds(0, 0, std::max(0, std::min(colonnes, PanelFondListe->Width())), std::max(0, PanelFondListe->Height()));
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::BtnAfficherInterfaceSaisieClick() {
    // Kept before the mode is overwritten: only a passage from closed to open designates the last
    // selected row's event, and AppliquerModeSaisie is told whether the mode was closed.
    const int avant = *d_.ModeSaisie;
    *d_.ModeSaisie = BtnAfficherInterfaceSaisie->Down() ? 1 : 0;
    if (avant == 0) {
        const int n = ListeEvenements->NombreLignesSelectionnees();
        if (n > 0)
            if (const auto l = d_.LigneALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(n))))
                d_.DesignerEvenement((*l).*d_.Evenement);
    }
    AppliquerModeSaisie(avant == 0);
}

// ---------------------------------------------------------------- deletion, sort

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ListeSurSuppression() {
    // The right is checked again here, besides the list's own deletion query. Record numbers are
    // gathered before anything is deleted, because positions may shift as rows disappear.
    if (!Modifiable() || !d_.LignesFaites()) return;
    LongSet choisis{};
    LongSetInitialiser(choisis);
    for (int i = 1; i <= ListeEvenements->NombreLignesSelectionnees(); ++i)
        if (const auto l = d_.LigneALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(i)))) LongSetAjouter((*l).*d_.Evenement, choisis);
    SupprimerEvenements(choisis);
    LongSetLiberer(choisis);
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ListeSurTrierColonnes() {
    // While the list is being shown, DisposerLignes does the sorting and restores the selection
    // itself.
    if (etat_.EnAffichage || !d_.LignesFaites()) return;
    uint32_t premier = 0;
    // Of the selection, only the first row is followed through the sort: its event is noted, then
    // found again at its new position. The other rows are deselected.
    if (ListeEvenements->NombreLignesSelectionnees() > 0)
        if (const auto l = d_.LigneALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(1)))) premier = (*l).*d_.Evenement;
    ListeEvenements->ViderSelection();
    d_.TrierLignes(ListeEvenements->LireColonneTri(1), ListeEvenements->LireColonneTri(2));
    OublierLigneLue();
    if (const uint32_t p = premier ? d_.PositionDe(premier) : 0) {
        ListeEvenements->SelectionnerLigne(int(p));
        ListeEvenements->MontrerSelection();
    }
    ListeEvenements->Invalidate();
}

// ---------------------------------------------------------------- layout

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Disposer() {
    static constexpr int kLargeurs[10] = {500, 600, 700, 800, 900, 1000, 1100, 1300, 1300, 1300};
    // Without a main window layout the size class is 4, a width of 800. The clamp keeps the table
    // index valid: a class of 12 counts as 10 and gives 1300.
    const int classe = DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 4;
    if (DispositionFenetrePrincipale) {
        DispositionFenetrePrincipale->ZoneSousVue.Largeur = kLargeurs[classe - 1];
        DispositionFenetrePrincipale->ZoneSousVue.Hauteur = std::max(0, DispositionFenetrePrincipale->TailleZoneClient.Hauteur - 20);
    }
    BtnAfficherInterfaceSaisie->SetDown(*d_.ModeSaisie != 0);
    // Columns first, because DisposerSaisie adds up their widths; the block buttons are placed
    // once the list has its final bounds.
    DimensionnerColonnes(classe);
    DisposerSaisie();
    ListeEvenements->Disposer();
    PlacerBoutonsBlocs();
    QWidget* boutons = d_.BoutonsPage();
    // The page's buttons count only while they sit in this form's title panel; held by another
    // parent, they take no room here.
    const int largeurBoutons = boutons && boutons->parent() == PanelTitre ? boutons->width() : 0;
    // Sets the dates to the left of the buttons: in a width of 1000 with buttons of 120, 1000 -
    // 120 - 418 - 7 puts them at 455.
    PanelDates->SetLeft(std::max(0, PanelFond->Width() - largeurBoutons - PanelDates->Width() - 7));
}

// ---------------------------------------------------------------- columns and blocks

template <class Ligne>
const ColonneListeDiscipline* TFicheListeDiscipline<Ligne>::ColonneNommee(const std::string& nom) const {
    for (const ColonneListeDiscipline& c : d_.Colonnes)
        if (nom == c.Nom) return &c;
    return nullptr;
}

template <class Ligne>
bool TFicheListeDiscipline<Ligne>::BlocDeplie(int bloc) const {
    // A negative block number means no foldable block, so the column counts as unfolded. Otherwise
    // the block's bit decides: with a state of 5, blocks 0 and 2 are unfolded and block 1 is
    // folded.
    return bloc < 0 || (*d_.EtatBlocs >> bloc) & 1u;
}

// Removes and declares again all the columns, then rebuilds the rows. The titles' merging, the
// fixed rows and the sort cursors all need the columns to exist, and the rows are sorted by those
// cursors, so they come last.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::DeclarerColonnes() {
    auto* l = ListeEvenements->Liste;
    ListeEvenements->ViderSelection();
    ListeEvenements->SupprimerColonnes();
    const bool enseignant = ModeEnseignant();
    for (const ColonneListeDiscipline& col : d_.Colonnes) {
        // A column hidden from teachers is not declared at all, which is why other methods check
        // LireNumeroColonne before touching a column by name.
        if (enseignant && col.CacheeEnseignant) continue;
        // The drawing and editing callbacks keep this address, so d_.Colonnes must not be resized
        // or moved while the list has its columns.
        const ColonneListeDiscipline* c = &col;
        ListeEvenements->AjouterColonne(
            col.Nom, col.Largeur,
            [this, c](TVyxCustomList* liste, int x, int row, TRect& r, TListVyxDrawState) { DessinerTitre(liste, x, row, r, *c); }, nullptr,
            [this, c](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) { DessinerCellule(liste, row, r, etat, *c); },
            col.Editeur == 0 ? TEditionColonne()
                             : TEditionColonne([this, c](TVyxCustomList* liste, int x, int row, TypeToucheDeValidation& touche, bool& continuer) {
                                   continuer = false;
                                   if (!Modifiable()) return;
                                   const Ligne* lue = LigneDeLaRangee(row);
                                   if (!lue) return;
                                   // Copied because lue points into the cache, which an edit can
                                   // empty or refill through Recharger or
                                   // ApresModificationEnPlace.
                                   const Ligne l = *lue;
                                   EditerCellule(c->Editeur, l, liste, x, row, touche);
                               }),
            "");
        ListeEvenements->DefinirColonneNommeeEditable(col.Nom, col.Editeur != 0);
    }
    // the first title row groups the pupil's columns and each titled block; the second gives each
    // column its own caption, and a column in no group has one title over both rows
    int rang = 100;
    for (const ColonneListeDiscipline& col : d_.Colonnes) {
        if (enseignant && col.CacheeEnseignant) continue;
        const int groupe = col.Bloc == kBlocFixeListeDiscipline                  ? 1
                           : col.Bloc >= 0 && col.Bloc < int(d_.Blocs.size()) ? 2 + col.Bloc
                                                                                : 0;
        // Group 0 merges nothing, 1 is the pupil's columns, and block b has 2 + b, so block 0 is
        // group 2. On the second row each grouped column takes its own number from 101 up, so
        // neighbouring captions stay separate.
        l->FusionnerCellule(col.Nom, groupe, 0);
        l->FusionnerCellule(col.Nom, groupe ? ++rang : 0, 1);
    }
    // The two title rows must exist before they can be made fixed, even when the list is empty.
    if (l->RowCount() < 2) l->SetRowCount(2);
    l->SetFixedRows(2);
    l->SetFixedCols(2);
    l->EcrireHauteurLigne(1, d_.HauteurTitres);
    // without the entry right a click selects nothing where the entry window would write to it
    const TVyxOptions sansSaisie = d_.SelectionSansSaisie ? TVyxOptions(0) : TVyxOptions(SansSelection);
    l->SetVyxOptions(Modifiable() ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification) : sansSaisie);
    ListeEvenements->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    ListeEvenements->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    // By default the first two displayed columns are the sort keys. They are set before
    // DisposerLignes, which reads them to sort.
    ListeEvenements->DefinirColonneTri(1, ListeEvenements->LireNomColonneAffichee(1));
    ListeEvenements->DefinirColonneTri(2, ListeEvenements->LireNomColonneAffichee(2));
    DisposerLignes(true);
    AppliquerBlocs();
}

// A column is shown unless it is marked as hidden when folded and its block is folded, so a folded
// block keeps its unmarked columns. The layout is redone afterwards because the total width has
// changed.
template <class Ligne>
void TFicheListeDiscipline<Ligne>::AppliquerBlocs() {
    for (const ColonneListeDiscipline& col : d_.Colonnes)
        if (ListeEvenements->LireNumeroColonne(col.Nom) > 0)
            ListeEvenements->AfficherColonneNommee(col.Nom, !col.CacheeRepliee || BlocDeplie(col.Bloc));
    MarquerBlocs();
    OublierLigneLue();
    ListeEvenements->Invalidate();
    Disposer();
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::CliquerTitreBlocs(int col) {
    // The exclusive or flips only the clicked block's bit: state 1 with a click on block 1 becomes
    // 3, then 1 again. The state is written as one byte, which limits it to blocks 0 to 7. A click
    // on a column without a block changes no bit.
    const std::string nom = ListeEvenements->LireNomColonneAffichee(col);
    if (const ColonneListeDiscipline* c = ColonneNommee(nom); c && c->Bloc >= 0 && c->Bloc < int(d_.Blocs.size()))
        *d_.EtatBlocs ^= uint8_t(1u << c->Bloc);
    AppliquerBlocs();
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::DimensionnerColonnes(int classe) {
    // Size class 1 reads the first width of the column's table and class 10 the last. Hidden
    // columns are sized too, so they have the right width when their block unfolds.
    const size_t i = size_t(std::clamp(classe, 1, 10) - 1);
    for (const ColonneListeDiscipline& c : d_.Colonnes)
        if (ListeEvenements->LireNumeroColonne(c.Nom) > 0) ListeEvenements->EcrireLargeurColonneNommee(c.Nom, c.Largeurs[i]);
}

// ---------------------------------------------------------------- drawing

template <class Ligne>
void TFicheListeDiscipline<Ligne>::DessinerTitre(TVyxCustomList* liste, int col, int row, TRect& r, const ColonneListeDiscipline& colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    // Widens t to the whole merged title. Whichever cell of the group is repainted draws the
    // complete title, so a partial repaint gives the same picture.
    const int groupe = sl->EtendreCelluleFusionnee(colonne.Nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    // a title over both rows is written once, from the second row, which is the taller one
    if (row == 0 && groupe == 0) {
        c.FillRect(r);
        return;
    }
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    c.Font.SetSize(row == 1 && colonne.PoliceTitre ? colonne.PoliceTitre : 9);
    const std::string nom = colonne.Nom;
    if (row == 0) {
        TRect texte = t;
        // On the first row only grouped columns get this far, so a column outside any titled block
        // is one of the pupil's, and a block number is a valid index in d_.Blocs.
        const char* cle = "EcnAffListePunitionEleve";
        if (colonne.Bloc >= 0) {
            const QImage& img = ImageListesDiscipline(BlocDeplie(colonne.Bloc) ? PictogrammeDiscipline::Replier : PictogrammeDiscipline::Deplier);
            c.Draw(t.Right - img.width() - 3, t.Top + (t.Height() - img.height()) / 2, img);
            // Keeps the title clear of the pictogram: for an image 16 wide, it starts 19 before
            // the right edge and the text stops 20 before it.
            texte.Right -= img.width() + 4;
            const BlocListeDiscipline& b = d_.Blocs[size_t(colonne.Bloc)];
            cle = !BlocDeplie(colonne.Bloc) && b.CleTitreReplie ? b.CleTitreReplie : b.CleTitre;
        }
        DessinerTexteCentreMultiligne(c, texte, TraduireCle(cle), liste->isEnabled());
    } else if (nom == "ColLettre") {
        CentrerImageDiscipline(c, t, ImageListesDiscipline(PictogrammeDiscipline::Lettre));
    } else if (nom == "ColSMS") {
        CentrerImageDiscipline(c, t, ImageListesDiscipline(PictogrammeDiscipline::SMS));
    } else if (colonne.Titre) {
        DessinerTexteCentreMultiligne(c, t, TraduireCle(colonne.Titre), liste->isEnabled());
    }
    // Only the bottom and right edges are drawn; the left edge of a title comes from its
    // neighbour.
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::DessinerCellule(TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat,
                                                  const ColonneListeDiscipline& colonne) {
    TCanvas& c = liste->Canvas();
    const std::string nom = colonne.Nom;
    const bool choisie = etat & gdSelected;
    c.Font.SetStyle(0);
    c.Font.SetSize(9);
    // The pupil's cells set their own highlight colours when selected. Other selected cells keep
    // the brush and font colours found on entry, which is why the greys below are applied only to
    // unselected cells.
    if (colonne.Bloc == kBlocFixeListeDiscipline) {
        c.Brush.Color = choisie ? clHighlight : clWhite;
        c.Font.SetColor(choisie ? clWhite : clBlack);
    } else if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    c.FillRect(r);
    const Ligne* l = LigneDeLaRangee(row);
    if (!l) return;
    // The kind is asked first and can take over any column, even one handled below; false means it
    // left the cell to the shared drawing.
    if (DessinerCelluleDuGenre(c, r, *l, colonne)) {
        // the kind's own
    } else if (nom == "ColLettreType" || nom == "ColLettre") {
        // An unselected pictogram cell is grey whether or not the letter was sent, while the type
        // cell turns grey only once it was.
        if (!choisie && (l->CourrierEnvoye || nom == "ColLettre")) {
            c.Brush.Color = LDis::kGrisEnvoye;
            c.FillRect(r);
        }
        if (nom == "ColLettre") {
            const QImage& img = ImageListesDiscipline(PictogrammeDiscipline::Lettre);
            if (l->CourrierEnvoye && d_.LettreCentree) CentrerImageDiscipline(c, r, img);
            else if (l->CourrierEnvoye) c.Draw(r.Left, r.Top + (r.Height() - img.height()) / 2, img);
        } else {
            DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), LDis::kGauche);
        }
    } else if (nom == "ColSMSType" || nom == "ColSMS") {
        if (l->SMSEnvoye) {
            if (!choisie) {
                c.Brush.Color = LDis::kGrisEnvoye;
                c.FillRect(r);
            }
            if (nom == "ColSMS") CentrerImageDiscipline(c, r, ImageListesDiscipline(PictogrammeDiscipline::SMS));
            else DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), LDis::kGauche);
        } else if (EleveSansSMSAutoriseDe(l->Eleve)) {
            c.Brush.Color = LDis::kGris;
            c.FillRect(r);
            // the text runs over the two cells, drawn once from either
            if (BlocDeplie(colonne.Bloc)) {
                TRect deux = r;
                // From the type cell the rectangle grows to the right, from the pictogram cell to
                // the left, each time by the other's width plus 1 for the line between them. Both
                // therefore centre the text on the same area, and each cell's repaint completes
                // it.
                if (nom == "ColSMSType") deux.Right += ListeEvenements->LireLargeurColonneNommee("ColSMS") + 1;
                else deux.Left -= ListeEvenements->LireLargeurColonneNommee("ColSMSType") + 1;
                DessinerSansDestinataireDiscipline(c, deux, TraduireCle(d_.CleAucunDestinataire));
            }
        } else if (nom == "ColSMSType") {
            DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), LDis::kGauche);
        }
    } else {
        DessinerTexteCellule(c, r, 2, 0, TexteCellule(*l, nom), colonne.Centree ? LDis::kCentre : LDis::kGauche);
    }
    // Drawn after the contents, whose background fills would otherwise cover it.
    if (colonne.FermeBloc) FermerBlocDiscipline(c, r);
}

// ---------------------------------------------------------------- list events

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Brancher() {
    auto* l = ListeEvenements;
    // Rows outside the built ones are refused here and when moving on, so the list cannot settle
    // on a title or past the end.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurAvancer = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    // Nothing to save or restore: rows are read by position each time, with no current record to
    // put back.
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { ListeSurSelection(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return Modifiable(); };
    l->SurSuppression = [this](TObject*) { ListeSurSuppression(); };
    // Changing the sort column and reversing it share one handler, since it reads both cursors
    // again from the list.
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->SurAccederInfoFantome = [this](TObject*, int, int row) { return InfoFantome(row - ListeEvenements->Liste->FixedRows() + 1); };
    l->SurParseur = [this](TObject*, const std::string& texte) { return SurParseur(texte); };
    l->Liste->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) {
        // The second press of a double click carries ssDouble and is ignored; otherwise it would
        // fold back the block the first press had just unfolded.
        if (b == TMouseButton::mbLeft && !(s & ssDouble)) ListeMouseDown(x, y);
    };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeEvenements, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeEvenements->LireNomColonneAffichee(colonne);
            ListeEvenements->Liste->SetHint(TexteBulle(colonne, ligne));
        });
    };
}

template <class Ligne>
std::string TFicheListeDiscipline<Ligne>::TexteBulle(int col, int row) {
    const std::string nom = ListeEvenements->LireNomColonneAffichee(col);
    // Read directly rather than through LigneDeLaRangee, so that hovering over one row does not
    // replace the cached row.
    const auto l = row >= 1 ? d_.LigneALaPosition(uint32_t(row)) : std::nullopt;
    return l ? TexteBulleDuGenre(*l, nom) : std::string();
}

template <class Ligne>
std::string TFicheListeDiscipline<Ligne>::InfoFantome(int position) {
    const auto l = position >= 1 ? d_.LigneALaPosition(uint32_t(position)) : std::nullopt;
    return l ? InfoFantomeDuGenre(*l) : std::string();
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ListeMouseDown(int x, int y) {
    const TListCoord cellule = ListeEvenements->Liste->CelluleSousSouris(x, y);
    // Only the first title row folds blocks; a click on the captions below is left to the list.
    // The cell's column counts from 0 and the displayed columns from 1, hence the 1 added next.
    if (cellule.Y != 0 || cellule.X < 0) return;
    CliquerTitreBlocs(cellule.X + 1);
}

// ---------------------------------------------------------------- the page's calls

template <class Ligne>
void TFicheListeDiscipline<Ligne>::SelectionnerTout() {
    if (!d_.LignesFaites() || (!d_.SelectionSansSaisie && !Modifiable())) return;
    for (int p = 1; p <= int(d_.NombreLignes()); ++p) ListeEvenements->SelectionnerLigne(p);
    ListeEvenements->Invalidate();
    // Called explicitly once all rows are selected, so that the event set, the current pupils and
    // the entry window match the whole selection.
    ListeSurSelection();
}

template <class Ligne>
bool TFicheListeDiscipline<Ligne>::LireSelection(LongSet& ensemble, bool dansOrdre) {
    // Adds to the caller's set without emptying it, so a true result can also come from what the
    // set already held.
    if (!d_.LignesFaites()) return false;
    for (int i = 1; i <= ListeEvenements->NombreLignesSelectionnees(); ++i)
        if (const auto l = d_.LigneALaPosition(uint32_t(ListeEvenements->LigneSelectionnee(i)))) {
            // In order, events are appended as selected: 9 then 4 stays 9, 4, where the plain
            // addition makes no use of that order.
            if (dansOrdre) LongSetAjouterEnFin((*l).*d_.Evenement, ensemble);
            else LongSetAjouter((*l).*d_.Evenement, ensemble);
        }
    return ensemble.Nombre > 0;
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Recharger(const LongSet& evenements) {
    if (!d_.LignesFaites()) return;
    // a copy: the set may be the entry window's, which the load below replaces
    LongSet choisis{};
    LongSetInitialiser(choisis);
    LongSetReunir(evenements, choisis);
    if (d_.SemainesAuRechargement) DefinirSemaines();
    // Emptied before the rows are reloaded, as the old positions may no longer match; the given
    // events are then selected where they now stand.
    ListeEvenements->ViderSelection();
    for (uint32_t i = 1; i <= choisis.Nombre; ++i) {
        d_.ActualiserLigne(choisis[i]);
        // An event that no longer has a row after its reload gives position 0 and is left out of
        // the selection.
        if (const uint32_t p = d_.PositionDe(choisis[i])) ListeEvenements->SelectionnerLigne(int(p));
    }
    LongSetLiberer(choisis);
    // The cache must be dropped before the drawing and the final layout read rows again. The
    // selection is passed on first, then DisposerLignes adjusts the number of rows without
    // rebuilding them.
    OublierLigneLue();
    ListeSurSelection();
    DisposerLignes(false);
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::ApresModificationEnPlace(uint32_t evenement) {
    // Lighter than Recharger: the row is read again but neither the selected positions nor the
    // number of rows are recomputed, so it suits only changes that leave the row in place.
    d_.ActualiserLigne(evenement);
    OublierLigneLue();
    ListeSurSelection();
    ListeEvenements->Invalidate();
}

// ---------------------------------------------------------------- docking

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Montrer() {
    // The period must be read before the rows are built, and the columns declared before
    // Actualiser fills them. The page's buttons are borrowed before the last Disposer, which needs
    // their parent and width to place the dates.
    d_.DesignerLignes(true);
    LirePeriodeListesDiscipline(d_.Debut(), d_.Fin());
    DeclarerColonnes();
    Actualiser();
    d_.EmprunterBoutonsPage(PanelTitre);
    AfficherPanelPeriodeAbsence(PanelDates, PeriodeDates{d_.Debut(), d_.Fin()}, clWhite, d_.SurPeriode);
    PanelFond->Show();
    Disposer();
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Quitter() {
    d_.LibererLignes();
    d_.DesignerLignes(false);
    // The cached row must not outlive the rows just freed.
    OublierLigneLue();
    DeselectionnerVueRessource();
}

template <class Ligne>
void TFicheListeDiscipline<Ligne>::Detacher() {
    RetirerPanelPeriodeAbsence();
}

// The function pointers are captured by value, so the registered callbacks stay usable after this
// call returns. The select-all command is tied to the same test that says whether the list is
// displayed.
void InscrireListeDiscipline(const char* nom, bool (*affichee)(), void (*toutSelectionner)()) {
    InscrireEcranHorsAbsences(affichee);
    RegistreCoquille().AjouterRepondeur("CmdToutSelectionner", {nom, [affichee] { return affichee(); }, [toutSelectionner](int32_t) { toutSelectionner(); }});
}

// The members are defined in this source file, not in the header, so other units can link only
// with the row types instantiated here; a further kind needs its own lines, for the class and for
// ChoisirPeriodeListeDiscipline.
template class TFicheListeDiscipline<LignePunition>;
template class TFicheListeDiscipline<LigneSanction>;
template void ChoisirPeriodeListeDiscipline(const DescripteurListeDiscipline<LignePunition>&, const EtatListeDiscipline&,
                                            TFicheListeDiscipline<LignePunition>*, const PeriodeDates&);
template void ChoisirPeriodeListeDiscipline(const DescripteurListeDiscipline<LigneSanction>&, const EtatListeDiscipline&,
                                            TFicheListeDiscipline<LigneSanction>*, const PeriodeDates&);

} // namespace tvl
