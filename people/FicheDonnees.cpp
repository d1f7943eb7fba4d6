#include "people/FicheDonnees.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <array>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/TableVues.h"
#include "controls/RegistreCoquille.h"
#include "people/DonneeClasse.h"
#include "people/DonneeMatiere.h"
#include "people/DonneeProfesseur.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Builder.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {


namespace {

constexpr uint32_t kCouleurOngletDonnees = 0x00FFFF; // jaune

struct DescriptionPage {
    const char* Onglet;
    const char* Panel;
    const char* Cle;
    int Vue; // vue de ressources, 0 pour aucune
};
constexpr DescriptionPage kPages[kNombrePagesDonnees] = {
    {"TabMatieres", "PanelMatieres", "TvlConstMatieres", kVueRessourceMatieres},
    {"TabProfesseurs", "PanelProfesseurs", "TvlConstProfesseurs", 0},
    {"TabClasses", "PanelClasses", "TvlConstClasses", kVueRessourceClasses},
    {"TabGroupes", "PanelGroupes", "TvlConstGroupes", kVueRessourceGroupes},
    {"TabEleves", "PanelEleves", "TvlConstElevesMaj", kVueRessourceEleves},
    {"TabResponsables", "PanelResponsables", "TvlConstResponsables", kVueRessourceResponsables},
    {"TabMaitreDeStage", "PanelMaitreDeStage", "TvlConstMaitresDeStage", kVueRessourceMaitresStage},
    {"TabPersonnels", "PanelPersonnels", "TvlConstAgents", kVueRessourcePersonnels},
    {"TabInspecteurs", "PanelInspecteurs", "TvlConstIPR", kVueRessourceInspecteurs},
    {"TabListeVyxCours", "PanelVyxCours", "TvlConstTitreDebugCoursVYX", 0},
};

// Les écrans des pages, la page p étant la vue p + 1 (celle des professeurs a son propre écran) :
// un changement de page les ferme tous, qui qu'il les ait ouverts, et l'onglet les rafraîchit et
// les dispose tous.
TTableVues<kNombrePagesDonnees + 1> ecrans(PorteeVues::Inscrites);
constexpr int VueDePageDonnees(int page) { return page + 1; }

// Les pages sans liste de ressources donnent toute leur place à leur écran.
bool PageSansListe(int page) { return page == kPageProfesseurs || page == kPageCours; }

void FermerEcrans() {
    FermerDonneeProfesseur();
    ecrans.FermerTout();
}

} // namespace

bool PageDonneesAutorisee(int page) {
    const AdministrationPourEcrans& a = AdministrationEcrans;
    const bool aucunProf = ProfesseurConnecte == 0;
    switch (page) {
    case kPageMatieres: return ProfesseurConnecte <= 1;
    case kPageProfesseurs: return aucunProf;
    case kPageClasses:
    case kPageGroupes: return true;
    case kPageEleves: return aucunProf;
    case kPageResponsables: return aucunProf ? a.AutoriseAccesFicheEleve() : a.AutorisationProfConsulterFichesEleves();
    case kPageMaitresDeStage: return a.EstAdministrateur() && a.ActiviteEntreprises();
    case kPagePersonnels: return a.AutoriseAccesListePersonnel() && !ModeEnseignant() && !a.AccesConsultation();
    case kPageInspecteurs: return a.AutoriseGestionInspecteurs();
    default: return false;
    }
}

bool InscrireEcranDonnees(int page, TVueCoquille ecran) {
    if (page == kPageProfesseurs) return false;
    return ecrans.Inscrire(VueDePageDonnees(page), std::move(ecran));
}

void DesinscrireEcransDonnees() { ecrans.Vider(); }

