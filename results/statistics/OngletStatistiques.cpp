// The statistics tab: its page control, the pages' screens and rights, its registration with the
// shell, and the screens of other folders it docks (absence and lateness statistics, class
// profiles).
#include "results/statistics/OngletStatistiques.h"

#include <QSignalBlocker>
#include <array>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclPanel.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Forms.h"
#include "results/statistics/ProfilClasseEcran.h"
#include "schoollife/recap/HoteRecapitulatifs.h"

namespace tvl {

namespace {

constexpr uint32_t kCouleurOngletStatistiques = 0x000080;

// The three arrays are parallel and follow the kPageStat numbers: entry 5 is the class profiles in
// each of them. A page added or moved must change in all three, because an array left too short
// compiles and ends in null pointers.
constexpr const char* kNomsPagesOngletStat[kNombrePagesStatistiques] = {
    "TabAbsences", "TabRetards", "TabPunitions", "TabSanctions", "TabOrientations", "TabProfilsDeClasse", "TabEtablissements", "TabInternet"};
constexpr const char* kNomsHotesOngletStat[kNombrePagesStatistiques] = {
    "PanelAbsences", "PanelRetards", "PanelPunitions", "PanelSanctions", "PanelOrientations", "PanelProfilsDeClasse", "PanelEtablissement",
    "PanelInternet"};
constexpr const char* kClesPagesOngletStat[kNombrePagesStatistiques] = {
    "EcnStatistiquesAbsences",    "EcnStatistiquesRetards",         "EcnStatistiquesPunitions",      "EcnStatistiquesSanctions",
    "EcnStatistiquesOrientations", "EcnStatistiquesProfilsDeClasse", "EcnStatistiquesEtablissements", "EcnStatistiquesInternet"};

// Page p at p + 1; every registered page is closed at a change of page, whoever opened it.
TTableVues<kNombrePagesStatistiques + 1> pagesOngletStat(PorteeVues::Inscrites);
// The page shown plus one, 0 for none. It also serves as the index into pagesOngletStat, whose
// slot 0 stands for no page.
int numeroPageOngletStat = 0;

class TFicheStatistique : public vcl::TForm {
public:
    // The base is built without a parent; AfficherVueOngletStat puts the form in its host. Hotes
    // is already initialised when the constructor body runs, so its storage can be handed over to
    // be filled with the pages' panels.
    TFicheStatistique() : TForm(nullptr) {
        setObjectName("FicheStatistique");
        OngletStatistique = ConstruireOngletsAPanneaux(this, "OngletStatistique", kNombrePagesStatistiques, kNomsPagesOngletStat,
                                                       kNomsHotesOngletStat, kClesPagesOngletStat, Hotes.data(),
                                                       [this] { OngletStatistiqueChange(); });
    }
    void OngletStatistiqueChange();

    TOngletsVeto* OngletStatistique = nullptr;
    std::array<TVyxPanel*, kNombrePagesStatistiques> Hotes{};
};

TEcranAncre<TFicheStatistique> ecranOngletStat = [] {
    using F = TFicheStatistique;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    // The pages are closed while their panels still stand in the host. The form is then detached,
    // because a Qt parent deletes its children and the host would otherwise take the form with it.
    e.SurRetirer = [](F& f) {
        pagesOngletStat.FermerTout();
        numeroPageOngletStat = 0;
        f.OngletStatistique->hide();
        f.hide();
        f.setParent(nullptr);
    };
    return e;
}();

// Makes the page control's current tab the active page. The former page is closed before any test,
// so an index of -1 or a page the user may not see leaves nothing open and the number at 0.
void TFicheStatistique::OngletStatistiqueChange() {
    pagesOngletStat.FermerTout();
    DeselectionnerVueRessource();
    const int page = OngletStatistique->currentIndex();
    if (page < 0 || page >= kNombrePagesStatistiques || !PageStatistiquesVisible(page)) {
        numeroPageOngletStat = 0;
        return;
    }
    numeroPageOngletStat = page + 1;
    // Remembered only once the page has passed the tests, so a refused page never replaces the
    // last one shown.
    PagesOnglets[kOngletStatistiques] = page;
    // For page 5 this opens view 6 in panel Hotes[5] and passes 5 as the argument.
    pagesOngletStat.Activer(page + 1, Hotes[size_t(page)], page);
    AdapterTailleEcran(true);
}

// Docks the form and opens the page asked for. The tabs' visibility is worked out again at each
// showing, so a change of rights or of registered pages is taken up here.
void AfficherVueOngletStat(QWidget* hote, int32_t demandee) {
    ecranOngletStat.Afficher(hote, demandee);
    TFicheStatistique* f = ecranOngletStat.FicheAffichee();
    if (!f) return;
    for (int i = 0; i < kNombrePagesStatistiques; ++i) f->OngletStatistique->setTabVisible(i, PageStatistiquesVisible(i));
    // the page asked, or the next one the user may see, going round after the last
    const int page = PageVisibleCyclique(demandee, kNombrePagesStatistiques, PageStatistiquesVisible);
    // The page control stays hidden while the form is docked and the page chosen, and is shown
    // once its content is in place.
    f->OngletStatistique->hide();
    PoserDansHote(f, hote);
    if (page >= 0) {
        {
            // Qt signals a change of tab only when the index differs. The signal is therefore
            // silenced and the handler called by hand below, so the page opens exactly once
            // whether or not it was already the current tab.
            const QSignalBlocker silence(f->OngletStatistique);
            f->OngletStatistique->setCurrentIndex(page);
        }
        f->OngletStatistiqueChange();
    }
    f->OngletStatistique->show();
    f->show();
}

// Passes a refresh on to the pages, and does nothing while the tab is not shown.
void ActualiserVueOngletStat(int32_t argument) {
    if (!ecranOngletStat.Affichee()) return;
    pagesOngletStat.ActualiserToutes(argument);
}

void RedimensionnerVueOngletStat() {
    // The number is 0 when no page is active, and slot 0 holds no screen to resize.
    if (numeroPageOngletStat > 0) pagesOngletStat.Redimensionner(numeroPageOngletStat);
}

// The absence and lateness statistics: the same host on two pages, each showing its group.
TVueCoquille PageAbsencesOngletStat(uint8_t groupe) {
    TVueCoquille v;
    // The group is captured by value because the view outlives this call. It is chosen before the
    // screen is shown, since both pages use the same screen and would otherwise show the other
    // page's group.
    v.Activer = [groupe](QWidget* hote, int32_t) {
        ChoisirGroupeStatAbsenceRetard(groupe);
        AfficherStatAbsenceRetard(hote);
    };
    v.Desactiver = RetirerStatAbsenceRetard;
    v.Actualiser = [](int32_t a) { ActualiserStatAbsenceRetard(a != 0); };
    v.Redimensionner = DisposerStatAbsenceRetard;
    // Asked again at each call, so the answer follows the logged-in user. A user who only enters
    // absences is refused even when the statistics right is granted.
    v.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesAbsences() && !AdministrationEcrans.EstUtilisateurSaisieAbsences(); };
    return v;
}

} // namespace

