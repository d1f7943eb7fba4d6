/*
 * Docks one of several follow-up views in a shared panel of the school-life page and registers the
 * menu commands that act on the selected follow-up rows. A button or menu command goes through
 * SelectionnerVueSuivi, which switches the view while the panel is docked and otherwise just
 * remembers it for the next docking. A switch leaves the other views, activates the new one
 * through the view table, then puts the button strip back on top. The current view, the remembered
 * view, the form pointer and the docked flag are file-wide state shared by all of this.
 * InitialiserChoixVueSuivi registers the page and its commands, and FinaliserChoixVueSuivi empties
 * the view table.
 */
#include "schoollife/followup/ChoixVueSuivi.h"

#include <QComboBox>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/FicheChoixVues.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "platform/vcl/Builder.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/followup/CellulesSuivis.h"
#include "schoollife/followup/CommandesSuivis.h"
#include "schoollife/followup/LignesSuivis.h"

namespace tvl {

namespace {

// The chooser: the content panel where the view shown docks and the strip of its three buttons. The
// classes-or-groups combo of the shared chooser form has no use here and stays hidden.
class TFicheAffichageSuiviAbsence : public TFicheChoixVues {
public:
    TFicheAffichageSuiviAbsence();
    // the views' panels fill it as they are aligned to its client area
    TVyxPanel* PanelAffichageSuiviAbsence = nullptr;
    // Its parent can change: BoutonsChoixVueSuivi hands the strip out and
    // RendreBoutonsChoixVueSuivi brings it back, so code here checks the parent before moving it.
    QWidget* PanelBoutonsSuiviAbsence = nullptr;
    // This panel and the next two members exist because Construire expects somewhere to store
    // them; the constructor hides both panels and nothing else here uses them.
    QWidget* PanelAffichageSansUsage = nullptr;
    QWidget* PanelChoixSansUsage = nullptr;
    QComboBox* ComboSansUsage = nullptr;
    QToolButton* BtnAffSuiviEleve = nullptr;
    QToolButton* BtnAffSuiviEnCours = nullptr;
    QToolButton* BtnAffSuiviCourrier = nullptr;
};

// Routines of the registered views, looked up by view number; a number without routines can still
// become the current view, with nothing docked for it.
TTableVues<4> vuesChoixVueSuivi;
// The view shown now, or kVueSuiviAucune once the views are hidden. It is written through
// DefinirVueSuiviCourante, except where it is reset directly.
uint8_t vueCouranteChoixVueSuivi = kVueSuiviAucune;
// The view to show at the next docking. It outlives the hiding of the panel, which sets the
// current view to none.
uint8_t vueMemoriseeChoixVueSuivi = kVueSuiviParEleve;
// Null until the docking helper below, which receives its address, has created the form, hence the
// tests before most uses.
TFicheAffichageSuiviAbsence* ficheChoixVueSuivi = nullptr;
// Also handed to the docking helper by address. While it is false, choosing a view only remembers
// it, and refreshing or resizing does nothing.
bool ancreChoixVueSuivi = false;

// The letters' view only where the mail merge exists and the user may use it, never for a group that
// only enters absences.
bool CourrierOffertChoixVueSuivi() {
    return CommunicationEcrans.PublipostageAbsencesOffert() && AdministrationEcrans.AutorisePublipostage() &&
           !AdministrationEcrans.EstUtilisateurSaisieAbsences();
}

// Construire fills the panel, combo and button members through the addresses passed to it, so none
// of them may be used before it returns.
TFicheAffichageSuiviAbsence::TFicheAffichageSuiviAbsence() {
    const auto toujours = [] { return true; };
    Construire({"FicheAffichageSuiviAbsence", &PanelAffichageSansUsage, "PanelAffichageChoixSuiviAbsence", &PanelBoutonsSuiviAbsence,
                "PanelBoutonsSuiviAbsence", &PanelChoixSansUsage, "PanelChoixClasseGroupeSuiviAbsence", &ComboSansUsage,
                "CBClasseGroupeSuiviAbsence",
                {{&BtnAffSuiviEleve, "BtnAffSuiviEleve", kVueSuiviParEleve, QStyle::SP_FileDialogInfoView,
                  "EcnAffSuiviAbsenceSuiviEleve", "EcnAffSuiviAbsenceSuiviEleve", toujours, {kVueSuiviParEleve}},
                 {&BtnAffSuiviEnCours, "BtnAffSuiviEnCours", kVueSuiviNonRegles, QStyle::SP_FileDialogDetailedView,
                  "EcnAffSuiviAbsenceSuivisEnCours", "EcnAffSuiviAbsenceSuivisEnCours", toujours, {kVueSuiviNonRegles}},
                 {&BtnAffSuiviCourrier, "BtnAffSuiviCourrier", kVueSuiviPublipostage, QStyle::SP_FileDialogListView,
                  "EcnAffSuiviAbsenceSuivisCourrier", "EcnAffSuiviAbsenceSuivisCourrier", CourrierOffertChoixVueSuivi,
                  {kVueSuiviPublipostage}}},
                // no view takes the combo
                -10, false, [] { return int(vueCouranteChoixVueSuivi); },
                // a click that only ended the entry typed in place is not acted on
                [] { return TerminerSaisieEnCours(false); }, [](int vue) { SelectionnerVueSuivi(uint8_t(vue)); }, nullptr});
    PanelChoixSansUsage->hide();
    PanelAffichageSansUsage->hide();
    // Fetched by its name because it is not among the members whose addresses Construire receives.
    PanelAffichageSuiviAbsence = vcl::Child<TVyxPanel>(this, "PanelAffichageSuiviAbsence");
    PanelAffichageSuiviAbsence->SetBevelOuter(TBevelCut::bvNone);
    // Qt hides a widget when its parent changes, so the strip stays invisible until
    // PlacerBoutonsChoixVueSuivi shows it.
    PanelBoutonsSuiviAbsence->setParent(PanelAffichageSuiviAbsence);
}

// Puts the strip at the top right of the content panel, 2 pixels from the edge: a panel 800 wide
// and a strip 90 wide give x = 708. A panel narrower than the strip gives x = 0. Nothing is moved
// while the strip has another parent, so a view that took it keeps its own placement.
void PlacerBoutonsChoixVueSuivi() {
    TFicheAffichageSuiviAbsence* f = ficheChoixVueSuivi;
    if (!f || f->PanelBoutonsSuiviAbsence->parentWidget() != f->PanelAffichageSuiviAbsence) return;
    f->PanelBoutonsSuiviAbsence->move(std::max(0, f->PanelAffichageSuiviAbsence->width() - f->PanelBoutonsSuiviAbsence->width() - 2), 0);
    f->PanelBoutonsSuiviAbsence->show();
    f->PanelBoutonsSuiviAbsence->raise();
}

// Every other view left, then the one asked shown in the content panel.
void ChoisirVueSuivi(uint8_t vue) {
    // Asking for the current view does nothing, so a caller that needs it activated again must
    // first reset the current view to none.
    if (vue == vueCouranteChoixVueSuivi) return;
    vuesChoixVueSuivi.DesactiverSauf(vue);
    // a view nobody registered has no routine to say it is current: the chooser says it
    if (vue == kVueSuiviAucune || !vuesChoixVueSuivi.Inscrite(vue)) DefinirVueSuiviCourante(vue);
    else vuesChoixVueSuivi.Activer(vue, ficheChoixVueSuivi ? ficheChoixVueSuivi->PanelAffichageSuiviAbsence : nullptr, 0);
    // Done last because the view just docked may cover the strip, which is raised above it here.
    PlacerBoutonsChoixVueSuivi();
}

// Docks the current view, or the remembered one when there is none, then brings the buttons into
// line with it.
void AfficherVueSuiviCourante() {
    const uint8_t vue = vueCouranteChoixVueSuivi != kVueSuiviAucune ? vueCouranteChoixVueSuivi : vueMemoriseeChoixVueSuivi;
    // Without this reset ChoisirVueSuivi would see the view as already current and return before
    // activating it.
    vueCouranteChoixVueSuivi = kVueSuiviAucune;
    ChoisirVueSuivi(vue);
    if (ficheChoixVueSuivi) {
        ficheChoixVueSuivi->DisposerBoutons();
        ficheChoixVueSuivi->AfficherEtatBoutons();
    }
}

// Ties the form to the docking helper. The view is chosen and sized before the panel is shown, and
// on removal the panel is hidden before its view is left, so neither change is seen on screen.
TEcranAncre<TFicheAffichageSuiviAbsence> ecranChoixVueSuivi = [] {
    using F = TFicheAffichageSuiviAbsence;
    TEcranAncre<F> e(&ficheChoixVueSuivi, &ancreChoixVueSuivi);
    e.SuivreTailleHote = true;
    e.PanneauxQt = {[](F& f) { return f.PanelAffichageSuiviAbsence; }};
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelAffichageSuiviAbsence->hide(); };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        AfficherVueSuiviCourante();
        DimensionnerPanelSuiviAbsence();
        f.PanelAffichageSuiviAbsence->show();
    };
    e.SurRetirer = [](F& f) {
        // MasquerVuesSuivi also remembers the view being left, which is how the next docking finds
        // it again.
        f.PanelAffichageSuiviAbsence->hide();
        MasquerVuesSuivi();
    };
    e.SurRedimensionner = [](F&, QWidget*) { DimensionnerPanelSuiviAbsence(); };
    return e;
}();