TFicheDonnees::TFicheDonnees(QWidget* parent) : QWidget(parent) {
    setObjectName("FicheDonnees");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    OngletDonnees = vcl::Child<QTabWidget>(this, "OngletDonnees");
    l->addWidget(OngletDonnees);
    OngletDonnees->hide();
    for (int i = 0; i < kNombrePagesDonnees; ++i) {
        auto* tab = new QWidget;
        tab->setObjectName(kPages[i].Onglet);
        auto* lt = new QVBoxLayout(tab);
        lt->setContentsMargins(0, 0, 0, 0);
        Panels[i] = new QWidget(tab);
        Panels[i]->setObjectName(kPages[i].Panel);
        lt->addWidget(Panels[i]);
        auto* lp = new QHBoxLayout(Panels[i]);
        lp->setContentsMargins(0, 0, 0, 0);
        lp->setSpacing(5);
        HotesListes[i] = new QWidget(Panels[i]);
        HotesDonnees[i] = new QWidget(Panels[i]);
        HotesListes[i]->setObjectName(QString(kPages[i].Panel) + "Liste");
        HotesDonnees[i]->setObjectName(QString(kPages[i].Panel) + "Donnees");
        for (QWidget* h : {HotesListes[i], HotesDonnees[i]}) {
            auto* lh = new QVBoxLayout(h);
            lh->setContentsMargins(0, 0, 0, 0);
        }
        lp->addWidget(HotesListes[i], 2);
        lp->addWidget(HotesDonnees[i], 3);
        if (PageSansListe(i)) HotesListes[i]->hide();
        OngletDonnees->addTab(tab, Texte(kPages[i].Cle));
    }
    // la visibilité des pages, fixée à la création
    for (int i = 0; i < kNombrePagesDonnees; ++i) OngletDonnees->setTabVisible(i, PageDonneesAutorisee(i));
    QObject::connect(OngletDonnees, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == page_) return;
        if (!OngletDonneesChanging()) {
            const QSignalBlocker b(OngletDonnees);
            OngletDonnees->setCurrentIndex(page_);
            return;
        }
        OngletDonneesChange();
    });
}

bool TFicheDonnees::PageVisible(int page) const { return OngletDonnees->isTabVisible(page); }

bool TFicheDonnees::OngletDonneesChanging() { return !TerminerSaisieEnCoursPourClic(); }

void TFicheDonnees::OngletDonneesChange() {
    FermerEcrans();
    DeselectionnerVueRessource();
    const int page = OngletDonnees->currentIndex();
    page_ = page;
    if (page < 0 || page >= kNombrePagesDonnees) return;
    const DescriptionPage& d = kPages[page];
    if (page == kPageProfesseurs) {
        OuvrirDonneeProfesseur(HotesDonnees[page]);
    } else {
        if (d.Vue != 0) {
            // classes et groupes : la liste est modifiable sauf pour le professeur générique
            const int32_t argument = (page == kPageClasses || page == kPageGroupes) ? int32_t(ProfesseurConnecte != 1) : 0;
            SelectionnerVueRessource(d.Vue, HotesListes[page], argument);
        }
        ecrans.Activer(VueDePageDonnees(page), HotesDonnees[page], ecrans.Page(VueDePageDonnees(page)).Argument);
    }
    PagesOnglets[kOngletDonnees] = page;
    AdapterTailleEcran(true);
}

namespace {

// L'onglet se pose dans l'hôte à la page demandée, ou à la suivante visible en tournant.
void PoserPageDonnees(TFicheDonnees& f, QWidget* hote, int32_t page) {
    PoserDansHote(&f, hote);
    int p = (page >= 0 && page < kNombrePagesDonnees) ? page : 0;
    for (int n = 0; n < kNombrePagesDonnees && !f.PageVisible(p); ++n) p = (p + 1) % kNombrePagesDonnees;
    {
        const QSignalBlocker b(f.OngletDonnees);
        f.OngletDonnees->setCurrentIndex(p);
    }
    f.OngletDonneesChange();
    f.OngletDonnees->show();
    f.show();
}

// La fiche entière se pose dans l'hôte ; elle en repart sans parent, ses écrans fermés.
TEcranAncre<TFicheDonnees> ecranFicheDonnees = [] {
    TEcranAncre<TFicheDonnees> e;
    e.HoteFacultatif = true;
    e.SurCreer = [](TFicheDonnees&, QWidget*, int32_t) { EcransActifs.Donnees = true; };
    e.SurAfficher = PoserPageDonnees;
    e.SurRetirer = [](TFicheDonnees& f) {
        FermerEcrans();
        f.OngletDonnees->hide();
        f.hide();
        f.setParent(nullptr);
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](TFicheDonnees&) { EcransActifs.Donnees = false; };
    return e;
}();

} // namespace

