/*
 * Runs the communication tab: one form with a page control, and a table of views saying which
 * screen is docked in each page. The shell calls the view registered at initialisation; showing it
 * picks a permitted page, then OngletCourrierChange closes the screen in place and activates the
 * new one in that page's panel. Visibility is worked out from the user's rights and from the pages
 * registered so far. The container must be initialised before the modules that register pages,
 * because its initialiser empties the table.
 */
#include "communication/archive/ConteneurCommunication.h"

#include <QSignalBlocker>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "communication/sms/AffichageModeles.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/TableVues.h"
#include "controls/VclPanel.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"

namespace tvl {

int OngletCourrierCourant = 0;
bool VueCommunicationAffichee = false;

namespace {

constexpr const char* kNomsPagesCommunication[kNombrePagesCommunication] = {"TabModele", "TabArchivage", "TabSMSEnvoyes"};
constexpr const char* kNomsHotesCommunication[kNombrePagesCommunication] = {"PanelModeleCourrier", "PanelAffichageArchive",
                                                                            "PanelSMSEnvoyes"};

// Page p is view p + 1; the templates page is ours, the two others come from their own modules.
TTableVues<kNombrePagesCommunication + 1> pagesCommunication(PorteeVues::Inscrites);
// Page 0 maps to view 1 and page 2 to view 3, hence a table one entry larger than the number of
// pages.
constexpr int VueDePageCommunication(int page) { return page + 1; }

class TFicheCourrier : public vcl::TForm {
public:
    TFicheCourrier() : TForm(nullptr) {
        setObjectName("FicheCourrier");
        OngletCourrier = ConstruireOngletsAPanneaux(this, "OngletCourrier", kNombrePagesCommunication, kNomsPagesCommunication,
                                                    kNomsHotesCommunication, nullptr, Hotes.data(), [this] { OngletCourrierChange(); });
    }

    void OngletCourrierChange();

