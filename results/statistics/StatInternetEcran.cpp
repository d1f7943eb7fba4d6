// The web-space usage page: its form, the space chooser, and the usage panel of the chosen space
// docked, taken away and placed through the web folder's screens port.
#include "results/statistics/StatInternetEcran.h"

#include <QSignalBlocker>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/WebPourEcrans.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "results/statistics/OngletStatistiques.h"

namespace tvl {

namespace {

// Index of the item the constructor adds first. The page compares the chooser with it to tell the
// two spaces apart, so the order of the two addItem calls must agree with it; any other index
// counts as the pupils' space.
constexpr int kEspaceResponsablesStatInternet = 0;

// The usage panel of the space the chooser names, docked in the page and placed.
void AfficherPanneauChoisiStatInternet(TFicheAffStatInternet& f) {
    if (f.CBGenreEspace->currentIndex() == kEspaceResponsablesStatInternet)
        WebEcrans.AfficherStatistiquesResponsables(f.PanelAffichageStatistique);
    else
        WebEcrans.AfficherStatistiquesEleves(f.PanelAffichageStatistique);
    RetaillerStatInternet();
}

// Built during static initialisation by a lambda called on the spot. The callbacks capture
// nothing: each receives the form as an argument and keeps no pointer to it.
TEcranAncre<TFicheAffStatInternet> ecranStatInternet = [] {
    using F = TFicheAffStatInternet;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffStatInternet};
    e.Masquer = true;
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) { f.PanelAffStatInternet->SetAlign(vcl::TAlign::alClient); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { AfficherPanneauChoisiStatInternet(f); };
    // Hides just the panel the chooser names, since the change handler has already hidden the
    // other one.
    e.SurRetirer = [](F& f) {
        if (f.CBGenreEspace->currentIndex() == kEspaceResponsablesStatInternet) WebEcrans.MasquerStatistiquesResponsables();
        else WebEcrans.MasquerStatistiquesEleves();
    };
    e.SurRedimensionner = [](F&, QWidget*) { RetaillerStatInternet(); };
    // The web server's records reached this station, or the user asked for a refresh: the figures
    // are computed again, as on the neighbouring pages.
    e.SurActualiser = [](F& f, int32_t) {
        // The panel is hidden and then docked again for the same space, which is what has its
        // figures computed anew; showing it without hiding it first would dock it over itself.
        if (f.CBGenreEspace->currentIndex() == kEspaceResponsablesStatInternet) WebEcrans.MasquerStatistiquesResponsables();
        else WebEcrans.MasquerStatistiquesEleves();
        AfficherPanneauChoisiStatInternet(f);
    };
    e.TablesSuivies = {".STU", ".STP"};
    return e;
}();

} // namespace

TFicheAffStatInternet::TFicheAffStatInternet() : vcl::TForm(nullptr) {
    setObjectName("FicheAffStatInternet");
    PanelAffStatInternet = vcl::Child<TVyxPanel>(this, "PanelAffStatInternet").Bounds(0, 0, 900, 600);
    PanelAffStatInternet->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffStatInternet, "PanelTitre").Bounds(0, 0, 900, 30);
    PanelTitre->SetAlign(vcl::TAlign::alTop);
    PanelTitre->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre->SetColor(vcl::TColor(CouleurOngletCourant()));
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->SetCaption(TraduireCle("EcnAffStatInternetTitre"));
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->Font().SetColor(vcl::clWhite);
    CBGenreEspace = vcl::Child<QComboBox>(PanelTitre, "CBGenreEspace");
    CBGenreEspace->setGeometry(330, 4, 150, 22);
    CBGenreEspace->addItem(win::ToQString(TraduireCle("EcnAffStatInternetResponsables")));
    CBGenreEspace->addItem(win::ToQString(TraduireCle("EcnAffStatInternetEleves")));
    // The items are added and the first one chosen before the signal is connected below: a combo
    // emits currentIndexChanged on receiving its first item, and the handler would otherwise run
    // inside the constructor.
    CBGenreEspace->setCurrentIndex(kEspaceResponsablesStatInternet);
    QObject::connect(CBGenreEspace, &QComboBox::currentIndexChanged, this, [this](int) { CBGenreEspaceChange(); });
    PanelAffichageStatistique = vcl::Child<TVyxPanel>(PanelAffStatInternet, "PanelAffichageStatistique").Bounds(0, 30, 900, 570);
    PanelAffichageStatistique->SetAlign(vcl::TAlign::alClient);
    PanelAffichageStatistique->SetBevelOuter(TBevelCut::bvNone);
}

void TFicheAffStatInternet::CBGenreEspaceChange() {
    // A change in a form that is not on screen docks nothing; SurAfficher reads the chooser when
    // the page is shown.
    if (ecranStatInternet.FicheAffichee() != this) return;
    // The chooser already holds the new space and the old one is not remembered, so both panels
    // are hidden before the new one is docked.
    WebEcrans.MasquerStatistiquesResponsables();
    WebEcrans.MasquerStatistiquesEleves();
    AfficherPanneauChoisiStatInternet(*this);
}

void AfficherStatInternet(QWidget* hote) { ecranStatInternet.Afficher(hote); }

void RetirerStatInternet() { ecranStatInternet.Retirer(); }

void ActualiserStatInternet() { ecranStatInternet.Actualiser(); }

// Runs on a resize and after each docking. It does nothing while no form is shown, and otherwise
// places just the panel the chooser names.
void RetaillerStatInternet() {
    TFicheAffStatInternet* f = ecranStatInternet.FicheAffichee();
    if (!f) return;
    if (f->CBGenreEspace->currentIndex() == kEspaceResponsablesStatInternet) WebEcrans.DisposerStatistiquesResponsables();
    else WebEcrans.DisposerStatistiquesEleves();
}

TFicheAffStatInternet* FicheAffStatInternet() { return ecranStatInternet.FicheAffichee(); }

void InitialiserEcranStatInternet() {
    // The shell's refresh passes a number this page has no use for; the lambda drops it.
    TVueCoquille v = VueEcran(AfficherStatInternet, RetirerStatInternet, [](int32_t) { ActualiserStatInternet(); },
                              RetaillerStatInternet);
    // Evaluated each time it is called, not settled at registration, so the answer follows the
    // current user.
    v.Autorisee = [] { return AdministrationEcrans.EstAdministrateur(); };
    InscrirePageStatistiques(kPageStatInternet, std::move(v));
}

void FinaliserEcranStatInternet() { ecranStatInternet.Finaliser(); }

} // namespace tvl
