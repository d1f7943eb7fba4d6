/*
 * Builds the results tab of the main window: a form with one tab and one panel per page, where the
 * page chosen docks its screen. Page screens sit in a table of views, filled partly at
 * initialisation and partly through InscrirePageResultats, and a page shows when it is both
 * registered and permitted. A change of page, from the tabs, a menu command or the opening of the
 * tab, goes through OngletResultatsChange, which closes what was docked before it activates the
 * new screen. PageResultatsCourante and PagesOnglets carry the page chosen to the rest of the
 * program. InitialiserOngletResultats connects all this to the shell's registry, and
 * FinaliserOngletResultats takes the form and the page table down.
 */
#include "results/core/FicheResultats.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/TableVues.h"
#include "controls/VclPanel.h"
#include "dialogs/PanelEleves.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/saisie/EcnLstService.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatProfesseur.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

// The page shown plus one, 0 while the tab is not docked. Page indexes elsewhere start at 0, so
// comparisons read PageResultatsCourante == page + 1.
uint8_t PageResultatsCourante = 0;

namespace {

// Indexed by page, as are the three arrays that follow: a page added or moved in one must be added
// or moved at the same place in the others.
constexpr const char* kNomsPages[kNombrePagesResultats] = {
    "TabProfesseurs", "TabClasses", "TabGroupes", "TabSimulation", "TabZentil",
    "TabBilanAnnuel", "TabSuiviPluriannuel", "TabFicheBrevet", "TabOrientations"};
constexpr const char* kNomsPanneaux[kNombrePagesResultats] = {
    "PanelProfesseurs", "PanelClasses", "PanelGroupes", "PanelSimulation", "PanelZentil",
    "PanelBilanAnnuel", "PanelBilanPluriAnnuel", "PanelFicheBrevet", "PanelOrientations"};
constexpr const char* kLibellesPages[kNombrePagesResultats] = {
    "TvlConstProfesseurs", "TvlConstClasses", "EcnResultatGroupes", "EcnResultatSimulation", "EcnResultatZentil",
    "EcnResultatBilanAnnuel", "EcnResultatSuiviPluriAnnuel", "EcnResultatFicheBrevet2008", "EcnMenusAfficherOrientations"};
// The resource sub-view a page docks in its panel before its screen, 0 for none.
constexpr int kVuesRessourcesPages[kNombrePagesResultats] = {
    kVueRessourceProfesseurs, kVueRessourceClasses, kVueRessourceGroupes, 0, kVueRessourceClasses, 0, 0, 0, 0};

// The pages' screens, page p as view p + 1: a change of page closes them all, in page order.
TTableVues<kNombrePagesResultats + 1> pagesResultats(PorteeVues::Inscrites);
// View 0 stays unused, hence the extra slot in the table: page 0 is view 1, page 8 is view 9.
constexpr int VueDePage(int page) { return page + 1; }

// The tab's form: it owns the tab control and keeps the panel of each page, by page index, for the
// screens to dock in.
class TFicheResultats : public vcl::TForm {
public:
    TFicheResultats() : TForm(nullptr) {
        setObjectName("FicheResultats");
        SetCaption("FicheResultats");
        // The members' initialisers have already run when this body starts, so the control and
        // panel pointers stored here are not reset afterwards.
        OngletResultats = ConstruireOngletsAPanneaux(this, "OngletResultats", kNombrePagesResultats, kNomsPages, kNomsPanneaux,
                                                     kLibellesPages, Panneaux.data(), [this] { OngletResultatsChange(); });
    }

    void OngletResultatsChange();

