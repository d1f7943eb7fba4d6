/*
 * Builds the guidance page with three tabs and keeps a live settings screen in the tab being
 * visited. Showing the page makes a new form, then picks a tab; the tab change first parks the
 * three screens, giving each panel back to its own form, then makes the chosen screen anew inside
 * its tab. Closing parks the screens and then the page itself, so nothing is deleted until the
 * next showing or the finalisation. The global form pointers are the shared state, and their
 * addresses are handed over whenever a form is entered among the open forms.
 */
#include "guidance/settings/EcnParametreOrientation.h"

#include <QVBoxLayout>

#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "dialogs/FicheSelection.h"
#include "guidance/settings/EcnEtablissementAccueil.h"
#include "guidance/settings/EcnFamilleDOrientation.h"
#include "guidance/settings/EcnFormationsOrientation.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

TFicheParametreOrientation* FicheParametreOrientation = nullptr;
uint8_t PageParametreOrientationRetenue = 0;

namespace {

// A screen of the page: its panel back on its form, the form parked.
template <class F> void ParquerEcranOrientation(F** globale, TVyxPanel* F::*panneau) {
    F* f = *globale;
    if (!f)
        return;
    ((f)->*panneau)->hide();
    ((f)->*panneau)->setParent(f);
    // The address of the global goes with the form, so the pointer itself can be reached from the
    // register as well as the form.
    InscrireFicheOuverte(f, globale);
}

// Callers park the screens first: the old panel is then a child of its form again and Qt destroys
// it along with that form, not with the tab.
template <class F> void RecreerEcranOrientation(F** globale, TVyxPanel* F::*panneau, QWidget* hote) {
    if (F* ancienne = *globale) {
        // Taken off the register before the delete, so that the register does not keep a form that
        // is gone.
        DesinscrireFicheOuverte(ancienne);
        delete ancienne;
        *globale = nullptr;
    }
    *globale = new F();
    PoserDansHote((*globale)->*panneau, hote);
    ((*globale)->*panneau)->show();
}

void ParquerEcransOrientation() {
    ParquerEcranOrientation(&FicheFamilleOrientation, &TFicheFamilleOrientation::PanelFamilleOrientation);
    ParquerEcranOrientation(&FicheEtablissementAccueil,
                            &TFicheEtablissementAccueil::PanelEtablissementAccueil);
    ParquerEcranOrientation(&FicheSpecialiteOrientation, &TFicheSpecialiteOrientation::PanelSpecialites);
}

void CreerEcranDePage(int page) {
    if (!FicheParametreOrientation)
        return;
    TFicheParametreOrientation* t = FicheParametreOrientation;
    switch (page) {
    case ppoNiveaux:
        RecreerEcranOrientation(&FicheFamilleOrientation, &TFicheFamilleOrientation::PanelFamilleOrientation,
                                t->TabFamilleOrientation);
        break;
    case ppoSpecialites:
        RecreerEcranOrientation(&FicheSpecialiteOrientation, &TFicheSpecialiteOrientation::PanelSpecialites,
                                t->TabSpecialites);
        break;
    case ppoEtablissements:
        RecreerEcranOrientation(&FicheEtablissementAccueil,
                                &TFicheEtablissementAccueil::PanelEtablissementAccueil,
                                t->TabEtablissementAccueil);
        break;
    default:
        return;
    }
}

// The destructor clears the global only when it still points at the dying form, so the later
// assignment merely confirms the null.
void LibererTabOrientation() {
    if (!FicheParametreOrientation)
        return;
    DesinscrireFicheOuverte(FicheParametreOrientation);
    delete FicheParametreOrientation;
    FicheParametreOrientation = nullptr;
}

} // namespace