// Range and registration are tested before the view is read. A view without an Autorisee function
// is open to everyone.
bool PageStatistiquesVisible(int page) {
    if (page < 0 || page >= kNombrePagesStatistiques || !pagesOngletStat.Inscrite(page + 1)) return false;
    const TVueCoquille& v = pagesOngletStat.Page(page + 1);
    return !v.Autorisee || v.Autorisee();
}

void InscrirePageStatistiques(int page, TVueCoquille vue) {
    if (page >= 0 && page < kNombrePagesStatistiques) pagesOngletStat.Echanger(page + 1, std::move(vue));
}

// Out of range, the view passed in is dropped and an empty one comes back.
TVueCoquille RemplacerPageStatistiques(int page, TVueCoquille vue) {
    if (page < 0 || page >= kNombrePagesStatistiques) return {};
    return pagesOngletStat.Remplacer(page + 1, std::move(vue));
}

int NumeroPageStatistiques() { return ecranOngletStat.Affichee() ? numeroPageOngletStat : 0; }

// While the tab is closed the choice is only remembered in PagesOnglets; while it is shown, the
// page control changes tab. A page that is not visible changes neither.
void ChoisirPageStatistiques(int page) {
    if (!PageStatistiquesVisible(page)) return;
    TFicheStatistique* f = ecranOngletStat.FicheAffichee();
    if (!f) {
        PagesOnglets[kOngletStatistiques] = page;
        return;
    }
    f->OngletStatistique->setCurrentIndex(page);
}

QWidget* HotePageStatistiques(int page) {
    TFicheStatistique* f = ecranOngletStat.FicheAffichee();
    return f && page >= 0 && page < kNombrePagesStatistiques ? f->Hotes[size_t(page)] : nullptr;
}

QTabWidget* OngletsStatistiques() {
    TFicheStatistique* f = ecranOngletStat.FicheAffichee();
    return f ? f->OngletStatistique : nullptr;
}

// The pages are entered before the tab joins the shell's registry, so the tab already has its
// screens when the shell gets it.
void InitialiserOngletStatistiques() {
    numeroPageOngletStat = 0;
    InscrirePageStatistiques(kPageStatAbsences, PageAbsencesOngletStat(kGroupeStatistiquesAbsences));
    InscrirePageStatistiques(kPageStatRetards, PageAbsencesOngletStat(kGroupeStatistiquesRetards));
    // The refresh argument is ignored here: the class profiles are always refreshed with false.
    TVueCoquille profils = VueEcran(AfficherProfilClasses, RetirerProfilClasses, [](int32_t) { ActualiserProfilClasses(false); },
                                    RetaillerProfilClasses);
    profils.Autorisee = [] { return AdministrationEcrans.AutoriseStatistiquesResultats(); };
    InscrirePageStatistiques(kPageStatProfilsClasse, std::move(profils));
    TVueCoquille v;
    v.Activer = AfficherVueOngletStat;
    v.Desactiver = [] { ecranOngletStat.Retirer(); };
    v.Actualiser = ActualiserVueOngletStat;
    v.Redimensionner = RedimensionnerVueOngletStat;
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesStatistiques(); };
    // The reader runs when the print command asks, so it gives the page of that moment, and 0
    // while the tab is closed.
    RegistreCoquille().AjouterVueOnglet(kOngletStatistiques, kCouleurOngletStatistiques, std::move(v));
    // what the print command reads of the statistics screens
    InscrireLecteurEtatEcrans("statistiques", [](EtatEcransImpression& e) { e.PageStatistiques = NumeroPageStatistiques(); });
}

// The print reader goes first, so nothing asks for the page during the teardown. The pages are
// emptied after the screen is finalised, because retiring the screen closes them through
// pagesOngletStat.
void FinaliserOngletStatistiques() {
    DesinscrireLecteurEtatEcrans("statistiques");
    ecranOngletStat.Finaliser();
    pagesOngletStat.Vider();
    numeroPageOngletStat = 0;
}

} // namespace tvl