// ---------------------------------------------------------------- the menus

constexpr char kMenuChoixVueSuivi[] = "MenuAffichage/MenuAffichageSuiviAbsences";
// The view number is added to this base and read back as tag % 10, so view numbers must stay below
// 10: view 2 would give 622, and 622 % 10 is 2.
constexpr int32_t kTagMenuChoixVueSuivi = 620; // tab 6, page 2 of the tab (from 1), then the view

// The selected rows of the follow-up list in front, by their display positions from 1.
std::vector<uint32_t> PositionsSelectionneesSuivisChoixVueSuivi() {
    // Stays empty when no list is in front. Rows outside 1 to LignesSuivisNombre() are dropped, so
    // a position returned here matched an existing row at the time of the call.
    std::vector<uint32_t> positions;
    TVyxSortedStringList* l = ListeSuivisEnFace();
    if (!l) return positions;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const int r = l->LigneSelectionnee(i); r >= 1 && uint32_t(r) <= LignesSuivisNombre()) positions.push_back(uint32_t(r));
    return positions;
}

// The rows a command kept selected, the others deselected.
void ResselectionnerSuivisChoixVueSuivi(const std::vector<uint32_t>& positions) {
    TVyxSortedStringList* l = ListeSuivisEnFace();
    if (!l) return;
    // Cleared first, so that exactly the positions given end up selected; an empty vector leaves
    // nothing selected.
    l->ViderSelection();
    for (uint32_t p : positions) l->SelectionnerLigne(int(p));
    l->Invalidate();
}

