// The notebook view: the page control of tab 11, its captions and visible pages by the user's
// rights, and the docking of the entry chooser into the page shown.
#include "homework/CahierDeTexte.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "homework/AffCahierDeTexteDefinition.h"
#include "homework/SaisieCahier.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

namespace {

// Indexed by page number, not by the digit in the name: page 1 is TabCahierDeTexte3 and page 2 is
// TabCahierDeTexte2. The panel names below and the constructor's table of panel fields must keep
// this same order.
constexpr const char* kNomsTabsCahier[kNombrePagesCahierDeTexte] = {"TabCahierDeTexte1", "TabCahierDeTexte3", "TabCahierDeTexte2"};
constexpr const char* kNomsPanelsCahier[kNombrePagesCahierDeTexte] = {"PanelCahierDeTexte1", "PanelCahierDeTexte3",
                                                                       "PanelCahierDeTexte2"};

// The page control's captions: what the user may do there, and for whom.
void LibellerOngletsCahier(TFicheCahierDeTexte& f) {
    const bool saisie = AdministrationEcrans.AutoriseSaisieCahierDeTexte();
    const char* parProfesseur;
    const char* parClasse;
    if (ProfesseurConnecte != 0) {
        parProfesseur = saisie ? "EcnCahierDeTexteSaisie" : "EcnCahierDeTexteConsulterCDT";
        parClasse = "EcnCahierDeTexteConsulterCDTClasse";
    } else {
        parProfesseur = saisie ? "EcnCahierDeTexteSaisieParProfesseur" : "EcnCahierDeTexteConsulterCDTProfesseur";
        parClasse = saisie ? "EcnCahierDeTexteSaisieParClasse" : "EcnCahierDeTexteConsulterCDTClasse";
    }
    QTabWidget* o = f.OngletCahierDeTexte;
    o->setTabText(kPageCahierSaisie, win::ToQString(TraduireCle(parProfesseur)));
    o->setTabText(kPageCahierSaisieParClasse, win::ToQString(TraduireCle(parClasse)));
    o->setTabText(kPageCahierRecapitulatif, win::ToQString(TraduireCle("EcnCahierDeTexteRecapitulatif")));
}

// Both choosers leave their page.
void RetirerChoixCahier() {
    RetirerDefinitionCahierDeTexte();
    if (const TVueCoquille& r = VueRecapitulatifsCahierDeTexte(); r.Desactiver) r.Desactiver();
}

// From the page asked, the first visible one going forward and round; -1 when none is.
int PageVisibleCahierDepuis(int demandee) {
    int page = demandee >= 0 && demandee < kNombrePagesCahierDeTexte ? demandee : 0;
    for (int n = 0; n < kNombrePagesCahierDeTexte; ++n, page = (page + 1) % kNombrePagesCahierDeTexte)
        if (PageCahierDeTexteVisible(page)) return page;
    return -1;
}

TEcranAncre<TFicheCahierDeTexte> ecranCahierDeTexte = [] {
    using F = TFicheCahierDeTexte;
    TEcranAncre<F> e;
    e.HoteFacultatif = true;
    // Takes the form out of its host so that it can be docked again later. The choosers leave
    // first, while their panels are still in place. The form is hidden before losing its parent,
    // as a parentless widget is a window of its own. The page control is then marked visible again
    // inside the hidden form, and the stored page becomes 0, meaning none.
    e.SurRetirer = [](F& f) {
        RetirerChoixCahier();
        f.OngletCahierDeTexte->hide();
        f.hide();
        f.setParent(nullptr);
        f.OngletCahierDeTexte->show();
        DefinirPageCahierDeTexte(0);
    };
    return e;
}();

} // namespace