TFicheParametreOrientation::TFicheParametreOrientation(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheParametreOrientation");
    PanelOrientations = vcl::Child<TVyxPanel>(this, "PanelOrientations");
    PanelOrientations->SetBevelOuter(TBevelCut::bvNone);
    auto* l = new QVBoxLayout(PanelOrientations);
    l->setContentsMargins(0, 0, 0, 0);
    PageOrientation = vcl::Child<TOngletsVeto>(PanelOrientations, "PageOrientation");
    l->addWidget(PageOrientation);
    auto page = [this](const char* nom, const char* cle) {
        auto* p = new QWidget(PageOrientation);
        p->setObjectName(nom);
        PageOrientation->addTab(p, win::ToQString(TraduireCle(cle)));
        return p;
    };
    // The order of these calls fixes the tab indices, which must stay equal to ppoNiveaux,
    // ppoSpecialites and ppoEtablissements (0, 1, 2), because CreerEcranDePage switches on the
    // index.
    TabFamilleOrientation = page("TabFamilleOrientation", "EcnParametreOrientationNiveauOrientation");
    TabSpecialites = page("TabSpecialites", "EcnParametreOrientationSpecialiteOption");
    TabEtablissementAccueil = page("TabEtablissementAccueil", "EcnParametreOrientationEtablissementAccueil");
    // an entry open commits and keeps the page; the selection dialog open keeps it too
    PageOrientation->Barre()->SurChangement = [](int) {
        if (TerminerSaisieEnCours(false))
            return false;
        return !(FicheSelection && FicheSelection->isVisible());
    };
    // Connected after the tabs are added: the first tab put in an empty QTabWidget becomes current
    // and emits this signal, which would reach the handler before the global form pointer is set.
    QObject::connect(PageOrientation, &QTabWidget::currentChanged, this, [](int index) {
        // Qt gives -1 when no tab is current.
        if (index < 0 || index > 2)
            return;
        ParquerEcransOrientation();
        CreerEcranDePage(index);
        PageParametreOrientationRetenue = uint8_t(index);
    });
}

TFicheParametreOrientation::~TFicheParametreOrientation() {
    if (FicheParametreOrientation == this)
        FicheParametreOrientation = nullptr;
}

// An out-of-range page falls back to the first, so 7 or -1 opens tab 0. The result is 0 in every
// case.
int32_t AfficherParametreOrientation(QWidget* hote, int32_t page) {
    LibererTabOrientation();
    FicheParametreOrientation = new TFicheParametreOrientation();
    PageParametreOrientationRetenue = uint8_t(page >= 0 && page <= 2 ? page : 0);
    // Needs the global set just above. With page 0 the new tab widget already stands on that tab,
    // so ChoisirOngletOrientation makes the screen without a change signal.
    ChoisirOngletOrientation(PageParametreOrientationRetenue);
    PoserDansHote(FicheParametreOrientation->PanelOrientations, hote);
    FicheParametreOrientation->PanelOrientations->show();
    return 0;
}

void FermerParametreOrientation() {
    if (!FicheParametreOrientation)
        return;
    // The active entry field is ended first, while its panel still sits in the page.
    TerminerChampSaisieActif(false);
    ParquerEcransOrientation();
    TFicheParametreOrientation* t = FicheParametreOrientation;
    t->PanelOrientations->hide();
    // Back under its own form, the panel no longer depends on the life of the dialog's host.
    t->PanelOrientations->setParent(t);
    InscrireFicheOuverte(t, &FicheParametreOrientation);
}

void ChoisirOngletOrientation(int page) {
    if (!FicheParametreOrientation || page < 0 || page > 2)
        return;
    TFicheParametreOrientation* t = FicheParametreOrientation;
    if (t->PageOrientation->currentIndex() != page) {
        // the change's handler parks the others and makes this page's screen
        t->PageOrientation->setCurrentIndex(page);
        if (t->PageOrientation->currentIndex() == page && FicheParametreOrientation)
            return;
    }
    // Reached when the tab was already current: Qt then emits no change, so the parking and the
    // new screen are done here directly.
    ParquerEcransOrientation();
    CreerEcranDePage(page);
    PageParametreOrientationRetenue = uint8_t(page);
}

// The screens go before the page because a panel may still sit in one of its tabs: deleting the
// tabs first would destroy that panel under a form that still points at it.
void FinaliserParametreOrientation() {
    for (auto* f :
         {static_cast<QWidget*>(FicheFamilleOrientation), static_cast<QWidget*>(FicheSpecialiteOrientation),
          static_cast<QWidget*>(FicheEtablissementAccueil)})
        if (f)
            DesinscrireFicheOuverte(f);
    delete FicheFamilleOrientation;
    delete FicheSpecialiteOrientation;
    delete FicheEtablissementAccueil;
    FicheFamilleOrientation = nullptr;
    FicheSpecialiteOrientation = nullptr;
    FicheEtablissementAccueil = nullptr;
    LibererTabOrientation();
}

} // namespace tvl