// Common condition of the editing commands: a follow-up list in front and the right to modify
// absences. The two tests below check it first, so the selection is not read when it fails.
bool SuivisModifiablesEnFaceChoixVueSuivi() { return ListeSuivisEnFace() && AdministrationEcrans.AutoriseSaisieAbsencesEnModification(); }
bool FaitsNonReglesSelectionnesChoixVueSuivi() { return SuivisModifiablesEnFaceChoixVueSuivi() && SelectionContientNonRegle(PositionsSelectionneesSuivisChoixVueSuivi()); }
// Counterpart of the test above, for at least one settled row. A selection mixing settled and
// unsettled rows enables both groups of commands.
bool ActionsSelectionneesChoixVueSuivi() { return SuivisModifiablesEnFaceChoixVueSuivi() && SelectionContientRegle(PositionsSelectionneesSuivisChoixVueSuivi()); }

// True edits the sending action, false the reception. The same vector goes to the command and then
// to the reselection, so the rows it holds after the command are the ones selected.
void ModifierActionsSuivisSelectionneesChoixVueSuivi(bool envoi) {
    std::vector<uint32_t> positions = PositionsSelectionneesSuivisChoixVueSuivi();
    ModifierActionsLignesSelectionnees(envoi, positions, ListeSuivisEnFace());
    ResselectionnerSuivisChoixVueSuivi(positions);
}

