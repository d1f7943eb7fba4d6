#include "marks/bulletins/EcnBulletin.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/saisie/EcnLstService.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

TFicheBulletins* FicheBulletins = nullptr;

namespace {

struct PageBulletin {
    const char* Onglet;
    const char* Panneau;
    const char* Cle;
    int32_t ArgumentActualiser; // what the tab's refresh passes to the sheet's screen
};
constexpr PageBulletin kPages[kNombrePagesBulletins] = {
    {"TabMaquettes", "PanelModeles", "EcnBulletinMaquettes", 1},
    {"TabPersonnalisation", "PanelPersoBulletin", "EcnBulletinPersonnalisation", 0},
    {"TabBulletinClient", "PanelListeEleveClient", "EcnBulletinClient", 1},
    // the checking starts again from the beginning
    {"TabVerification", "PanelVerification", "EcnBulletinVerification", 1},
    {"TabImpression", "PanelImpression", "EcnBulletinImpression", 0},
};

// The sheets' screens, sheet p being view p + 1; one at most is open, in its sheet.
TTableVues<kNombrePagesBulletins + 1> ecrans;
constexpr int VueDePageBulletins(int page) { return page + 1; }
// The tab is shown (the form docked in the main window).
bool ongletActif = false;

bool ProfesseurPrincipalConnecte() { return ProfesseurConnecte != 0 && ProfesseurConnecteEstProfPrincipal; }

bool PageAutorisee(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    switch (page) {
        case kPageBulletinsMaquettes:
        case kPageBulletinsPersonnalisation: return a.AutoriseParametrageBulletins();
        case kPageBulletinsSaisie: return ProfesseurConnecte != 0 || a.AutoriseAccesBulletin() || ProfesseurPrincipalConnecte();
        case kPageBulletinsVerification: return a.AutoriseVerificationBulletins();
        case kPageBulletinsImpression: return a.AutoriseImpressionBulletin();
        default: return false;
    }
}

void FermerEcrans() { ecrans.FermerTout(); }

void OuvrirEcran(int page, QWidget* hote) {
    if (page == kPageBulletinsPersonnalisation) SelectionnerVueRessource(kVueRessourceClasses, hote, 0);
    ecrans.Afficher(VueDePageBulletins(page), hote);
}

void Poser(QWidget* w, QWidget* hote) {
    w->setParent(hote);
    if (!hote) return;
    if (!hote->layout()) {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    hote->layout()->addWidget(w);
}

// The three first host panels follow the window's size classes when they are resized.
class SuiviTailleEcnBulletin : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Resize && ongletActif) AdapterTailleEcran(false);
        return QObject::eventFilter(o, e);
    }
};

} // namespace

TFicheBulletins::TFicheBulletins() {
    setObjectName("FicheBulletins");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    OngletBulletins = vcl::Child<QTabWidget>(this, "OngletBulletins");
    OngletBulletins->hide();
    l->addWidget(OngletBulletins);
    auto* suivi = new SuiviTailleEcnBulletin(this);
    const bool consultation = AdministrationEcrans.AccesConsultation();
    for (int i = 0; i < kNombrePagesBulletins; ++i) {
        const PageBulletin& d = kPages[i];
        auto* onglet = new QWidget;
        onglet->setObjectName(d.Onglet);
        auto* panneau = new QWidget(onglet);
        panneau->setObjectName(d.Panneau);
        auto* lo = new QVBoxLayout(onglet);
        lo->setContentsMargins(0, 0, 0, 0);
        lo->addWidget(panneau);
        if (i <= kPageBulletinsSaisie) panneau->installEventFilter(suivi);
        const char* cle = i == kPageBulletinsSaisie && consultation ? "EcnBulletinVisuApp" : d.Cle;
        OngletBulletins->addTab(onglet, win::ToQString(TraduireCle(cle)));
        // a sheet without its screen stays hidden, whatever the rights
        OngletBulletins->setTabVisible(i, ecrans.Inscrite(VueDePageBulletins(i)) && PageAutorisee(i));
        Onglets[size_t(i)] = onglet;
        Panneaux[size_t(i)] = panneau;
    }
    QObject::connect(OngletBulletins, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == PageCourante) return;
        if (!OngletBulletinsChanging()) {
            const QSignalBlocker b(OngletBulletins);
            OngletBulletins->setCurrentIndex(PageCourante);
            return;
        }
        OngletBulletinsChange();
    });
}

bool TFicheBulletins::OngletBulletinsChanging() {
    // an entry in progress is ended, and the click does nothing more
    return !TerminerChampSaisieActif(false);
}

