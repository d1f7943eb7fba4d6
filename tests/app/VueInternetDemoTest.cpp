// The web publication tab of the real program on the demonstration base: which pages each user
// sees by the rights the administration screens gave him (an administrator, an office user with the
// news right alone, one with the agenda right alone, one without any web right, a teacher by his
// profile), the page searched from a hidden one, the page and the space kept across a departure,
// and the composition host's two buttons clicked with the mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "OngletsEssai.h"
#include "ProfesseursEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/TvlCategories.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "web/FichePublicationInternet.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace vue_internet_demo {

constexpr ::essai::CompteEssai kAdministrateurNet{"AN", "TOILE"};
constexpr ::essai::CompteEssai kLecteurActualites{"LA", "ACTUS"};
constexpr ::essai::CompteEssai kGestionAgenda{"GA", "AGENDA"};
constexpr ::essai::CompteEssai kSansInternet{"SI", "HORS"};
constexpr ::essai::CompteEssai kGestionMenusNet{"GM", "MENUS"};
// The teachers' profiles rows of the news consulted and entered, the agenda and the menus.
constexpr int kGenreProfConsulterActualites = 3;

using essai_comptes::DroitDecoche;
const DroitDecoche kDecocheAccesActualites{"GBInternet", "SBAccesActualites", Droit::SBAccesActualites};
const DroitDecoche kDecocheSaisieActualites{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
const DroitDecoche kDecocheAgenda{"GBInternet", "SBSaisieAgenda", Droit::SBSaisieAgenda};
const DroitDecoche kDecocheMenus{"GBInternet", "SBSaisieMenus", Droit::SBSaisieMenus};

// The space the composition page opens on is kept for the whole run: the next test finds the
// program's own.
struct GardeEspaceComposition {
    int espace = EspaceCompositionRetenu();
    ~GardeEspaceComposition() {
        MasquerCompositionEspaceInternet();
        ChoisirEspaceComposition(espace);
    }
};

// A page's screen put in for a test, and the page left as the program registered it afterwards.
struct GardePageNet {
    int page;
    int activations = 0, desactivations = 0;
    TVueCoquille programme;
    explicit GardePageNet(int p) : page(p), programme(VuePageNet(p)) {
        TVueCoquille v;
        v.Activer = [this](QWidget*, int32_t) { ++activations; };
        v.Desactiver = [this] { ++desactivations; };
        EXPECT_TRUE(InscrirePageNet(page, std::move(v)));
    }
    ~GardePageNet() { InscrirePageNet(page, programme); }
    GardePageNet(const GardePageNet&) = delete;
    GardePageNet& operator=(const GardePageNet&) = delete;
};

class VueInternetDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};
    GardeEspaceComposition espace_;

    // Those users typed on the users screen; the first logged in through the login window.
    void OuvrirComptes(const std::vector<essai_comptes::CompteALEcran>& comptes) {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, comptes));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(comptes.front().Compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // "Actualités|Composition du site": the captions of the pages shown, in order, as UTF-8.
    static std::string PagesVuesNet() { return ::essai::OngletsVus(OngletsNet()); }
    static void CliquerPageNet(int page) {
        QTabWidget* o = OngletsNet();
        ASSERT_NE(o, nullptr);
        ASSERT_TRUE(o->isTabVisible(page)) << page;
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(page).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageNetAffichee(), page + 1);
    }
    static void Cliquer(TVyxSpeedButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // The left titles of the composition screens shown in the host, one per screen docked.
    static std::vector<std::string> CompositionsAncrees(TFicheAffichageCompositionEspaceInternet* c) {
        std::vector<std::string> titres;
        for (TVyxPanel* p : c->PanelAffichageCompositionEspaceInternetPrincipal->findChildren<TVyxPanel*>("PanelGaucheTitre"))
            if (p->isVisible()) titres.push_back(p->Caption());
        return titres;
    }
    static std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }
    static std::string PagesAttendues(std::initializer_list<const char*> cles) {
        std::string s;
        for (const char* c : cles) s += (s.empty() ? "" : "|") + Utf8(TraduireCle(c));
        return s;
    }
};