    TOngletsVeto* OngletResultats = nullptr;
    std::array<TVyxPanel*, kNombrePagesResultats> Panneaux{};
};

// Used on a change of page: the screens leave first, then the resource list docked beside them,
// the reverse of the docking order.
void FermerPagesResultats() {
    pagesResultats.FermerTout();
    DeselectionnerVueRessource();
}

TEcranAncre<TFicheResultats> ecranResultats = [] {
    using F = TFicheResultats;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    // Corrects the remembered page. The index given to AfficherOngletResultats is a copy that this
    // cannot alter, so the same substitution is made there.
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        ActualiserOngletsVisibles();
        (void)f;
        // the teachers' page is closed to a teacher: he opens the tab on the classes
        if (ModeEnseignant() && PagesOnglets[kOngletResultats] == kPageResultatsProfesseurs)
            PagesOnglets[kOngletResultats] = kPageResultatsClasses;
    };
    // The pages are closed while the form is still in its host, and PageResultatsCourante is
    // cleared last: screens that read it while closing still find their own page.
    e.SurRetirer = [](F& f) {
        pagesResultats.FermerTout();
        f.OngletResultats->hide();
        DeselectionnerVueRessource();
        f.hide();
        // Detached from the host, the form is no longer among the children Qt destroys with it,
        // and can be docked again.
        f.setParent(nullptr);
        PageResultatsCourante = 0;
    };
    return e;
}();

// Runs at a change of tab and is also called directly when the tab opens. It empties the old page,
// records the new one, docks the resource list if the page has one, then the screen, and finally
// adapts the size to what is docked.
void TFicheResultats::OngletResultatsChange() {
    FermerPagesResultats();
    const int page = OngletResultats->currentIndex();
    // Qt gives -1 when no tab is current; there is then no panel to dock in.
    if (page < 0 || page >= kNombrePagesResultats) return;
    // Set before the list and the screen are docked, so that code reading it during activation
    // sees the new page.
    PageResultatsCourante = uint8_t(page + 1);
    // The remembered page keeps the index from 0, unlike PageResultatsCourante: the second tab
    // gives 1 here and 2 there.
    PagesOnglets[kOngletResultats] = page;
    TVyxPanel* panneau = Panneaux[size_t(page)];
    if (kVuesRessourcesPages[page] != 0) SelectionnerVueRessource(kVuesRessourcesPages[page], panneau, 1);
    // On these pages the panel is hidden while its screen docks, so that it appears complete; the
    // teachers and guidance pages stay visible during activation.
    const bool masquer = page != kPageResultatsProfesseurs && page != kPageResultatsOrientations;
    if (masquer) panneau->hide();
    pagesResultats.Activer(VueDePage(page), panneau, 1);
    if (masquer) panneau->show();
    AdapterTailleEcran(true);
}

TFicheResultats* FicheAffichee() { return ecranResultats.FicheAffichee(); }

// The pages whose screens this folder docks itself.
void InscrirePagesConstruites() {
    // The functions go in the order show, remove, refresh, resize. The lambda drops the refresh
    // argument, which this screen's function does not take.
    pagesResultats.Inscrire(VueDePage(kPageResultatsProfesseurs),
                            VueEcran(ActiverResultatProfesseur, DesactiverResultatProfesseur, [](int32_t) { ActualiserResultatProfesseur(); },
                                     DimensionnerResultatProfesseur));
    // Two pages share one set of functions. This works because a change of page closes every view
    // before activating one, so they are not docked together.
    for (int page : {kPageResultatsClasses, kPageResultatsGroupes})
        pagesResultats.Inscrire(VueDePage(page), VueEcran(AfficherPanelResultatGroupeClasse, RetirerPanelResultatGroupeClasse,
                                                          ActualiserPanelResultatGroupeClasse, DisposerPanelResultatGroupeClasse));
    pagesResultats.Inscrire(VueDePage(kPageResultatsSimulation),
                            VueEcran(OuvrirSimulations, FermerSimulations, [](int32_t) { RafraichirSimulations(); }, RedimensionnerSimulations));
    pagesResultats.Inscrire(VueDePage(kPageResultatsBilanAnnuel),
                            VueEcran(AfficherAppreciationBulletin, MasquerAppreciationBulletin,
                                     [](int32_t) { ActualiserAppreciationBulletin(); }, DisposerAppreciationBulletin));
}