// Builds one tab per page, each holding a single borderless panel into which a chooser is docked
// later; nothing is docked here.
TFicheCahierDeTexte::TFicheCahierDeTexte() : TForm(nullptr) {
    setObjectName("FicheCahierDeTexte");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    OngletCahierDeTexte = vcl::Child<TOngletsVeto>(this, "OngletCahierDeTexte");
    l->addWidget(OngletCahierDeTexte);
    TVyxPanel** panneaux[kNombrePagesCahierDeTexte] = {&PanelCahierDeTexte1, &PanelCahierDeTexte3, &PanelCahierDeTexte2};
    for (int i = 0; i < kNombrePagesCahierDeTexte; ++i) {
        // Created without a parent: addTab below hands the page over to the page control, which
        // then owns it.
        QWidget* page = new QWidget;
        page->setObjectName(kNomsTabsCahier[i]);
        auto* lp = new QVBoxLayout(page);
        lp->setContentsMargins(0, 0, 0, 0);
        TVyxPanel* p = vcl::Child<TVyxPanel>(page, kNomsPanelsCahier[i]);
        p->SetBevelOuter(TBevelCut::bvNone);
        lp->addWidget(p);
        *panneaux[i] = p;
        Tabs[size_t(i)] = page;
        OngletCahierDeTexte->addTab(page, QString());
    }
    for (int i = 0; i < kNombrePagesCahierDeTexte; ++i) OngletCahierDeTexte->setTabVisible(i, PageCahierDeTexteVisible(i));
    // Both handlers are attached after the tabs exist. Adding the first tab already changes the
    // current index, and an earlier connection would dock a chooser in the middle of construction.
    OngletCahierDeTexte->Barre()->SurChangement = [](int) { return OngletCahierDeTexteChanging(); };
    QObject::connect(OngletCahierDeTexte, &QTabWidget::currentChanged, this, [this](int) { OngletCahierDeTexteChange(); });
    OngletCahierDeTexte->hide();
}

// The result is inverted: when the click served to end an entry in progress, the change is refused
// and the user has to click the tab again.
bool TFicheCahierDeTexte::OngletCahierDeTexteChanging() { return !TerminerSaisieEnCoursPourClic(); }

// Docks the content of the current page. The old chooser leaves first, since the same entry
// chooser serves both entry pages and moves from one panel to the other. An index out of range, or
// a page the rights hide, leaves nothing docked and the stored page at 0.
void TFicheCahierDeTexte::OngletCahierDeTexteChange() {
    RetirerChoixCahier();
    const int page = OngletCahierDeTexte->currentIndex();
    if (page < 0 || page >= kNombrePagesCahierDeTexte || !PageCahierDeTexteVisible(page)) {
        DefinirPageCahierDeTexte(0);
        return;
    }
    // The stored page is one-based, 0 being kept for none, while the tab's remembered argument is
    // zero-based: the class page is stored as 2 here and as 1 below. Both are set before docking,
    // because the entry screen reads the page shown.
    DefinirPageCahierDeTexte(page + 1);
    PagesOnglets[kOngletCahierDeTexte] = page;
    if (page == kPageCahierSaisie) AfficherDefinitionCahierDeTexte(PanelCahierDeTexte1);
    else if (page == kPageCahierSaisieParClasse) AfficherDefinitionCahierDeTexte(PanelCahierDeTexte3);
    else if (const TVueCoquille& r = VueRecapitulatifsCahierDeTexte(); r.Activer) r.Activer(PanelCahierDeTexte2, 0);
    AdapterTailleEcran(true);
}

// Docks the form and opens the page asked, or the next visible one. Captions and tab visibility
// are recomputed at each display, since the constructor's visibility reflects the rights of that
// moment.
void AfficherCahierDeTexte(QWidget* hote, int32_t page) {
    ecranCahierDeTexte.Afficher(hote, page);
    TFicheCahierDeTexte* f = ecranCahierDeTexte.FicheAffichee();
    if (!f) return;
    LibellerOngletsCahier(*f);
    for (int i = 0; i < kNombrePagesCahierDeTexte; ++i) f->OngletCahierDeTexte->setTabVisible(i, PageCahierDeTexteVisible(i));
    const int trouvee = PageVisibleCahierDepuis(page);
    // The page control stays hidden while the form changes host and its page is chosen; it is
    // shown again once the content is docked.
    f->OngletCahierDeTexte->hide();
    PoserDansHote(f, hote);
    if (trouvee < 0) {
        // no tab to show: no page either, and nothing docked
        RetirerChoixCahier();
        DefinirPageCahierDeTexte(0);
        f->show();
        return;
    }
    {
        // setCurrentIndex signals only when the index really changes. Silencing it and calling the
        // handler directly afterwards docks the content once, whether or not the index was already
        // the right one.
        const QSignalBlocker silence(f->OngletCahierDeTexte);
        f->OngletCahierDeTexte->setCurrentIndex(trouvee);
    }
    f->OngletCahierDeTexteChange();
    f->OngletCahierDeTexte->show();
    f->show();
    ActualiserCahierDeTexte(0);
}