// The edit menu's deletion of the selection and "Supprimer les suivis sélectionnés" ask their own question.
void SupprimerSuivisSelectionnesEnFaceChoixVueSuivi(bool suivis) {
    std::vector<uint32_t> positions = PositionsSelectionneesSuivisChoixVueSuivi();
    const uint32_t supprimes = suivis ? SupprimerSuivisSelectionnes(positions) : SupprimerLignesSuivisSelectionnees(positions);
    ResselectionnerSuivisChoixVueSuivi(positions);
    // The view is refreshed only when something was deleted; a deletion that returns 0 leaves it
    // as it was.
    if (supprimes > 0) ActualiserVueCourante(false, 0);
}

void InscrireCommandesChoixVueSuivi() {
    TRegistreCoquille& r = RegistreCoquille();
    // Commands take their tabs as a bit mask, one bit per tab number.
    const uint32_t onglet = 1u << kOngletVieScolaire;
    struct Vue {
        const char* Id;
        uint8_t Numero;
    };
    for (const Vue& v : {Vue{"CmdSuiviParEleve", kVueSuiviParEleve}, Vue{"CmdSuiviNonRegles", kVueSuiviNonRegles},
                         Vue{"CmdSuiviPublipostage", kVueSuiviPublipostage}}) {
        TCommandeCoquille c;
        c.Id = v.Id;
        // Skips the three letters "Cmd" of the identifier: "CmdSuiviParEleve" gives the label key
        // "FenCmdSuiviParEleve". Identifiers in this list must therefore keep that prefix.
        c.Libelle = std::string("FenCmd") + (v.Id + 3);
        c.Menu = kMenuChoixVueSuivi;
        c.Ordre = kTagMenuChoixVueSuivi + v.Numero;
        c.Tag = kTagMenuChoixVueSuivi + v.Numero;
        c.Onglets = onglet;
        c.Executer = [](int32_t tag) {
            // With the page not docked this only remembers the view, and opening the page next
            // shows it. Hence the view is selected before the tab.
            SelectionnerVueSuivi(uint8_t(tag % 10));
            if (PageVieScolaireCourante() != kPageSuivi) SelectionnerOnglet(kOngletVieScolaire, kPageSuivi, true);
        };
        // the letters' view stays on the menu with its button hidden; greyed while it is the view shown
        const uint8_t n = v.Numero;
        c.Active = [n] { return PageVieScolaireVisible(kPageSuivi) && !(ancreChoixVueSuivi && vueCouranteChoixVueSuivi == n); };
        r.AjouterCommande(std::move(c));
    }

    // Answers a command identifier for the follow-up list instead of adding a menu entry. The view
    // is refreshed only when at least one row was settled.
    r.AjouterRepondeur("CmdReglerLesAbsRetDesSuivisSelectionnes", {"ListeSuivis", FaitsNonReglesSelectionnesChoixVueSuivi, [](int32_t) {
                           std::vector<uint32_t> positions = PositionsSelectionneesSuivisChoixVueSuivi();
                           if (ReglerFaitsLignesSelectionnees(positions) > 0) ActualiserVueCourante(false, 0);
                       }});
    r.AjouterRepondeur("CmdSupprimerSelection", {"ListeSuivis", ActionsSelectionneesChoixVueSuivi, [](int32_t) { SupprimerSuivisSelectionnesEnFaceChoixVueSuivi(false); }});
    // the follow-up commands follow the settling of the absence lists, in the same part of the menu
    r.AjouterCommande({"CmdCreerActionsSuivisSelectionnes", "FenCmdCreerActionsSuivisSelectionnes", "MenuEdition", 55, 0, -1, onglet,
                       [](int32_t) { CreerSuivisLignesSelectionnees(ListeSuivisEnFace()); }, FaitsNonReglesSelectionnesChoixVueSuivi});
    r.AjouterCommande({"CmdModifierActionsSuivisSelectionnees", "FenCmdModifierActionsSuivisSelectionnees", "MenuEdition", 56, 1, -1,
                       onglet, [](int32_t) { ModifierActionsSuivisSelectionneesChoixVueSuivi(true); }, ActionsSelectionneesChoixVueSuivi});
    r.AjouterCommande({"CmdModifierActionsReponseSuivisSelectionnees", "FenCmdModifierActionsReponseSuivisSelectionnees", "MenuEdition",
                       57, 0, -1, onglet, [](int32_t) { ModifierActionsSuivisSelectionneesChoixVueSuivi(false); }, ActionsSelectionneesChoixVueSuivi});
    // the staff member of the sending or of the reception, chosen in guidance's staff chooser
    for (const bool envoi : {true, false}) {
        // Both commands share one handler without captures, so the tag carries the direction: 1
        // for the sending, 0 for the reception.
        r.AjouterCommande({envoi ? "CmdModifierAgentSuivisSelectionnes" : "CmdModifierAgentReponseSuivisSelectionnes",
                           envoi ? "FenCmdModifierAgentSuivisSelectionnes" : "FenCmdModifierAgentReponseSuivisSelectionnes", "MenuEdition",
                           58, envoi ? 1 : 0, -1, onglet,
                           [](int32_t tag) {
                               std::vector<uint32_t> positions = PositionsSelectionneesSuivisChoixVueSuivi();
                               ModifierAgentLignesSelectionnees(tag != 0, positions, ListeSuivisEnFace());
                               ResselectionnerSuivisChoixVueSuivi(positions);
                           },
                           ActionsSelectionneesChoixVueSuivi});
    }
    // Passes true to reach SupprimerSuivisSelectionnes, where the responder to
    // CmdSupprimerSelection passes false and reaches SupprimerLignesSuivisSelectionnees.
    r.AjouterCommande({"CmdSupprimerSuivisSelectionnes", "FenCmdSupprimerSuivisSelectionnes", "MenuEdition", 59, 0, -1, onglet,
                       [](int32_t) { SupprimerSuivisSelectionnesEnFaceChoixVueSuivi(true); }, ActionsSelectionneesChoixVueSuivi});
}

} // namespace