// Tells the user's right alone; whether the page has a screen is checked apart, in
// PageResultatsVisible.
bool DroitPage(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    // a consultation mode opens the Zentil page alone, with its feature
    if (a.AccesConsultation()) return page == kPageResultatsZentil && a.AutoriseZentil();
    switch (page) {
    case kPageResultatsProfesseurs: return a.AutoriseResultatsProfesseurs();
    // Outside consultation the classes page needs no right, which makes it the fallback when
    // another page cannot be opened.
    case kPageResultatsClasses: return true;
    case kPageResultatsGroupes: return a.AutoriseResultatsGroupes();
    case kPageResultatsSimulation: return a.AutoriseAccesSimulations();
    case kPageResultatsZentil: return a.AutoriseZentil();
    case kPageResultatsBilanAnnuel: return a.AutoriseAccesBilanAnnuel();
    case kPageResultatsSuiviPluriannuel: return a.AutoriseAccesSuiviPluriannuel();
    case kPageResultatsFicheBrevet: return a.AutoriseAccesFicheBrevet();
    case kPageResultatsOrientations: return a.AutoriseAccesOrientation();
    default: return false;
    }
}

// The display menu: a page, and on the classes and groups pages a view, chosen from any tab.
void InscrireCommandes() {
    // Vue is 0 for a command that opens a page without choosing a view in it.
    struct Commande {
        const char* Id;
        const char* Libelle;
        int Page;
        int Vue;
    };
    // Twelve commands follow, so they take the orders 500 to 511 in the sequence of the list.
    int32_t ordre = 500;
    for (const Commande& m : {Commande{"CmdResultatsProfesseursMoyennes", "EcnResultatsMenuProfesseursMoyennes", kPageResultatsProfesseurs,
                                       kSousVueResultatProfesseurMoyennes},
                              Commande{"CmdResultatsProfesseursGraphiques", "EcnResultatsMenuProfesseursGraphiques",
                                       kPageResultatsProfesseurs, kSousVueResultatProfesseurGraphique},
                              Commande{"CmdResultatsClassesMoyennes", "EcnResultatsMenuClassesMoyennes", kPageResultatsClasses, kVueResultatMoyenne},
                              Commande{"CmdResultatsClassesGraphiques", "EcnResultatsMenuClassesGraphiques", kPageResultatsClasses, kVueResultatGraphique},
                              Commande{"CmdResultatsClassesProfil", "EcnResultatsMenuClassesProfil", kPageResultatsClasses, kVueResultatProfil},
                              Commande{"CmdResultatsGroupesMoyennes", "EcnResultatsMenuGroupesMoyennes", kPageResultatsGroupes, kVueResultatMoyenne},
                              Commande{"CmdResultatsSimulations", "EcnResultatsMenuSimulations", kPageResultatsSimulation, 0},
                              Commande{"CmdResultatsZentil", "EcnResultatsMenuZentil", kPageResultatsZentil, 0},
                              Commande{"CmdResultatsBilanAnnuel", "EcnResultatsMenuBilanAnnuel", kPageResultatsBilanAnnuel, 0},
                              Commande{"CmdResultatsSuiviPluriannuel", "EcnResultatsMenuSuiviPluriannuel", kPageResultatsSuiviPluriannuel, 0},
                              Commande{"CmdResultatsFicheBrevet", "EcnResultatsMenuFicheBrevet", kPageResultatsFicheBrevet, 0},
                              Commande{"CmdResultatsOrientations", "EcnResultatsMenuOrientations", kPageResultatsOrientations, 0}}) {
        TCommandeCoquille c;
        c.Id = m.Id;
        c.Libelle = m.Libelle;
        c.Menu = "MenuAffichage";
        c.Ordre = ordre++;
        c.Onglets = 1u << kOngletResultats;
        // Copied because the lambdas run long after the loop's own element is gone.
        const int page = m.Page, vue = m.Vue;
        c.Executer = [page, vue](int32_t) {
            // Selecting the tab may not end on the page asked for, so the next line checks where
            // it landed before a view is chosen.
            if (PageResultatsCourante != page + 1) SelectionnerOnglet(kOngletResultats, page, true);
            if (vue == 0 || PageResultatsCourante != page + 1) return;
            if (page == kPageResultatsProfesseurs) ChoisirSousVueResultatProfesseur(vue);
            else ChoisirVueResultatGroupeClasse(vue);
        };
        // A command is greyed when its page is not visible or when it would lead to what is
        // already shown.
        c.Active = [page, vue] {
            if (!RegistreCoquille().OngletAutorise(kOngletResultats) || !PageResultatsVisible(page)) return false;
            if (vue == 0) return PageResultatsCourante != page + 1;
            if (page == kPageResultatsProfesseurs)
                return SousVueResultatProfesseurInscrite(vue) && !(PageResultatsCourante == page + 1 && SousVueResultatProfesseur == vue);
            // the profile is the classes' view; the kind shown decides the others once the page is shown
            if (vue == kVueResultatProfil && !AdministrationEcrans.AutoriseStatistiquesResultats()) return false;
            // Both page and view are compared because classes and groups share the current view:
            // with the classes' averages shown, the groups' averages command must stay available.
            return VueResultatGroupeClasseInscrite(vue) && !(PageResultatsCourante == page + 1 && VueResultatGroupeClasse == vue);
        };
        RegistreCoquille().AjouterCommande(std::move(c));
    }
}

} // namespace