TEST_F(VueInternetDemo, AdministrateurActualitesEtCompositionDesDeuxEspaces) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurNet, "Administrateur du site"}}));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateur());
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(RegistreCoquille().CouleurOnglet(kOngletInternet), 0x000000FFu) << "pure red";
    EXPECT_EQ(PagesVuesNet(), PagesAttendues({"EcnNetActualites", "EcnNetAgenda", "EcnNetMenus", "EcnNetCompositionSite"}))
        << "the pages kept for their place never show";
    EXPECT_EQ(PageNetAffichee(), kPageNetActualites + 1);
    EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    // the news page holds the categories list until the news screen comes
    EXPECT_NE(HotePageNet(kPageNetActualites)->findChild<QWidget*>("ListeCategories"), nullptr);
    test::SauverImage(f, "vue-net-actualites-administrateur");

    // the composition page opens on the establishment's spaces
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetCompositionSiteProfesseur));
    EXPECT_EQ(PagesOnglets[kOngletInternet], kPageNetCompositionSiteProfesseur);
    TFicheAffichageCompositionEspaceInternet* c = FicheAffichageCompositionEspaceInternet();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(EspaceCompositionAffiche(), kEspaceCompositionEtablissement);
    EXPECT_TRUE(c->BtnAffParent->Down());
    EXPECT_FALSE(c->BtnAffProfesseur->Down());
    EXPECT_EQ(c->PanelBoutonsCompositionEspaceInternet->Caption(), TraduireCle("EcnNetCompositionEspacesEtablissement"));
    EXPECT_EQ(c->BtnAffParent->Hint(), TraduireCle("EcnNetCompositionEspacesEtablissement"));
    EXPECT_EQ(c->BtnAffProfesseur->Hint(), TraduireCle("EcnNetCompositionEspaceProfesseurs"));
    EXPECT_FALSE(c->BtnAffParent->Glyph().isNull());
    // the two buttons at the right end of their grey panel
    const int largeur = c->PanelGrisBouton->Width(), w = c->BtnAffProfesseur->Width();
    EXPECT_EQ(c->BtnAffProfesseur->Left(), largeur - (w + 4) - 4);
    EXPECT_EQ(c->BtnAffParent->Left(), largeur - 2 * (w + 4) - 4);
    EXPECT_EQ(c->PanelGrisBouton->Left() + largeur, c->PanelBoutonsCompositionEspaceInternet->Width());
    EXPECT_TRUE(c->PanelAffichageCompositionEspaceInternet->isVisible());
    EXPECT_GT(c->PanelAffichageCompositionEspaceInternetPrincipal->height(), 300) << "the composition takes the page under the bar";
    EXPECT_EQ(CompositionsAncrees(c), std::vector<std::string>{" " + TraduireCle("EcnAffInternetCompositionSitePublicationGaucheTitre")});
    test::SauverImage(f, "vue-net-composition-etablissement-administrateur");

    // the teachers' button clicked twice: down both times, the teachers' space docked
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffProfesseur));
    c = FicheAffichageCompositionEspaceInternet();
    ASSERT_NE(c, nullptr);
    // a docking again would free the grid the first click docked
    const QPointer<TVyxStringList> grille = c->PanelAffichageCompositionEspaceInternetPrincipal->findChild<TVyxStringList*>("ListeOngletSite");
    ASSERT_FALSE(grille.isNull());
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffProfesseur));
    c = FicheAffichageCompositionEspaceInternet();
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(grille.isNull()) << "the second click docks nothing again";
    EXPECT_TRUE(grille && grille->isVisible());
    EXPECT_TRUE(c->BtnAffProfesseur->Down()) << "a second click does not raise it";
    EXPECT_FALSE(c->BtnAffParent->Down());
    EXPECT_EQ(EspaceCompositionAffiche(), kEspaceCompositionProfesseurs);
    EXPECT_EQ(EspaceCompositionRetenu(), kEspaceCompositionProfesseurs);
    EXPECT_EQ(c->PanelBoutonsCompositionEspaceInternet->Caption(), TraduireCle("EcnNetCompositionEspaceProfesseurs"));
    EXPECT_EQ(CompositionsAncrees(c), std::vector<std::string>{" " + TraduireCle("EcnAffInternetCompositionSiteProfesseurPublicationGaucheTitre")})
        << "the teachers' composition alone, docked once";
    test::SauverImage(f, "vue-net-composition-professeurs-administrateur");

    // the news page: the host goes, the main window remembers the news page
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetActualites));
    EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    EXPECT_EQ(EspaceCompositionAffiche(), 0);
    EXPECT_EQ(PagesOnglets[kOngletInternet], kPageNetActualites);

    // back on the composition, away to another tab and back: the page and the space chosen last
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetCompositionSiteProfesseur));
    EXPECT_EQ(EspaceCompositionAffiche(), kEspaceCompositionProfesseurs);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    EXPECT_EQ(PageNetAffichee(), 0);
    EXPECT_EQ(OngletsNet(), nullptr);
    EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(PageNetAffichee(), kPageNetCompositionSiteProfesseur + 1);
    c = FicheAffichageCompositionEspaceInternet();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(EspaceCompositionAffiche(), kEspaceCompositionProfesseurs);
    EXPECT_TRUE(c->BtnAffProfesseur->Down());
    EXPECT_FALSE(c->BtnAffParent->Down());
    EXPECT_GT(c->PanelAffichageCompositionEspaceInternetPrincipal->height(), 300) << "laid out in the page's size";
    test::SauverImage(f, "vue-net-composition-retour-administrateur");

    // and the establishment's button takes it back
    ASSERT_NO_FATAL_FAILURE(Cliquer(c->BtnAffParent));
    EXPECT_EQ(EspaceCompositionAffiche(), kEspaceCompositionEtablissement);
    EXPECT_TRUE(c->BtnAffParent->Down());
    EXPECT_FALSE(c->BtnAffProfesseur->Down());
}