bool InscrireVueSuivi(uint8_t vue, TVueCoquille routines) { return vuesChoixVueSuivi.Inscrire(vue, std::move(routines)); }

TVueCoquille RemplacerVueSuivi(uint8_t vue, TVueCoquille routines) {
    // The view shown is left while its old routines are still in the table, so they are the ones
    // that deactivate it. It is not shown again here; the caller has to select it.
    if (vue == vueCouranteChoixVueSuivi) ChoisirVueSuivi(kVueSuiviAucune);
    return vuesChoixVueSuivi.Remplacer(vue, std::move(routines));
}

void AfficherPanelSuiviAbsence(QWidget* hote) { ecranChoixVueSuivi.Afficher(hote); }
void RetirerPanelSuiviAbsence() { ecranChoixVueSuivi.Retirer(); }

void ActualiserPanelSuiviAbsence(bool reconstruire) {
    // Nothing to refresh while the panel is not docked: docking activates the view afresh.
    if (!ancreChoixVueSuivi) return;
    vuesChoixVueSuivi.Actualiser(vueCouranteChoixVueSuivi, reconstruire ? 1 : 0);
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(reconstruire);
}

// Fits the panel to its host, then the strip and the view to the panel. The panel starts 5 pixels
// from the left and is 15 narrower than the host: a host 1000 by 600 gives a width of 985 and a
// height of 600. Without a host both sizes are 0, and a host narrower than 15 is held at 0 too.
void DimensionnerPanelSuiviAbsence() {
    TFicheAffichageSuiviAbsence* f = ficheChoixVueSuivi;
    if (!ancreChoixVueSuivi || !f) return;
    vuesChoixVueSuivi.Redimensionner(vueCouranteChoixVueSuivi);
    const QWidget* hote = ecranChoixVueSuivi.Hote();
    const int largeur = hote ? hote->width() : 0, hauteur = hote ? hote->height() : 0;
    f->PanelAffichageSuiviAbsence->SetBounds(5, 0, std::max(0, largeur - 15), std::max(0, hauteur));
    PlacerBoutonsChoixVueSuivi();
    // the view lays itself out in the panel's final size
    vuesChoixVueSuivi.Redimensionner(vueCouranteChoixVueSuivi);
    if (PanelElevesSelectionAffiche) DimensionnerPanelElevesSelection();
}