// The bounds are tested first, so an index such as -1 or 9 never reaches the view table.
bool PageResultatsInscrite(int page) { return page >= 0 && page < kNombrePagesResultats && pagesResultats.Inscrite(VueDePage(page)); }

bool PageResultatsVisible(int page) { return PageResultatsInscrite(page) && DroitPage(page); }

// Lets another screen supply its page, as the Zentil page does. Returns false for an index out of
// range or when the table refuses the view; on success the tab appears at once if the form is
// shown.
bool InscrirePageResultats(int page, TVueCoquille vue) {
    if (page < 0 || page >= kNombrePagesResultats) return false;
    if (!pagesResultats.Inscrire(VueDePage(page), std::move(vue))) return false;
    ActualiserOngletsVisibles();
    return true;
}

void ActualiserOngletsVisibles() {
    TFicheResultats* f = ecranResultats.FicheAffichee();
    // Pages can be registered before the form is shown; AfficherOngletResultats calls this again
    // once it is.
    if (!f) return;
    for (int i = 0; i < kNombrePagesResultats; ++i) f->OngletResultats->setTabVisible(i, PageResultatsVisible(i));
}

QTabWidget* OngletsResultats() {
    TFicheResultats* f = FicheAffichee();
    return f ? f->OngletResultats : nullptr;
}

// Opens the tab in its host on the page asked for, or on another visible one. The form is placed
// and the page docked with the tabs hidden, and everything is shown at the end.
void AfficherOngletResultats(QWidget* hote, int32_t index) {
    ecranResultats.Afficher(hote, index);
    TFicheResultats* f = FicheAffichee();
    if (!f) return;
    ActualiserOngletsVisibles();
    // the asked page, else the next visible one going round; the classes page always is
    const int trouvee = PageVisibleCyclique(ModeEnseignant() && index == kPageResultatsProfesseurs ? kPageResultatsClasses : index,
                                            kNombrePagesResultats, PageResultatsVisible);
    // A negative result means that no page is visible; the classes page then gives a valid index.
    const int page = trouvee >= 0 ? trouvee : kPageResultatsClasses;
    f->OngletResultats->hide();
    PoserDansHote(f, hote);
    {
        // Qt signals a change only when the index differs. With signals blocked and the handler
        // called below, the page is docked exactly once, whether the index moved or stayed the
        // same.
        const QSignalBlocker silence(f->OngletResultats);
        f->OngletResultats->setCurrentIndex(page);
    }
    f->OngletResultatsChange();
    f->OngletResultats->show();
    // Needed after the removal hook's hide, and because Qt hides a widget when its parent changes.
    f->show();
}