// Opened on a page the user may not see, the view searches forward and round after the last page.
TEST_F(VueInternetDemo, PageCacheeDonneLaSuivanteVisible) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurNet, "Administrateur du site"}}));
    struct Cas {
        int demandee;
        int montree;
    };
    for (const Cas& k : {Cas{kPageNetAgenda, kPageNetAgenda}, Cas{kPageNetPublication, kPageNetCompositionSiteProfesseur},
                         Cas{kPageNetActualites, kPageNetActualites}, Cas{-1, kPageNetActualites}, Cas{kNombrePagesNet, kPageNetActualites}}) {
        SCOPED_TRACE(k.demandee);
        SelectionnerOnglet(kOngletInternet, k.demandee, true);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(PageNetAffichee(), k.montree + 1);
        EXPECT_EQ(PagesOnglets[kOngletInternet], k.montree) << "the page shown is the one remembered";
        EXPECT_EQ(FicheAffichageCompositionEspaceInternet() != nullptr, k.montree == kPageNetCompositionSiteProfesseur);
    }
}

// A menus screen registered: the administrator sees its page; going to the news page closes it and
// shows the categories' page, which the main window remembers.
TEST_F(VueInternetDemo, PageMenusInscriteFermeeAuPassageAuxActualites) {
    GardePageNet menus(kPageNetMenus);
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurNet, "Administrateur du site"}}));
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(PagesVuesNet(), PagesAttendues({"EcnNetActualites", "EcnNetAgenda", "EcnNetMenus", "EcnNetCompositionSite"}));
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetMenus));
    EXPECT_EQ(menus.activations, 1);
    const int avant = menus.desactivations;
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetActualites));
    EXPECT_GT(menus.desactivations, avant) << "the menus screen is hidden";
    EXPECT_EQ(menus.activations, 1);
    EXPECT_EQ(PagesOnglets[kOngletInternet], kPageNetActualites);
    ASSERT_TRUE(CliquerOnglet(kOngletDonnees));
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(PageNetAffichee(), kPageNetActualites + 1);
    EXPECT_EQ(menus.activations, 1);
}