void SelectionnerVueSuivi(uint8_t vue) {
    // Numbers past the last view are ignored, which also protects the table from a bad tag.
    if (vue > kVueSuiviPublipostage) return;
    if (!ancreChoixVueSuivi) {
        // None is not remembered, so the next docking still has a view to show.
        if (vue != kVueSuiviAucune) vueMemoriseeChoixVueSuivi = vue;
        return;
    }
    if (vue != vueCouranteChoixVueSuivi) {
        ChoisirVueSuivi(vue);
        // Asked only when the view really changed; choosing the view already shown just refreshes
        // the button states below.
        AdapterTailleEcran(true);
    }
    if (ficheChoixVueSuivi) ficheChoixVueSuivi->AfficherEtatBoutons();
}

void MasquerVuesSuivi() {
    // Must come before the switch to none, which overwrites the current view. When there is
    // already no view, the remembered one is kept, so hiding twice loses nothing.
    if (vueCouranteChoixVueSuivi != kVueSuiviAucune) vueMemoriseeChoixVueSuivi = vueCouranteChoixVueSuivi;
    ChoisirVueSuivi(kVueSuiviAucune);
    if (ficheChoixVueSuivi) ficheChoixVueSuivi->AfficherEtatBoutons();
}

bool ChoixVueSuiviAffiche() { return ancreChoixVueSuivi; }
uint8_t VueSuiviMemorisee() { return vueMemoriseeChoixVueSuivi; }
uint8_t VueSuiviCourante() { return vueCouranteChoixVueSuivi; }

// Records the view as current without docking anything; registered views report themselves through
// it when activated. EtatSuivis.Vue changes only for the two list views, so with none or the
// letters' view it keeps the last list in front.
void DefinirVueSuiviCourante(uint8_t vue) {
    vueCouranteChoixVueSuivi = vue;
    // the row builds read which of the two lists is in front
    if (vue == kVueSuiviParEleve) EtatSuivis.Vue = kVueSuivisParEleve;
    else if (vue == kVueSuiviNonRegles) EtatSuivis.Vue = kVueSuivisNonRegles;
}

// Null unless the panel is docked, so a caller must test the result before taking the strip.
QWidget* BoutonsChoixVueSuivi() { return ancreChoixVueSuivi && ficheChoixVueSuivi ? ficheChoixVueSuivi->PanelBoutonsSuiviAbsence : nullptr; }

void RendreBoutonsChoixVueSuivi() {
    TFicheAffichageSuiviAbsence* f = ficheChoixVueSuivi;
    if (!f) return;
    // The parent must be restored first, since PlacerBoutonsChoixVueSuivi does nothing for a strip
    // held elsewhere. That call also shows the strip again after the change of parent hid it.
    f->PanelBoutonsSuiviAbsence->setParent(f->PanelAffichageSuiviAbsence);
    PlacerBoutonsChoixVueSuivi();
}

// Starts with no view shown and the per-pupil view remembered, so the first docking opens that one
// unless another is selected beforehand.
void InitialiserChoixVueSuivi() {
    vueCouranteChoixVueSuivi = kVueSuiviAucune;
    vueMemoriseeChoixVueSuivi = kVueSuiviParEleve;
    TVueCoquille page;
    page.Activer = [](QWidget* hote, int32_t) { AfficherPanelSuiviAbsence(hote); };
    page.Desactiver = RetirerPanelSuiviAbsence;
    // The page passes a number where the panel takes a flag: any value but 0 asks for a rebuild.
    page.Actualiser = [](int32_t reconstruire) { ActualiserPanelSuiviAbsence(reconstruire != 0); };
    page.Redimensionner = DimensionnerPanelSuiviAbsence;
    InscrirePageVieScolaire(kPageSuivi, std::move(page));
    InscrireCommandesChoixVueSuivi();
}

void FinaliserChoixVueSuivi() {
    // Comes before the table is emptied because the screen's removal routine leaves the view
    // through that table, and the view's own routine must still be there to deactivate it.
    ecranChoixVueSuivi.Finaliser();
    vuesChoixVueSuivi.Vider();
    vueCouranteChoixVueSuivi = kVueSuiviAucune;
    vueMemoriseeChoixVueSuivi = kVueSuiviParEleve;
}

} // namespace tvl