void RetirerOngletResultats() { ecranResultats.Retirer(); }

// Refreshes in a fixed order, with the docked lists between groups of pages; keep the calls in
// this sequence. The lists receive the argument as a boolean, so 0 gives false and any other value
// true.
void ActualiserOngletResultats(int32_t argument) {
    if (!ecranResultats.Affichee()) return;
    // teachers, classes and groups, simulations, annual review; the lists docked beside them; the
    // multi-year follow-up, the national-exam sheet, the Zentil page, the guidance
    pagesResultats.ActualiserToutes(argument, {VueDePage(kPageResultatsProfesseurs), VueDePage(kPageResultatsClasses),
                                               VueDePage(kPageResultatsGroupes), VueDePage(kPageResultatsSimulation),
                                               VueDePage(kPageResultatsBilanAnnuel)});
    if (PanelElevesSelectionAffiche) ActualiserPanelElevesSelection(argument != 0);
    pagesResultats.ActualiserToutes(argument, {VueDePage(kPageResultatsSuiviPluriannuel), VueDePage(kPageResultatsFicheBrevet),
                                               VueDePage(kPageResultatsZentil)});
    if (ListeServicesSelectionAncree()) ActualiserListeServicesSelection(argument != 0);
    pagesResultats.ActualiserToutes(argument, {VueDePage(kPageResultatsOrientations)});
}

void DisposerOngletResultats() {
    if (!ecranResultats.Affichee()) return;
    pagesResultats.RedimensionnerToutes();
}

void InitialiserOngletResultats() {
    PageResultatsCourante = 0;
    InscrirePagesConstruites();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t page) { AfficherOngletResultats(hote, page); };
    v.Desactiver = RetirerOngletResultats;
    v.Actualiser = ActualiserOngletResultats;
    v.Redimensionner = DisposerOngletResultats;
    // in consultation, a tab without its one page would show nothing
    v.Autorisee = [] {
        // In consultation the Zentil page must itself be registered and permitted, since DroitPage
        // refuses all the others.
        return AdministrationEcrans.AutoriseAccesUnResultat() &&
               (!AdministrationEcrans.AccesConsultation() || PageResultatsVisible(kPageResultatsZentil));
    };
    RegistreCoquille().AjouterVueOnglet(kOngletResultats, kCouleurOngletResultats, std::move(v));
    InscrireCommandes();
    InscrireLecteurEtatEcrans("results", [](EtatEcransImpression& e) {
        e.PageResultats = PageResultatsCourante;
        // The view number is reported as 0 unless the classes or groups table is shown, so that
        // the value held in the variable is not taken for a displayed view.
        e.VueResultatGroupeClasse = ResultatGroupeClasseAffiche ? VueResultatGroupeClasse : 0;
    });
    ResultatsPourEcrans& r = ResultatsEcrans;
    r.EcranResultatsCourant = [] { return OngletCourant == kOngletResultats && ecranResultats.Affichee(); };
    // True only when the simulations page really became the current one, not merely because its
    // selection was requested.
    r.AfficherPageSimulations = [] {
        if (!RegistreCoquille().OngletAutorise(kOngletResultats) || !PageResultatsVisible(kPageResultatsSimulation)) return false;
        SelectionnerOnglet(kOngletResultats, kPageResultatsSimulation, true);
        return PageResultatsCourante == kPageResultatsSimulation + 1;
    };
}

// The form goes before the table is emptied, because its removal hook closes the pages through
// that table.
void FinaliserOngletResultats() {
    ecranResultats.Finaliser();
    pagesResultats.Vider();
    DesinscrireLecteurEtatEcrans("results");
    PageResultatsCourante = 0;
}

} // namespace tvl