// A click on another page while a category's name is typed in place only ends the entry: the name
// is taken, the page stays; the next click changes the page.
TEST_F(VueInternetDemo, ClicSurUnePagePendantUneSaisieNeFaitQueLaTerminer) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurNet, "Administrateur du site"}}));
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    ASSERT_EQ(PageNetAffichee(), kPageNetActualites + 1);
    TVyxStringList* liste = HotePageNet(kPageNetActualites)->findChild<TVyxStringList*>("ListeCategories");
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->isVisible());
    const std::vector<LigneCategorieActualites> avant = LignesCategories();
    ASSERT_FALSE(avant.empty());
    int colonneNom = -1;
    for (int c = 0; c < liste->ColCount() && colonneNom < 0; ++c)
        if (liste->LireNomColonneAffichee(c + 1) == "ColNom") colonneNom = c;
    ASSERT_GE(colonneNom, 0);
    vcl::TRect r;
    liste->RectangleCellule(colonneNom, liste->FixedRows(), r);
    const QPoint nom((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTabWidget* o = OngletsNet();
    const QPoint composition = o->tabBar()->tabRect(kPageNetCompositionSiteProfesseur).center();
    bool saisi = false;
    QTimer minuteur;
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        TChampsSaisieSimple* champ = ChampSaisieSimple.data();
        if (saisi || !champ || !champ->isVisible()) return;
        saisi = true;
        champ->selectAll();
        QTest::keyClicks(champ, "Voyages");
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, composition);
    });
    minuteur.start(5);
    QTest::mouseClick(liste->Client(), Qt::LeftButton, {}, nom);
    QTest::mouseDClick(liste->Client(), Qt::LeftButton, {}, nom);
    ASSERT_TRUE(QTest::qWaitFor([&] { return saisi && (!ChampSaisieSimple || !ChampSaisieSimple->isVisible()); }, 5000));
    minuteur.stop();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageNetAffichee(), kPageNetActualites + 1) << "the click only ended the entry";
    EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    const std::vector<LigneCategorieActualites> apres = LignesCategories();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres.front().Nom, "Voyages") << "the entry was validated";
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetCompositionSiteProfesseur));
    EXPECT_NE(FicheAffichageCompositionEspaceInternet(), nullptr);
}

// Everything assembled: in both compositions, each row that has settings, clicked on its label with
// the mouse, shows its settings page at the right under its title, with something in it.
TEST_F(VueInternetDemo, ChaqueLigneDeLaCompositionMontreSaPageDeReglages) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurNet, "Administrateur du site"}}));
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    ASSERT_NO_FATAL_FAILURE(CliquerPageNet(kPageNetCompositionSiteProfesseur));
    struct Espace {
        int Numero;
        CompositionWeb Composition;
        std::string Nom;
    };
    for (const Espace& e : {Espace{kEspaceCompositionEtablissement, DonnerCompositionEtablissement(), "etablissement"},
                            Espace{kEspaceCompositionProfesseurs, DonnerCompositionProfesseurs(), "professeurs"}}) {
        SCOPED_TRACE(e.Nom);
        TFicheAffichageCompositionEspaceInternet* c = FicheAffichageCompositionEspaceInternet();
        ASSERT_NE(c, nullptr);
        ASSERT_NO_FATAL_FAILURE(Cliquer(e.Numero == kEspaceCompositionProfesseurs ? c->BtnAffProfesseur : c->BtnAffParent));
        ASSERT_EQ(EspaceCompositionAffiche(), e.Numero);
        TVyxStringList* g = c->PanelAffichageCompositionEspaceInternetPrincipal->findChild<TVyxStringList*>("ListeOngletSite");
        ASSERT_NE(g, nullptr);
        int avecReglages = 0;
        std::string titrePrecedent;
        for (size_t i = 0; i < e.Composition.Lignes.size(); ++i) {
            const LigneCompositionWeb& l = e.Composition.Lignes[i];
            if (!l.AvecParametres) continue;
            SCOPED_TRACE(l.Onglet);
            ++avecReglages;
            const int ligne = int(i) + g->FixedRows();
            g->EcrirePremiereLigneVisible(std::max(g->FixedRows(), ligne - 3));
            QApplication::processEvents();
            vcl::TRect r;
            g->RectangleCellule(int(e.Composition.Colonnes.size()), ligne, r);
            QTest::mouseClick(g->Client(), Qt::LeftButton, {}, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            essai_coquille::TournerJusquAOisivete();
            const bool professeurs = e.Numero == kEspaceCompositionProfesseurs;
            TVyxPanel* page = professeurs ? (FichePublicationProfesseurInternet ? FichePublicationProfesseurInternet->PageActive() : nullptr)
                                          : (FichePublicationInternet ? FichePublicationInternet->PageActive() : nullptr);
            ASSERT_NE(page, nullptr) << "no settings page";
            EXPECT_TRUE(page->isVisible());
            const QList<QWidget*> contenu = page->findChildren<QWidget*>();
            EXPECT_TRUE(std::any_of(contenu.begin(), contenu.end(), [](QWidget* w) { return w->isVisible(); })) << "an empty page";
            TVyxPanel* titre = professeurs ? FichePublicationProfesseurInternet->PanelCacheOnglets : FichePublicationInternet->PanelCacheOnglets;
            EXPECT_NE(titre->Caption(), "");
            test::SauverImage(f, "vue-net-reglages-" + e.Nom + "-" + std::to_string(l.Onglet) + "-administrateur");
        }
        EXPECT_GT(avecReglages, 0);
    }
}

