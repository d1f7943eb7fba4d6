#include "admin/settings/OngletAbsences.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "admin/AccesDroits.h"
#include "admin/settings/GrilleHoraire.h"
#include "admin/settings/MotifsAbsenceParametres.h"
#include "admin/settings/ParametresGeneraux.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/OngletsVeto.h"
#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"

namespace tvl {

using namespace droits;

TFicheParametreGrille* FicheParametreGrille = nullptr;
int SousPageAbsencesRetenue = 0;

bool SousPageGrilleVisible() { return EstHorsModeEnseignant() && AutoriseAccesAbsences() && EstModeModification(); }

TFicheParametreGrille::TFicheParametreGrille(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheParametreGrille");
    SetCaption(TraduireCle("EcnParametreGrilleTitreFenetre"));
    resize(746, 448);
    PanelAbsences = vcl::Child<QWidget>(this, "PanelAbsences").Bounds(0, 0, 746, 448);
    auto* l = new QVBoxLayout(PanelAbsences);
    l->setContentsMargins(0, 0, 0, 0);
    TOngletsVeto* onglets = vcl::Child<TOngletsVeto>(PanelAbsences, "PageAbsences");
    // le clic pendant une saisie en place ne fait que la valider : la liste ne change pas de page
    // sous la cellule en cours
    onglets->Barre()->SurChangement = [](int) { return !TerminerChampSaisieActif(false); };
    PageAbsences = onglets;
    l->addWidget(PageAbsences);
    const std::array<std::pair<const char*, const char*>, 4> pages{{
        {"TabGrilleHoraire", "EcnParametreGrilleHoraire"},
        {"TabMotifAbsence", "EcnParametreGrilleMotifAbsence"},
        {"TabMotifRetard", "EcnParametreGrilleMotifRetard"},
        {"TabOptions", "EcnParametreGrilleOptions"},
    }};
    for (size_t i = 0; i < pages.size(); ++i) {
        auto* page = new QWidget;
        page->setObjectName(pages[i].first);
        auto* lp = new QVBoxLayout(page);
        lp->setContentsMargins(0, 0, 0, 0);
        PageAbsences->addTab(page, win::ToQString(TraduireCle(pages[i].second)));
        SousPages[i] = page;
    }
    // la grille prend son instantané ici : l'ouverture de l'onglet en est la référence
    PageGrille = new TPageGrilleHoraire(SousPages[spaGrilleHoraire]);
    SousPages[spaGrilleHoraire]->layout()->addWidget(PageGrille);
    PageAbsences->setTabVisible(spaGrilleHoraire, SousPageGrilleVisible());
    Motifs = new TPagesMotifs(SousPages[spaMotifAbsence], SousPages[spaMotifRetard], SousPages[spaOptions]);
    // la liste des motifs suit la sous-page montrée, quel que soit le chemin qui y mène
    QObject::connect(PageAbsences, &QTabWidget::currentChanged, this, [this](int page) {
        if (Motifs) Motifs->MontrerSousPage(page);
    });
}

TFicheParametreGrille::~TFicheParametreGrille() {
    // les pages partent après : plus rien ne doit les renvoyer vers les motifs
    delete Motifs;
    Motifs = nullptr;
}

int TFicheParametreGrille::AfficherSousPage(int sousPage) {
    int montree = -1;
    if (sousPage >= 0 && sousPage < int(SousPages.size()) && PageAbsences->isTabVisible(sousPage)) montree = sousPage;
    else if (PageAbsences->isTabVisible(spaGrilleHoraire)) montree = spaGrilleHoraire;
    else if (PageAbsences->isTabVisible(spaMotifAbsence)) montree = spaMotifAbsence;
    // sans sous-page visible, le panneau reste vide plutôt que de montrer une page cachée
    PageAbsences->setVisible(montree >= 0);
    if (montree >= 0) PageAbsences->setCurrentIndex(montree);
    // la page déjà courante ne signale rien : la liste s'y pose quand même
    if (montree >= 0 && Motifs) Motifs->MontrerSousPage(montree);
    return montree;
}

namespace {

// Le panneau des absences se pose dans l'hôte ; en partant, la page de la grille applique sa fermeture.
TEcranAncre<TFicheParametreGrille> ecranOngletAbsences = [] {
    using F = TFicheParametreGrille;
    TEcranAncre<F> e(&FicheParametreGrille);
    e.SurPoser = [](F& f, QWidget* hote, int32_t sousPage) {
        PoserDansHote(f.PanelAbsences, hote);
        f.PanelAbsences->show();
        f.AfficherSousPage(sousPage);
    };
    e.SurRetirer = [](F& f) {
        f.Fermee = true;
        f.PageGrille->AppliquerFermeture();
        f.PanelAbsences->hide();
    };
    e.SurRendre = [](F& f) { f.PanelAbsences->setParent(&f); };
    return e;
}();

} // namespace

// Un onglet encore ouvert se ferme avant de revenir.
int32_t OuvrirOngletAbsences(QWidget* hote, int32_t sousPage) {
    SousPageAbsencesRetenue = sousPage;
    ecranOngletAbsences.Retirer();
    ecranOngletAbsences.Afficher(hote, sousPage);
    return 0;
}

void FermerOngletAbsences() { ecranOngletAbsences.Retirer(); }

void InitialiserOngletAbsences() {
    SousPageAbsencesRetenue = 0;
    EnregistrerOngletParametres(opAbsences, {OuvrirOngletAbsences, FermerOngletAbsences});
}

void FinaliserOngletAbsences() {
    ecranOngletAbsences.Abandonner();
    EnregistrerOngletParametres(opAbsences, {});
}

} // namespace tvl