void OuvrirOngletDonnees(QWidget* hote, int32_t page) {
    // déjà ouvert : l'onglet passe à la page demandée
    if (!ecranFicheDonnees.Afficher(hote, page))
        if (TFicheDonnees* f = ecranFicheDonnees.FicheAffichee()) PoserPageDonnees(*f, hote, page);
}

void FermerOngletDonnees() { ecranFicheDonnees.Retirer(); }

void ActualiserOngletDonnees(int32_t a, int32_t b, int32_t c) {
    if (!ecranFicheDonnees.Affichee()) return;
    ActualiserDonneeProfesseur(a, b, c);
    // les responsables d'abord, les cours avant les personnels
    ecrans.ActualiserToutes(a, {VueDePageDonnees(kPageResponsables), VueDePageDonnees(kPageMatieres),
                                VueDePageDonnees(kPageClasses), VueDePageDonnees(kPageGroupes), VueDePageDonnees(kPageEleves),
                                VueDePageDonnees(kPageMaitresDeStage), VueDePageDonnees(kPageCours),
                                VueDePageDonnees(kPagePersonnels), VueDePageDonnees(kPageInspecteurs)});
}

void DisposerOngletDonnees() {
    if (!ecranFicheDonnees.Affichee()) return;
    // la liste de la vue de ressources de la page d'abord : l'écran de données de la page (celui
    // des matières) ne la dispose pas toujours lui-même
    if (VueRessourceCourante != 0)
        if (const auto& disposer = RegistreCoquille().VueRessource(VueRessourceCourante).Redimensionner) disposer();
    DisposerDonneeProfesseur();
    ecrans.RedimensionnerToutes();
}

TFicheDonnees* FicheDonnees() { return ecranFicheDonnees.FicheAffichee(); }

int PageDonneesCourante() {
    TFicheDonnees* f = ecranFicheDonnees.FicheAffichee();
    return f ? f->OngletDonnees->currentIndex() : -1;
}

void InscrireOngletDonnees() {
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t page) { OuvrirOngletDonnees(hote, page); };
    v.Desactiver = [] { FermerOngletDonnees(); };
    v.Actualiser = [](int32_t a) { ActualiserOngletDonnees(a, 0, 0); };
    v.Redimensionner = [] { DisposerOngletDonnees(); };
    RegistreCoquille().AjouterVueOnglet(kOngletDonnees, kCouleurOngletDonnees, v);
    PersonnesDonnees.ActualiserOngletDonnees = [] { ActualiserOngletDonnees(0, 0, 0); };
    RegistreCoquille().AjouterInitialisationVues(RemplirPagesDonneeProfesseur);
    // les écrans de données déjà bâtis ici : matières et classes
    TVueCoquille matieres;
    matieres.Activer = [](QWidget* h, int32_t a) { OuvrirDonneeMatiere(h, a); };
    matieres.Desactiver = FermerDonneeMatiere;
    matieres.Actualiser = [](int32_t) { RafraichirDonneeMatiere(); };
    matieres.Redimensionner = DisposerDonneeMatiere;
    InscrireEcranDonnees(kPageMatieres, matieres);
    TVueCoquille classes;
    classes.Activer = [](QWidget* h, int32_t a) { OuvrirDonneeClasse(h, a); };
    classes.Desactiver = FermerDonneeClasse;
    classes.Actualiser = [](int32_t a) { RafraichirDonneeClasse(a); };
    classes.Redimensionner = DisposerDonneeClasse;
    InscrireEcranDonnees(kPageClasses, classes);
}

void FinaliserOngletDonnees() {
    ecranFicheDonnees.Finaliser();
    DesinscrireEcransDonnees();
}

} // namespace tvl