// Office users made on the users screen, each in his own group: what each sees of the tab.
struct CasBureauNet {
    const char* Nom;
    essai_comptes::CompteALEcran Compte;
    bool Onglet;
    // the one page the tab shows him
    const char* Page = "EcnNetActualites";
    int PageVue = kPageNetActualites;
};
void PrintTo(const CasBureauNet& k, std::ostream* os) { *os << k.Nom; }

const CasBureauNet kCasBureauNet[] = {
    {"actualites", {kLecteurActualites, "Lecteur des actualites", "Actualites seules", {kDecocheSaisieActualites, kDecocheAgenda, kDecocheMenus},
                    {Droit::SBAccesActualites}}, true},
    {"saisie_actualites", {kLecteurActualites, "Redacteur des actualites", "Redaction", {kDecocheAgenda, kDecocheMenus},
                           {Droit::SBAccesActualites, Droit::SBSaisieActualites}}, true},
    {"agenda", {kGestionAgenda, "Gestion de l'agenda", "Agenda seul", {kDecocheAccesActualites, kDecocheMenus}, {Droit::SBSaisieAgenda}}, true,
     "EcnNetAgenda", kPageNetAgenda},
    {"menus", {kGestionMenusNet, "Gestion des menus", "Menus seuls", {kDecocheAccesActualites, kDecocheSaisieActualites, kDecocheAgenda},
               {Droit::SBSaisieMenus}}, true, "EcnNetMenus", kPageNetMenus},
    {"aucun", {kSansInternet, "Sans internet", "Hors internet", {kDecocheAccesActualites, kDecocheAgenda, kDecocheMenus}, {}}, false},
};

class VueInternetBureauDemo : public VueInternetDemo, public ::testing::WithParamInterface<CasBureauNet> {};

TEST_P(VueInternetBureauDemo, OngletEtPagesSelonSesDroits) {
    const CasBureauNet& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({k.Compte}));
    EXPECT_FALSE(AdministrationEcrans.EstAdministrateur());
    EXPECT_EQ(RegistreCoquille().OngletAutorise(kOngletInternet), k.Onglet);
    EXPECT_EQ(CliquerOnglet(kOngletInternet), k.Onglet);
    const std::string nom = std::string("vue-net-bureau-") + k.Nom;
    if (k.Onglet) {
        EXPECT_EQ(PagesVuesNet(), PagesAttendues({k.Page}));
        EXPECT_FALSE(PageNetVisible(kPageNetCompositionSiteProfesseur));
        EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
        test::SauverImage(f, nom);
        // asked for the composition page, the view goes round to his page
        SelectionnerOnglet(kOngletInternet, kPageNetCompositionSiteProfesseur, true);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_EQ(PageNetAffichee(), k.PageVue + 1);
        EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    } else {
        EXPECT_EQ(OngletsNet(), nullptr);
        // asked anyway, the shell refuses a closed tab
        SelectionnerOnglet(kOngletInternet, 0, true);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_NE(OngletCourant, kOngletInternet);
        EXPECT_EQ(OngletsNet(), nullptr);
        test::SauverImage(f, nom + "-sans-onglet");
    }
}