    TOngletsVeto* OngletCourrier = nullptr;
    std::array<TVyxPanel*, kNombrePagesCommunication> Hotes{};
};

// The first title depends on SMSOfferts as it stands when the form is created; this is not called
// again on later displays.
void LibellerPagesCommunication(TFicheCourrier& f) {
    const char* modeles = SMSOfferts() ? "EcnCourrierLettresEtSMSType" : "EcnCourrierLettresTypes";
    const char* cles[kNombrePagesCommunication] = {modeles, "EcnCourrierCourriersEnvoyes", "EcnCourrierSMSEnvoyes"};
    for (int i = 0; i < kNombrePagesCommunication; ++i) f.OngletCourrier->setTabText(i, win::ToQString(TraduireCle(cles[i])));
}

void FermerPagesCommunication() {
    pagesCommunication.FermerTout();
    DeselectionnerVueRessource();
}

TEcranAncre<TFicheCourrier> ecranCourrier = [] {
    using F = TFicheCourrier;
    TEcranAncre<F> e(nullptr, &VueCommunicationAffichee);
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { LibellerPagesCommunication(f); };
    // The form is detached from its host because Qt deletes children with their parent, and the
    // form has to outlive the host.
    e.SurRetirer = [](F& f) {
        FermerPagesCommunication();
        f.OngletCourrier->hide();
        f.hide();
        f.setParent(nullptr);
        OngletCourrierCourant = 0;
    };
    return e;
}();

void TFicheCourrier::OngletCourrierChange() {
    // The screen in place is closed before the index is even tested, so an invalid index leaves no
    // screen docked.
    FermerPagesCommunication();
    const int page = OngletCourrier->currentIndex();
    if (page < 0 || page >= kNombrePagesCommunication) return;
    OngletCourrierCourant = page + 1;
    PagesOnglets[kOngletCommunication] = page;
    pagesCommunication.Activer(VueDePageCommunication(page), Hotes[size_t(page)], page);
    AdapterTailleEcran(true);
}

bool PageInscriteVisible(int page) {
    if (!pagesCommunication.Inscrite(VueDePageCommunication(page))) return false;
    const TVueCoquille& v = pagesCommunication.Page(VueDePageCommunication(page));
    // A view without an Autorisee function is open to all users once it is registered.
    return !v.Autorisee || v.Autorisee();
}

void AfficherVueCommunication(QWidget* hote, int32_t index) {
    ecranCourrier.Afficher(hote, index);
    TFicheCourrier* f = ecranCourrier.FicheAffichee();
    if (!f) return;
    for (int i = 0; i < kNombrePagesCommunication; ++i) f->OngletCourrier->setTabVisible(i, PageCommunicationVisible(i));
    // from the page asked for, on to the next visible one, cyclically
    int page = index >= 0 && index < kNombrePagesCommunication ? index : 0;
    // Asked for page 2 when only page 1 is visible, this goes 2, 0, 1 and stops. It always ends on
    // a visible page: the templates page shows itself when neither of the others is visible.
    for (int n = 0; n < kNombrePagesCommunication && !PageCommunicationVisible(page); ++n) page = (page + 1) % kNombrePagesCommunication;
    f->OngletCourrier->hide();
    PoserDansHote(f, hote);
    {
        // Signals are blocked so that the change of index does not dock a screen by itself. The
        // explicit call below then does it exactly once, even when the index was already the right
        // one and Qt would have signalled nothing.
        const QSignalBlocker silence(f->OngletCourrier);
        f->OngletCourrier->setCurrentIndex(page);
    }
    f->OngletCourrierChange();
    f->OngletCourrier->show();
    f->show();
}

} // namespace

bool InscrirePageCommunication(int page, TVueCoquille vue) {
    // The templates page is refused here because the container registers it itself in
    // InitialiserConteneurCommunication.
    if (page != kPageCommunicationCourriersEnvoyes && page != kPageCommunicationSMSEnvoyes) return false;
    return pagesCommunication.Inscrire(VueDePageCommunication(page), std::move(vue));
}

bool PageCommunicationVisible(int page) {
    switch (page) {
    case kPageCommunicationModeles:
        // a user who may read the templates and has no other page sees them read-only
        return AdministrationEcrans.AutoriseEditionLettresTypes() ||
               (!PageInscriteVisible(kPageCommunicationCourriersEnvoyes) && !PageInscriteVisible(kPageCommunicationSMSEnvoyes));
    case kPageCommunicationCourriersEnvoyes:
    case kPageCommunicationSMSEnvoyes: return PageInscriteVisible(page);
    default: return false;
    }
}

int PageCommunicationCourante() {
    TFicheCourrier* f = ecranCourrier.FicheAffichee();
    return f ? f->OngletCourrier->currentIndex() : -1;
}

QTabWidget* OngletsCommunication() {
    TFicheCourrier* f = ecranCourrier.FicheAffichee();
    return f ? f->OngletCourrier : nullptr;
}

void InitialiserConteneurCommunication() {
    // Starts from an empty table, so that a second initialisation does not keep earlier views.
    pagesCommunication.Vider();
    TVueCoquille modeles = VueEcran([](QWidget* hote) { ActiverModeles(hote); }, [] { DesactiverModeles(); }, [](int32_t) { ActualiserModeles(); });
    modeles.Redimensionner = [] { RedimensionnerModeles(); };
    pagesCommunication.Inscrire(VueDePageCommunication(kPageCommunicationModeles), std::move(modeles));
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t page) { AfficherVueCommunication(hote, page); };
    v.Desactiver = [] { ecranCourrier.Retirer(); };
    v.Actualiser = [](int32_t a) {
        if (ecranCourrier.Affichee()) pagesCommunication.ActualiserCourante(a);
    };
    v.Redimensionner = [] {
        if (ecranCourrier.Affichee()) pagesCommunication.RedimensionnerCourante();
    };
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesCourriers(); };
    RegistreCoquille().AjouterVueOnglet(kOngletCommunication, kCouleurOngletCommunication, std::move(v));
    CommunicationEcrans.OngletCourriersActif = [] { return VueCommunicationAffichee; };
}

void FinaliserConteneurCommunication() {
    // The screen is finished first, while the table still holds the views of its pages.
    ecranCourrier.Finaliser();
    pagesCommunication.Vider();
    OngletCourrierCourant = 0;
    VueCommunicationAffichee = false;
    // Replaced by a function answering false rather than emptied, so it can still be called after
    // shutdown.
    CommunicationEcrans.OngletCourriersActif = [] { return false; };
}

} // namespace tvl