void TFicheBulletins::OngletBulletinsChange() {
    FermerEcrans();
    DeselectionnerVueRessource();
    const int page = OngletBulletins->currentIndex();
    PageCourante = page;
    if (page >= 0 && page < kNombrePagesBulletins && OngletBulletins->isTabVisible(page)) {
        OuvrirEcran(page, Panneaux[size_t(page)]);
        PagesOnglets[kOngletBulletins] = page;
    }
    AdapterTailleEcran(true);
}

bool InscrireEcranBulletins(int page, TVueCoquille ecran) {
    if (!ecrans.Inscrire(VueDePageBulletins(page), std::move(ecran))) return false;
    // a form already built shows the sheet from now on
    if (FicheBulletins) FicheBulletins->OngletBulletins->setTabVisible(page, PageAutorisee(page));
    return true;
}

bool EcranBulletinsInscrit(int page) { return ecrans.Inscrite(VueDePageBulletins(page)); }

namespace {

// The tab goes into its host's layout on the sheet asked for, or the next one visible after it.
void PoserOngletBulletins(TFicheBulletins& f, QWidget* hote, int32_t index) {
    Poser(f.OngletBulletins, hote);
    int page = index >= 0 && index < kNombrePagesBulletins ? index : 0;
    int k = 0;
    while (k < kNombrePagesBulletins && !f.OngletBulletins->isTabVisible(page)) {
        page = (page + 1) % kNombrePagesBulletins;
        ++k;
    }
    if (k == kNombrePagesBulletins) page = -1;
    {
        const QSignalBlocker b(f.OngletBulletins);
        if (page >= 0) f.OngletBulletins->setCurrentIndex(page);
    }
    if (page >= 0) {
        f.OngletBulletinsChange();
    } else {
        f.PageCourante = -1;
        FermerEcrans();
    }
    f.OngletBulletins->show();
    RegistreCoquille().AppelerCrochets(kCrochetActualiserSaisieBulletinClient, 0);
}

// The sheets' screens close before the tab leaves its host.
TEcranAncre<TFicheBulletins> ecranOngletBulletins = [] {
    using F = TFicheBulletins;
    TEcranAncre<F> e(&FicheBulletins, &ongletActif);
    e.HoteFacultatif = true;
    e.SurAfficher = PoserOngletBulletins;
    e.SurRetirer = [](F& f) {
        FermerEcrans();
        f.OngletBulletins->hide();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F& f) {
        f.OngletBulletins->setParent(&f);
        f.layout()->addWidget(f.OngletBulletins);
        f.PageCourante = -1;
    };
    e.SurActualiser = [](F&, int32_t) { ActualiserOngletBulletins(); };
    e.SurRedimensionner = [](F&, QWidget*) { RedimensionnerOngletBulletins(); };
    return e;
}();

} // namespace

void ActiverOngletBulletins(QWidget* hote, int32_t index) {
    // a teacher who is head teacher of no class has no checking: he gets the entry instead
    if (!ongletActif && ProfesseurConnecte > 1 && !ProfesseurConnecteEstProfPrincipal && index == kPageBulletinsVerification)
        index = kPageBulletinsSaisie;
    // docked already, the tab moves to the sheet asked for
    if (!ecranOngletBulletins.Afficher(hote, index))
        if (TFicheBulletins* f = ecranOngletBulletins.FicheAffichee()) PoserOngletBulletins(*f, hote, index);
}

void DesactiverOngletBulletins() { ecranOngletBulletins.Retirer(); }

void ActualiserOngletBulletins() {
    if (!ongletActif || OngletCourant != kOngletBulletins) return;
    if (const int vue = ecrans.Courante()) ecrans.ActualiserCourante(kPages[size_t(vue - 1)].ArgumentActualiser);
}

void RedimensionnerOngletBulletins() {
    if (!ongletActif || OngletCourant != kOngletBulletins) return;
    ecrans.RedimensionnerCourante();
}

TVueCoquille VueOngletBulletins() {
    TVueCoquille v = ecranOngletBulletins.Vue();
    v.Activer = ActiverOngletBulletins;
    return v;
}

void InitialiserOngletBulletins() {
    ongletActif = false;
    // the tab's colour on the tab bar; its button only for a user to whom one of its sheets is open:
    // the report cards' menu right, or the printing sheet's
    TVueCoquille v = VueOngletBulletins();
    v.Autorisee = [] { return AdministrationEcrans.AutoriseMenuBulletins() || AdministrationEcrans.AutoriseImpressionBulletin(); };
    RegistreCoquille().AjouterVueOnglet(kOngletBulletins, 0x00C08040, std::move(v));
}

void FinaliserOngletBulletins() {
    ecranOngletBulletins.Finaliser();
    ecrans.Vider();
}

} // namespace tvl