INSTANTIATE_TEST_SUITE_P(Droits, VueInternetBureauDemo, ::testing::ValuesIn(kCasBureauNet),
                         [](const ::testing::TestParamInfo<CasBureauNet>& i) { return std::string(i.param.Nom); });

// The agenda right alone opens the tab once an agenda screen fills its page.
TEST_F(VueInternetDemo, AgendaInscritOuvreLOngletAuDroitAgenda) {
    GardePageNet agenda(kPageNetAgenda);
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes(
        {{kGestionAgenda, "Gestion de l'agenda", "Agenda seul", {kDecocheAccesActualites, kDecocheMenus}, {Droit::SBSaisieAgenda}}}));
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(PagesVuesNet(), PagesAttendues({"EcnNetAgenda"}));
    EXPECT_EQ(PageNetAffichee(), kPageNetAgenda + 1) << "from the news page, hidden, on to the agenda";
    EXPECT_EQ(agenda.activations, 1);
}

// The agenda and menus screens registered, a user with the news right alone sees neither page;
// asked for the agenda, the view goes on past the menus and the composition, round to the news.
TEST_F(VueInternetDemo, AgendaEtMenusInscritsCachesSansLeursDroits) {
    GardePageNet agenda(kPageNetAgenda), menus(kPageNetMenus);
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({kCasBureauNet[0].Compte}));
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieAgenda());
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieMenus());
    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(PagesVuesNet(), PagesAttendues({"EcnNetActualites"}));
    EXPECT_FALSE(PageNetVisible(kPageNetAgenda));
    EXPECT_FALSE(PageNetVisible(kPageNetMenus));
    SelectionnerOnglet(kOngletInternet, kPageNetAgenda, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(PageNetAffichee(), kPageNetActualites + 1);
    EXPECT_EQ(PagesOnglets[kOngletInternet], kPageNetActualites);
    EXPECT_EQ(agenda.activations, 0);
    EXPECT_EQ(menus.activations, 0);
}

// A teacher whose profile, made on the profiles screen by the supervisor, lets him consult the news.
class VueInternetEnseignantDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<bool> choixEnseignant_{ChoixEntreeEnseignant}, motDePasseALOuverture_{MotDePasseALOuverture};
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    GardeEspaceComposition espace_;
    ::essai::ConnexionNotes connexion;
};

TEST_F(VueInternetEnseignantDemo, ProfilDonnantLesActualites) {
    ASSERT_TRUE(connexion.Connecter(::essai::kSuperviseur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1300, 860));
    const uint32_t professeur = 2;
    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t profil = ::essai::CreerProfilALEcran("Lecture des actualités");
    ASSERT_NE(profil, 0u) << essai_coquille::MessagesVus(messages);
    ASSERT_TRUE(::essai::GarderSeulsDroitsALEcran({kGenreProfConsulterActualites}));
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageListeProfesseurs)) << "the list's button";
    ASSERT_TRUE(::essai::ChoisirProfilDansLaListe(professeur, profil));
    ASSERT_NO_FATAL_FAILURE(RouvrirEnEnseignant(connexion, professeur, true));
    ASSERT_TRUE(ModeEnseignant());
    ASSERT_TRUE(AdministrationEcrans.AutoriseAccesActualites());
    ASSERT_FALSE(AdministrationEcrans.AutoriseSaisieActualites());
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());

    ASSERT_TRUE(CliquerOnglet(kOngletInternet));
    EXPECT_EQ(VueInternetDemo::PagesVuesNet(), VueInternetDemo::PagesAttendues({"EcnNetActualites"}));
    EXPECT_EQ(PageNetAffichee(), kPageNetActualites + 1);
    EXPECT_EQ(FicheAffichageCompositionEspaceInternet(), nullptr);
    test::SauverImage(f, "vue-net-actualites-enseignant");
}

} // namespace vue_internet_demo
} // namespace
} // namespace tvl::essai_demo