void RetirerCahierDeTexte() { ecranCahierDeTexte.Retirer(); }

// Does nothing unless the form is docked and tab 11 is the current one. Both choosers are called
// whichever page is shown; the recap callback is tested first because it may be empty.
void ActualiserCahierDeTexte(int32_t argument) {
    if (!ecranCahierDeTexte.Affichee() || OngletCourant != kOngletCahierDeTexte) return;
    ActualiserDefinitionCahierDeTexte(argument);
    if (const TVueCoquille& r = VueRecapitulatifsCahierDeTexte(); r.Actualiser) r.Actualiser(argument);
}

void DisposerCahierDeTexte() {
    if (!ecranCahierDeTexte.Affichee() || OngletCourant != kOngletCahierDeTexte) return;
    DisposerDefinitionCahierDeTexte();
    if (const TVueCoquille& r = VueRecapitulatifsCahierDeTexte(); r.Redimensionner) r.Redimensionner();
}

// A connected teacher needs the general notebook access and also a profile that allows consulting.
// With no teacher connected, the consultation-only access mode is refused even when the
// consultation right is given.
bool AutoriseAccesCahierDeTexteParClasse() {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    if (ProfesseurConnecte != 0) return a.AutoriseAccesCahierDeTexte() && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0;
    return ModeAcces != kAccesConsultation && a.AutoriseConsultationCahierDeTexte();
}

// The single test behind tab visibility, the page search and the view's own authorisation. A
// connected teacher with notebook access gets the recap page even without the recap right; an
// unknown number gives false.
bool PageCahierDeTexteVisible(int page) {
    switch (page) {
    case kPageCahierSaisie: return AdministrationEcrans.AutoriseAccesCahierDeTexte();
    // a teacher who may not consult sees his own courses there; the office needs the recaps' right
    case kPageCahierRecapitulatif:
        return AdministrationEcrans.AutoriseAccesCahierDeTexte() && (ProfesseurConnecte != 0 || AdministrationEcrans.AutoriseRecapCahierDeTexte());
    case kPageCahierSaisieParClasse: return AutoriseAccesCahierDeTexteParClasse();
    default: return false;
    }
}

TFicheCahierDeTexte* FicheCahierDeTexte() { return ecranCahierDeTexte.FicheAffichee(); }

void ReinitialiserSemainesCahierDeTexte(bool) {
    // the remembered date gone, the screen's next form takes today's week
    EtatCahier().DateAfficheeCahier = 0;
    // With a view docked, it is hidden and shown again so that it opens from the cleared date.
    // Otherwise the cleared date waits for the next display.
    if (DefinitionCahierDeTexteAffichee() && VueSaisieCahierCourante() != kVueSaisieCahierAucune) {
        RetenirEtMasquerVuesSaisie();
        AfficherVueSaisieCourante();
    }
}

// Registers the tab's callbacks with the shell. The authorisation is a function, so the rights are
// read when it is called and not fixed at start-up.
void InitialiserCahierDeTexte() {
    DefinirPageCahierDeTexte(0);
    TVueCoquille v;
    v.Activer = AfficherCahierDeTexte;
    v.Desactiver = RetirerCahierDeTexte;
    v.Actualiser = ActualiserCahierDeTexte;
    v.Redimensionner = DisposerCahierDeTexte;
    // the view opens for whoever may see one of its pages
    v.Autorisee = [] {
        for (int i = 0; i < kNombrePagesCahierDeTexte; ++i)
            if (PageCahierDeTexteVisible(i)) return true;
        return false;
    };
    RegistreCoquille().AjouterVueOnglet(kOngletCahierDeTexte, kCouleurOngletCahierDeTexte, std::move(v));
}

// Ends the docked screen, then sets the stored page back to none for whatever still reads it.
void FinaliserCahierDeTexte() {
    ecranCahierDeTexte.Finaliser();
    DefinirPageCahierDeTexte(0);
}

} // namespace tvl
