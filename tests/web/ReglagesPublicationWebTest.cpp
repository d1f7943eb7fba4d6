// The settings windows of the web spaces docked in a host as the composition screen docks them, and
// their check-box pages driven with the mouse and the keyboard, on a base made on disk by the
// secretary "SW" made on the users screen (a modification group of his own): the page and title of every tab, the releases of the option
// pages (twice the same tab, a tab without a page, the window hidden), the 60/40 split of the
// guidance page, the rules between the boxes, the notebook's size list, the client download's
// fields stored on leaving and on release and refused when the outside server could not use them,
// and the options read back from the base saved and reopened.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "app/ComptesALEcran.h"
#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/FichePublicationInternet.h"
#include "web/InternetBulletins.h"
#include "web/InternetStyleCaractere.h"
#include "web/PagesCochesInternet.h"

using namespace tvl;

namespace {

// One constant serves both to create the account on the users screen and to connect with it, so
// the two steps in SetUp cannot drift apart.
constexpr ::essai::CompteEssai kSecretaireReglages{"SW", "ECOLE"};

// gtest builds a new fixture for each test, so each one starts from its own host, message list and
// base. The members are destroyed in reverse order of declaration, after TearDown has run. The two
// guards come first and therefore go last, once the connection and the profiles folder are gone.
class ReglagesPublicationWeb : public ::essai::BaseSurDisque {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> gardeMessages_{ProcAfficherMessage};
    // the program's rights: this test program stops below the administration
    ::essai::DroitsDuProgramme droits_;
    // Holds the profiles file that the connection opens. It is declared before connexion so that
    // it outlives it: QTemporaryDir deletes its folder when destroyed, and the connection should
    // be gone by then.
    QTemporaryDir dossierProfils_;
    // Left empty until SetUp has made the profiles file, because the connection is constructed on
    // an existing file.
    std::optional<::essai::ConnexionEssai> connexion;
    // Texts of the messages shown since the test began or since the last clear(). The tests read
    // its size to tell a refusal (one message) from an accepted entry (none).
    std::vector<std::string> messages;
    // The panel in which both settings windows dock. TearDown resets it explicitly, after the
    // windows have been taken out of it and before the base class cleans up.
    std::unique_ptr<TVyxPanel> hote;

    // The steps depend on each other: the base, then the account, then the connection, then the
    // rights and option nodes, then the host. Each is a fatal check. When one fails, gtest skips
    // the test body but still calls TearDown, which therefore has to cope with a host that was
    // never created.
    void SetUp() override {
        PreparerCoquille();
        // Records the text and answers OK at once, so no message window waits for a click and
        // blocks the run. The lambda holds this, so it must not stay installed once the fixture is
        // gone; gardeMessages_ was built on the hook before this replacement.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // Set before the save below, which is given no path of its own. Rouvrir opens this same
        // file name, so the two must stay equal.
        choix = Chemin("Reglages.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(true, true));
        // the secretary made on the users screen, in a modification group of his own
        const std::string profils = dossierProfils_.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kSecretaireReglages, "Secretaire des reglages", "Secretariat web"}}));
        connexion.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion->Connecter(kSecretaireReglages));
        ASSERT_TRUE(AdministrationEcrans.AccesModification());
        // A node number of 0 means that the tree has no such entry. Checking one settings tab and
        // the client download node here makes a base without options fail at once, instead of as a
        // series of wrong values in the tests that read them.
        ASSERT_NE(OngletCatalogue(19), 0u) << "the new base holds the options tree";
        ASSERT_NE(NoeudTelechargerTavelinClient(), 0u);
        hote = std::make_unique<TVyxPanel>();
        hote->setObjectName("HoteReglagesPublication");
        hote->SetBounds(0, 0, 520, 440);
        hote->show();
        // the fields are left with Tab: the host must hold the focus
        hote->activateWindow();
        // Activation is granted by the window system some time after the request, so the test
        // waits for it. Without an active window the fields would not gain and lose focus, and
        // leaving one with Tab would store nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(hote.get()));
    }
    // Hiding comes first because it can still write: the client download page stores a field being
    // typed when it is released. The forms waiting for release are then freed, next the host, and
    // the base class's teardown comes last, while nothing on screen refers to the base any more.
    void TearDown() override {
        MasquerPublicationInternet();
        MasquerPublicationProfesseurInternet();
        FinaliserFichesPublicationInternet();
        FinaliserPagesCochesInternet();
        LibererFichesOuvertes();
        hote.reset();
        BaseSurDisque::TearDown();
    }
    // The overload with a parameter reads any title bar and serves the teachers' window. The one
    // without reads the establishment's window, which must exist at that moment.
    static std::string Titre(TVyxPanel* barre) { return barre->Caption(); }
    static std::string Titre() { return FichePublicationInternet->PanelCacheOnglets->Caption(); }
    static std::string NomPage() { return FichePublicationInternet->PageActive()->objectName().toStdString(); }
    // The panel of that name in the establishment's window, wherever its content is docked.
    static TVyxPanel* Panel(const char* nom) {
        // findChild searches the whole depth below PanelPrincipal, so the panel is found whichever
        // page holds it. The check is an EXPECT because gtest's ASSERT macros only compile in
        // functions returning void; a missing panel is therefore reported and still returned as
        // null.
        TVyxPanel* p = FichePublicationInternet->PanelPrincipal->findChild<TVyxPanel*>(nom);
        EXPECT_NE(p, nullptr) << nom;
        return p;
    }
    // The content panels docked directly in that panel.
    static int PagesDockees(QWidget* panel) {
        // Each option page brings a content panel called PanelPrincipal, and docking makes it a
        // child of the receiving panel. Looking at direct children only keeps deeper panels of the
        // same name out of the count: 1 with a page docked, 0 once it is released.
        return int(panel->findChildren<TVyxPanel*>("PanelPrincipal", Qt::FindDirectChildrenOnly).size());
    }
    // Clicks 8 pixels from the left edge at half height, where the box itself stands; for a
    // control 20 pixels high that is the point (8, 10). The centre of a wide control could fall
    // beyond its caption.
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }
    // A failed ASSERT here only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop as well. Option nodes are looked up again after the call, since the tree has been
    // loaded anew from the file.
    void Rouvrir() {
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Reglages.TVL"), false));
    }
    // Saves a picture for a person to look at and checks nothing. The short wait lets pending
    // layout and paint events run, so that the grab shows the state just reached.
    void Image(const char* nom) {
        QTest::qWait(10);
        hote->grab().save(::essai::DossierArtefacts() + "/" + nom + ".png", "PNG");
    }
};

// ---- The windows -----------------------------------------------------------------------------------

TEST_F(ReglagesPublicationWeb, ChaqueOngletMontreSaPageEtSonTitre) {
    AfficherPublicationInternet(hote.get());
    ASSERT_TRUE(PublicationInternetAffichee && FichePublicationInternet);
    EXPECT_EQ(FichePublicationInternet->PanelPrincipal->parentWidget(), hote.get());
    // created on tab 0, its panel texts set once
    EXPECT_EQ(NomPage(), "PageGeneral");
    // Title bars carry one space before the translated text. The expected text goes through the
    // same translation key, so the check does not depend on the wording.
    EXPECT_EQ(Titre(), " " + TraduireCle("EcnPublicationInternetParametresGeneraux"));
    EXPECT_EQ(Panel("PanelGeneral")->Caption(), TraduireCle("EcnPublicationInternetAccueil"));
    EXPECT_EQ(Panel("PanelVieScolaire")->Caption(), TraduireCle("EcnPublicationInternetAucuneOption"));
    EXPECT_EQ(Panel("PanelEmploiDuTemps")->Caption(), "");
    Image("reglages-etablissement-accueil-SW-modification");
    // Each row gives a tab, the page it must show, the panel on that page and the key of its
    // title. heberge is a function rather than a pointer because the option pages' globals only
    // point to a form once their tab is selected; reading them while the table is built would
    // freeze the earlier value. A null heberge means that nothing may be docked in the panel.
    const struct {
        int onglet;
        const char* page;
        const char* panel;
        const char* titre;
        // the option page docked in the panel, if any of this worktree's
        std::function<QWidget*()> heberge;
    } cas[] = {
        {0, "PageGeneral", "PanelGeneral", "EcnPublicationInternetParametresGeneraux", nullptr},
        {2, "PageInformations", "PanelInformations", "EcnPublicationInternetVieEtablissement", nullptr},
        {3, "PageNotes", "PanelNotes", "EcnPublicationInternetNotes", nullptr},
        {5, "PageVieScolaire", "PanelVieScolaire", "EcnPublicationInternetVieScolaire", nullptr},
        {6, "PageAccesPersonnel", "PanelAccesPersonnel", "EcnPublicationInternetAccesPersonnel", nullptr},
        {8, "PageActualites", "PanelActualites", "EcnPublicationInternetActualites", [] { return FicheInternetStyleCaractere; }},
        {9, "PageAgenda", "PanelAgenda", "EcnPublicationInternetAgenda", nullptr},
        {10, "PageMenus", "PanelMenus", "EcnPublicationInternetMenus", nullptr},
        {11, "PageVacances", "PanelVacances", "EcnPublicationInternetVacances", nullptr},
        {12, "PageReleveDeNotes", "PanelReleveDeNotes", "EcnPublicationInternetReleveDeNotes", nullptr},
        {13, "PageBulletins", "PanelBulletins", "EcnPublicationInternetBulletins", [] { return FicheInternetBulletins; }},
        {14, "PageOrientations", "PanelOrientationsPublication", "EcnPublicationInternetOrientations", nullptr},
        {15, "PageSaisieOrientations", "PanelSaisieOrientations", "EcnPublicationInternetSaisieOrientations",
         [] { return FicheInternetSaisieOrientations; }},
        {16, "PageEmploiDutemps", "PanelEmploiDuTemps", "EcnPublicationInternetEmploiDuTemps", [] { return FicheInternetEmploiDuTemps; }},
        {17, "PageCahierDeTexte", "PanelCahierDeTextes", "EcnPublicationInternetCahierDeTexte", [] { return FicheInternetCahierDeTextes; }},
        {18, "PageRemplacements", "PanelRemplacements", "EcnPublicationInternetRemplacements", [] { return FicheInternetRemplacements; }},
        {19, "PageAbsenceEtRetard", "PanelAbsenceEtRetard", "EcnPublicationInternetAbsences",
         [] { return FicheInternetAbsencesEtRetards; }},
        {20, "PageSuiviAdministratif", "PanelSuiviAdministratif", "EcnPublicationInternetSuivi", nullptr},
        {21, "PageCompte", "PanelCompte", "EcnPublicationInternetVotreCompte", nullptr},
        {22, "PageCompteEleve", "PanelCompteEleve", "EcnPublicationInternetCompteEleve", nullptr},
        {34, "PageFicheBrevet", "PanelFicheBrevet", "EcnPublicationInternetFicheBrevet", nullptr},
        {35, "PageCompteGadget", "PanelCompteGadget", "EcnPublicationInternetGadget", [] { return FicheInternetGadgets; }},
    };
    // The rows run on one window, so each selection must also undo the previous one. SCOPED_TRACE
    // adds the tab number to every failure message of the row.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.onglet);
        OngletSelectionnePublicationInternet(c.onglet);
        EXPECT_EQ(NomPage(), c.page);
        EXPECT_TRUE(FichePublicationInternet->PageActive()->isVisible());
        EXPECT_EQ(Titre(), " " + TraduireCle(c.titre));
        TVyxPanel* panel = Panel(c.panel);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->parentWidget(), FichePublicationInternet->PageActive());
        if (c.heberge) {
            ASSERT_NE(c.heberge(), nullptr);
            EXPECT_EQ(PagesDockees(panel), 1);
            EXPECT_TRUE(panel->findChild<TVyxPanel*>("PanelPrincipal")->isVisible());
        } else {
            EXPECT_EQ(PagesDockees(panel), 0);
        }
        // one page shown at a time
        int visibles = 0;
        // Qt's isVisible() is true only if every ancestor is shown too, so this count relies on
        // the host having been shown in SetUp. A page left visible by the previous row would make
        // it 2.
        for (TVyxPanel* p : FichePublicationInternet->Pages) visibles += p->isVisible() ? 1 : 0;
        EXPECT_EQ(visibles, 1);
    }
    // Selected again because the loop ended on tab 35. The panel's message has its own key,
    // distinct from the title checked in the table.
    OngletSelectionnePublicationInternet(34);
    EXPECT_EQ(Panel("PanelFicheBrevet")->Caption(), TraduireCle("EcnPublicationInternetFicheBrevet_Message"));
    Image("reglages-etablissement-fiche-brevet-SW-modification");
}

// Selecting the current tab again must replace its option page, not dock a second one beside it.
// The test follows the first form up to its destruction and looks at what the global pointer holds
// at that very moment.
TEST_F(ReglagesPublicationWeb, LeMemeOngletDeuxFoisNeDonneQuUnePage) {
    AfficherPublicationInternet(hote.get());
    const struct {
        int onglet;
        const char* panel;
        const char* page;
        std::function<QWidget*()> fiche;
    } cas[] = {
        {8, "PanelActualites", "PageActualites", [] { return FicheInternetStyleCaractere; }},
        {16, "PanelEmploiDuTemps", "PageEmploiDutemps", [] { return FicheInternetEmploiDuTemps; }},
        {13, "PanelBulletins", "PageBulletins", [] { return FicheInternetBulletins; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.onglet);
        OngletSelectionnePublicationInternet(c.onglet);
        // QPointer turns null by itself when the form is destroyed, which is how the release is
        // observed below.
        QPointer<QWidget> premiere = c.fiche();
        ASSERT_TRUE(premiere);
        // Kept for comparison only and never dereferenced, as the form it designates is freed
        // during this pass.
        const void* ancienne = premiere.data();
        // Starts at true so that a form that is never destroyed fails the check as well. When the
        // signal fires, a null pointer or the old address gives false; any other address means
        // that the second form already existed, and gives true. The lambda refers to locals of
        // this pass, so the destruction has to happen within it.
        bool nouvelleDejaFaite = true;
        // at the first one's end, no other page of its kind is referenced yet
        QObject::connect(premiere.data(), &QObject::destroyed, [&] { nouvelleDejaFaite = c.fiche() && c.fiche() != ancienne; });
        OngletSelectionnePublicationInternet(c.onglet);
        EXPECT_TRUE(premiere.isNull()) << "the first page, waiting for its release, is freed when the second is shown";
        EXPECT_FALSE(nouvelleDejaFaite) << "freed before the second one was created";
        ASSERT_NE(c.fiche(), nullptr);
        EXPECT_EQ(PagesDockees(Panel(c.panel)), 1);
        EXPECT_EQ(NomPage(), c.page);
    }
}

// A number without a page leaves the current page and title alone, yet still releases the option
// page that was docked. So after 13 then 7, the bulletins page is still the active one, but its
// panel is empty.
TEST_F(ReglagesPublicationWeb, UnOngletSansPageGardePageEtTitreMaisLibere) {
    AfficherPublicationInternet(hote.get());
    const struct {
        int avant;
        int inconnu;
        const char* page;
        const char* titre;
    } cas[] = {
        {13, 7, "PageBulletins", "EcnPublicationInternetBulletins"},
        {19, 7, "PageAbsenceEtRetard", "EcnPublicationInternetAbsences"},
        {17, 1, "PageCahierDeTexte", "EcnPublicationInternetCahierDeTexte"},
        {18, 127, "PageRemplacements", "EcnPublicationInternetRemplacements"},
        {35, -1, "PageCompteGadget", "EcnPublicationInternetGadget"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        OngletSelectionnePublicationInternet(c.avant);
        OngletSelectionnePublicationInternet(c.inconnu);
        EXPECT_EQ(NomPage(), c.page);
        EXPECT_EQ(Titre(), " " + TraduireCle(c.titre));
        // Every panel is inspected, not just the one of the row, so a page moved elsewhere instead
        // of being released would be noticed. The docking must be undone before
        // LibererFichesOuvertes is called; the global pointers are checked after it.
        for (TVyxPanel* p : FichePublicationInternet->Panels) EXPECT_EQ(PagesDockees(p), 0) << p->objectName().toStdString();
        LibererFichesOuvertes();
        EXPECT_EQ(FicheInternetBulletins, nullptr);
        EXPECT_EQ(FicheInternetAbsencesEtRetards, nullptr);
        EXPECT_EQ(FicheInternetCahierDeTextes, nullptr);
        EXPECT_EQ(FicheInternetRemplacements, nullptr);
        EXPECT_EQ(FicheInternetGadgets, nullptr);
    }
}

TEST_F(ReglagesPublicationWeb, MasquerPendantUnOngletLibereSaPage) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(16);
    ASSERT_NE(FicheInternetEmploiDuTemps, nullptr);
    // The window outlives its hiding and is freed only by LibererFichesOuvertes. The QPointer
    // allows both states to be checked: still there with its content back inside, then gone.
    QPointer<TFichePublicationInternet> fenetre = FichePublicationInternet;
    MasquerPublicationInternet();
    EXPECT_FALSE(PublicationInternetAffichee);
    ASSERT_TRUE(fenetre);
    EXPECT_EQ(fenetre->PanelPrincipal->parentWidget(), fenetre.data()) << "the content goes back into its form";
    EXPECT_EQ(PagesDockees(fenetre->findChild<TVyxPanel*>("PanelEmploiDuTemps")), 0);
    MasquerPublicationInternet(); // not shown: nothing
    LibererFichesOuvertes();
    EXPECT_EQ(FicheInternetEmploiDuTemps, nullptr);
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_EQ(FichePublicationInternet, nullptr);
    // shown again: a new window on tab 0
    AfficherPublicationInternet(hote.get());
    ASSERT_NE(FichePublicationInternet, nullptr);
    EXPECT_EQ(NomPage(), "PageGeneral");
}

// The heights follow from integer division, so a row of pixels may be left over. With h = 97 the
// list gets 5820 / 100 = 58 and the texts 3880 / 100 = 38, 96 in all. The texts must end exactly
// at the bottom, so the spare pixel may not appear below them.
TEST_F(ReglagesPublicationWeb, LaSaisieDesOrientationsPartageLaPageA60Et40) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(15);
    TVyxPanel* page = FichePublicationInternet->PageActive();
    for (int hauteur : {440, 301, 97}) {
        SCOPED_TRACE(hauteur);
        hote->SetBounds(0, 0, 520, hauteur);
        // Lets the event loop deliver the resize before the page is measured. h is read from the
        // page and not from the host, because the page does not have to fill the host's height.
        QTest::qWait(1);
        const int h = page->Height();
        ASSERT_GT(h, 0);
        TVyxPanel* liste = Panel("PanelSaisieOrientations");
        TVyxPanel* textes = FichePublicationInternet->PanelTextesInformatifs;
        EXPECT_EQ(liste->Height(), h * 60 / 100);
        EXPECT_EQ(textes->Height(), h * 40 / 100);
        EXPECT_LT(liste->Top(), textes->Top()) << "the list above the texts";
        EXPECT_EQ(textes->Top() + textes->Height(), h) << "the texts at the bottom";
    }
}

TEST_F(ReglagesPublicationWeb, LaFenetreDesProfesseurs) {
    AfficherPublicationProfesseurInternet(hote.get());
    // The table below takes its pages from this pointer, so the window must stay shown for the
    // whole loop. After the hiding, only the flag is read.
    TFichePublicationProfesseurInternet* f = FichePublicationProfesseurInternet;
    ASSERT_TRUE(PublicationProfesseurInternetAffichee && f);
    EXPECT_EQ(f->PageActive(), f->PageGeneral);
    EXPECT_EQ(f->PanelGeneral->Caption(), TraduireCle("EcnPublicationInternetAccueil"));
    EXPECT_EQ(f->PanelVide->Caption(), TraduireCle("EcnPublicationInternetAucuneOption"));
    Image("reglages-professeurs-accueil-SW-modification");
    // The order of the rows matters. Tab 8 is expected to leave page and title as they were, so
    // its row repeats what tab 23 before it has set. A row inserted between them would change the
    // expected title.
    const struct {
        int onglet;
        TVyxPanel* page;
        const char* titre;
    } cas[] = {
        {0, f->PageGeneral, "EcnPublicationProfesseur_Onglet_General_Racine"},
        {4, f->PageVide, "EcnPublicationProfesseur_Onglet_General_Bulletins"},
        {33, f->PageGeneral, "EcnPublicationProfesseur_Onglet_Telecharger_Tavelin_Client"},
        {23, f->PageVide, "EcnPublicationProfesseur_Onglet_Saisie_Notes_Classe"},
        {8, f->PageVide, "EcnPublicationProfesseur_Onglet_Saisie_Notes_Classe"}, // not a teachers' tab: unchanged
        {32, f->PageVide, "EcnPublicationProfesseur_Onglet_General_Options_Generales"},
    };
    // Several tabs share the empty page, so it is photographed only the first time it appears.
    bool videVue = false;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.onglet);
        OngletSelectionnePublicationProfesseurInternet(c.onglet);
        EXPECT_EQ(f->PageActive(), c.page);
        EXPECT_EQ(Titre(f->PanelCacheOnglets), " " + TraduireCle(c.titre));
        // Tab 33 docks the client download page directly in the general page. The row for tab 23
        // follows it, so the expected 0 there also shows that leaving the tab releases that page.
        EXPECT_EQ(PagesDockees(f->PageGeneral), c.onglet == 33 ? 1 : 0);
        if (c.page == f->PageVide && !videVue) {
            videVue = true;
            Image("reglages-professeurs-sans-option-SW-modification");
        }
        if (c.onglet == 33) {
            ASSERT_NE(FicheInternetTelechargerTavelinClient, nullptr);
            EXPECT_TRUE(FicheInternetTelechargerTavelinClient->EditAdresseIP->isVisible()) << "over the welcome text";
        }
    }
    MasquerPublicationProfesseurInternet();
    EXPECT_FALSE(PublicationProfesseurInternetAffichee);
}

// ---- The check-box pages ---------------------------------------------------------------------------

TEST_F(ReglagesPublicationWeb, AbsencesSansAbsencesLesHeuresManqueesRestentMaisGrisees) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(19);
    TFicheInternetAbsencesEtRetards* p = FicheInternetAbsencesEtRetards;
    ASSERT_NE(p, nullptr);
    // The boxes of this page map to options by position: 0 is PublierAbsences, 1 PublierRetards, 2
    // PublierRepasNonPris and 4 PublierHeuresManquees. Changing their order breaks these tests
    // without any compile error.
    const uint32_t n = OngletCatalogue(19);
    // the program's mark, seen on its way
    bool marquee = false;
    ::essai::GardeCrochet<std::function<void()>> marque(FichierBaseDonnees.MarquerBaseModifiee);
    // The capture copies the hook's present value before the assignment replaces it, so the
    // program's own marking still runs after the flag is set. The lambda refers to the local
    // marquee and must not outlive it; the guard is declared after marquee and is therefore
    // destroyed first.
    FichierBaseDonnees.MarquerBaseModifiee = [&marquee, programme = FichierBaseDonnees.MarquerBaseModifiee] {
        marquee = true;
        if (programme) programme();
    };
    for (vcl::TCheckBox* c : p->Cases) EXPECT_TRUE(c->Checked()) << c->objectName().toStdString() << ": the defaults";
    EXPECT_TRUE(p->PanelPrincipal->Enabled());
    Cliquer(p->Cases[0]);
    EXPECT_FALSE(LireBooleenOption(n, "PublierAbsences", 0));
    // Box 4 depends on box 0: it is greyed while absences are not published, but keeps both its
    // tick and its stored value. Ticking box 0 again therefore brings back the earlier choice
    // without any new entry.
    EXPECT_FALSE(p->Cases[4]->Enabled());
    EXPECT_TRUE(p->Cases[4]->Checked());
    EXPECT_TRUE(LireBooleenOption(n, "PublierHeuresManquees", 0)) << "its value is kept";
    Image("reglages-absences-sans-absences-SW-modification");
    Cliquer(p->Cases[2]);
    EXPECT_FALSE(LireBooleenOption(n, "PublierRepasNonPris", 0));
    Cliquer(p->Cases[0]);
    EXPECT_TRUE(LireBooleenOption(n, "PublierAbsences", 0));
    EXPECT_TRUE(p->Cases[4]->Enabled());
    EXPECT_TRUE(marquee) << "every click marks the base modified";
}

TEST_F(ReglagesPublicationWeb, RemplacementsUnePresentationResteToujoursPubliee) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(18);
    TFicheInternetRemplacements* p = FicheInternetRemplacements;
    ASSERT_NE(p, nullptr);
    const uint32_t n = OngletCatalogue(18);
    // The boxes come in pairs, a presentation followed by its hours: the grid has rank 0 and the
    // table rank 1. That rank is the last argument of LireBooleenOption, not a default value: with
    // the table off, PublierAffichage reads false at 1 and true at 0.
    vcl::TCheckBox *grille = p->Cases[0], *heuresGrille = p->Cases[1], *tableau = p->Cases[2], *heuresTableau = p->Cases[3];
    Cliquer(tableau);
    EXPECT_FALSE(LireBooleenOption(n, "PublierAffichage", 1));
    EXPECT_FALSE(heuresTableau->Enabled());
    EXPECT_TRUE(heuresGrille->Enabled());
    // With the table already off, this click would leave no presentation published. The box
    // returns to ticked, the stored value stays true and the grid's hours remain available.
    Cliquer(grille);
    EXPECT_TRUE(grille->Checked()) << "the last presentation cannot be unpublished";
    EXPECT_TRUE(LireBooleenOption(n, "PublierAffichage", 0));
    EXPECT_TRUE(heuresGrille->Enabled());
    // Turns off the hours of rank 0 only. Those of rank 1 stay true although their box is greyed
    // at this point, because the table is unpublished.
    Cliquer(heuresGrille);
    EXPECT_FALSE(LireBooleenOption(n, "AfficherNonRemplace", 0));
    EXPECT_TRUE(LireBooleenOption(n, "AfficherNonRemplace", 1));
    // the table back, then the grid may go
    Cliquer(tableau);
    Cliquer(grille);
    EXPECT_FALSE(grille->Checked());
    EXPECT_FALSE(LireBooleenOption(n, "PublierAffichage", 0));
    EXPECT_TRUE(LireBooleenOption(n, "PublierAffichage", 1));
    EXPECT_FALSE(heuresGrille->Enabled());
    Image("reglages-remplacements-SW-modification");
}

TEST_F(ReglagesPublicationWeb, CahierDeTextesTailleDesDocuments) {
    const uint32_t n = OngletCatalogue(17);
    // 2000 matches none of the sizes offered, since the list stores 5000 for 5 Mo and 10000 for 10
    // Mo. The page must then show its first item without replacing the stored value; only a choice
    // by the user may do that.
    ASSERT_TRUE(EcrireEntierOption(2000, n, "TailleDocument", 0));
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(17);
    TFicheInternetCahierDeTextes* p = FicheInternetCahierDeTextes;
    ASSERT_NE(p, nullptr);
    QComboBox* tailles = p->ComboBoxTailleDocument;
    ASSERT_EQ(tailles->count(), 3);
    // The one-digit sizes are padded with a space to the width of \"10 Mo\". The space is part of
    // the item's text, so comparisons have to include it.
    EXPECT_EQ(tailles->itemText(0), " 1 Mo");
    EXPECT_EQ(tailles->itemText(1), " 5 Mo");
    EXPECT_EQ(tailles->itemText(2), "10 Mo");
    EXPECT_EQ(tailles->currentText(), " 1 Mo") << "a stored 2000 shows the first item";
    EXPECT_EQ(LireEntierOption(n, "TailleDocument", 0), 2000) << "showing writes nothing";
    EXPECT_TRUE(tailles->isEnabled());
    // The arrow keys only reach the list while it has the focus. Each Down moves one item and
    // stores it at once: from the first item to 5 Mo writes 5000, then 10 Mo writes 10000.
    tailles->setFocus();
    QTest::keyClick(tailles, Qt::Key_Down);
    EXPECT_EQ(tailles->currentText(), " 5 Mo");
    EXPECT_EQ(LireEntierOption(n, "TailleDocument", 0), 5000);
    QTest::keyClick(tailles, Qt::Key_Down);
    EXPECT_EQ(LireEntierOption(n, "TailleDocument", 0), 10000);
    Image("reglages-cahier-de-textes-SW-modification");
    // Without published documents their size has no use, so the list is disabled. The box for
    // links is independent and can still be clicked afterwards.
    Cliquer(p->Cases[0]);
    EXPECT_FALSE(LireBooleenOption(n, "PublierDocuments", 0));
    EXPECT_FALSE(tailles->isEnabled());
    Cliquer(p->Cases[1]);
    EXPECT_FALSE(LireBooleenOption(n, "PublierUrl", 0));
}

// Changes one value on each of three pages, closes everything, and checks the values twice after
// reopening: first in the tree, then on the pages, so a failure tells whether the storage or the
// display is at fault.
TEST_F(ReglagesPublicationWeb, LesCasesReluesApresEnregistrementEtReouverture) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(16);
    ASSERT_NE(FicheInternetEmploiDuTemps, nullptr);
    EXPECT_FALSE(FicheInternetEmploiDuTemps->Cases[0]->Checked());
    Cliquer(FicheInternetEmploiDuTemps->Cases[0]);
    Image("reglages-emploi-du-temps-SW-modification");
    OngletSelectionnePublicationInternet(19);
    Cliquer(FicheInternetAbsencesEtRetards->Cases[1]);
    OngletSelectionnePublicationInternet(17);
    FicheInternetCahierDeTextes->ComboBoxTailleDocument->setFocus();
    // End jumps to the last item, 10 Mo, hence the 10000 expected after reopening.
    QTest::keyClick(FicheInternetCahierDeTextes->ComboBoxTailleDocument, Qt::Key_End);
    // The window and its pages are released before the base is closed, so that no page still holds
    // nodes of the old tree.
    MasquerPublicationInternet();
    LibererFichesOuvertes();
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_TRUE(LireBooleenOption(OngletCatalogue(16), "PublierCahierDeTextes", 0));
    EXPECT_FALSE(LireBooleenOption(OngletCatalogue(19), "PublierRetards", 0));
    // This box was not clicked. It shows that saving the neighbouring option PublierRetards did
    // not disturb it.
    EXPECT_TRUE(LireBooleenOption(OngletCatalogue(19), "PublierAbsences", 0));
    EXPECT_EQ(LireEntierOption(OngletCatalogue(17), "TailleDocument", 0), 10000);
    // and shown so
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(16);
    EXPECT_TRUE(FicheInternetEmploiDuTemps->Cases[0]->Checked());
    OngletSelectionnePublicationInternet(19);
    EXPECT_FALSE(FicheInternetAbsencesEtRetards->Cases[1]->Checked());
    OngletSelectionnePublicationInternet(17);
    EXPECT_EQ(FicheInternetCahierDeTextes->ComboBoxTailleDocument->currentText(), "10 Mo");
}

TEST_F(ReglagesPublicationWeb, LesGadgetsMontrentLeurMessage) {
    AfficherPublicationInternet(hote.get());
    OngletSelectionnePublicationInternet(35);
    ASSERT_NE(FicheInternetGadgets, nullptr);
    EXPECT_EQ(FicheInternetGadgets->LabelCompteGadget->Caption(), TraduireCle("EcnPublicationInternetGadget_Message"));
    EXPECT_TRUE(FicheInternetGadgets->PanelPrincipal->Enabled());
    Image("reglages-gadgets-SW-modification");
}

// ---- The client download ---------------------------------------------------------------------------

TEST_F(ReglagesPublicationWeb, AdresseEtPortAcceptesOuRefuses) {
    const struct {
        const char* texte;
        bool adresse;
        bool port;
    } cas[] = {
        {"serveur.college.fr", true, false},
        {"SERVEUR-1", true, false},
        {"192.168.0.12", true, false},
        {"10.0.0.1", true, false},
        {"::1", true, false},
        {"2001:db8::8a2e:370:7334", true, false},
        {"fe80::1", true, false},
        {"localhost", true, false},
        {"  serveur  ", true, false},
        {"8080", false, true},
        {"1", false, true},
        {"65535", false, true},
        {"http://x", false, false},
        {"", false, false},
        {"   ", false, false},
        {"0", false, false},
        {"70000", false, false},
        {"65536", false, false},
        {"-1", false, false},
        {"+80", false, false},
        {"80a", true, false},
        {"8080 80", false, false},
        {"serveur college", false, false},
        {"serveur..fr", false, false},
        {".serveur", false, false},
        {"serveur.", false, false},
        {"-serveur", false, false},
        {"serveur-.fr", false, false},
        {"serveur_1", false, false},
        {"300.1.1.1", false, false},
        {"1.2.3", false, false},
        {"2001:db8::g", false, false},
        {"serveur/chemin", false, false},
        {"serveur;rm", false, false},
        {"serveur\xE9", false, false},
        {"\xEAtre.fr", false, false},
        {"serveur\xC3\xAA", false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(AdresseServeurValide(c.texte), c.adresse) << "address \"" << c.texte << "\"";
        EXPECT_EQ(PortTCPValide(c.texte), c.port) << "port \"" << c.texte << "\"";
    }
    // 76 letters plus the four characters of \".com\" make 80, the longest length accepted here;
    // one more letter is refused.
    EXPECT_TRUE(AdresseServeurValide(std::string(76, 'a') + ".com"));
    EXPECT_FALSE(AdresseServeurValide(std::string(77, 'a') + ".com")) << "81 characters";
}

TEST_F(ReglagesPublicationWeb, LeClientTapeSansQuitterLeChampEstGardeAuChangementDOnglet) {
    const uint32_t n = NoeudTelechargerTavelinClient();
    AfficherPublicationProfesseurInternet(hote.get());
    // Each row leaves the page in its own way, three by switching tab and one by hiding the
    // window, with the port still being typed. Every row has different values, so a value left
    // from the previous row cannot pass for a new one.
    const struct {
        const char* adresse;
        const char* port;
        std::function<void()> quitter;
    } cas[] = {
        {"serveur.college.fr", "8080", [] { OngletSelectionnePublicationProfesseurInternet(0); }},
        {"192.168.1.20", "443", [] { OngletSelectionnePublicationProfesseurInternet(23); }},
        {"2001:db8::1", "21", [] { OngletSelectionnePublicationProfesseurInternet(7); }},
        {"intranet", "8443", [] { MasquerPublicationProfesseurInternet(); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.adresse);
        // Shows the window again if the previous row hid it, so the hiding row may stand anywhere
        // in the table.
        if (!PublicationProfesseurInternetAffichee) AfficherPublicationProfesseurInternet(hote.get());
        OngletSelectionnePublicationProfesseurInternet(33);
        TFicheInternetTelechargerTavelinClient* p = FicheInternetTelechargerTavelinClient;
        ASSERT_NE(p, nullptr);
        // the address left with Tab, the port typed and never left
        p->EditAdresseIP->setFocus();
        // Selects the old text so that the typed one replaces it instead of being added to it.
        p->EditAdresseIP->selectAll();
        QTest::keyClicks(p->EditAdresseIP, c.adresse);
        QTest::keyClick(p->EditAdresseIP, Qt::Key_Tab);
        EXPECT_EQ(LireChaineOption(n, "AdresseServeur", 0), c.adresse);
        p->EditPortTCP->setFocus();
        p->EditPortTCP->selectAll();
        QTest::keyClicks(p->EditPortTCP, c.port);
        c.quitter();
        // Read before LibererFichesOuvertes: the value must be stored by the time the tab switch
        // or the hiding returns, not later when the form is freed.
        EXPECT_EQ(LireChaineOption(n, "PortTCP", 0), c.port);
        LibererFichesOuvertes();
    }
    EXPECT_TRUE(messages.empty());
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    // The values of the last row, which were written while the window was being hidden.
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "AdresseServeur", 0), "intranet");
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "PortTCP", 0), "8443");
}

// The tree changed under the page, as when another station's values are taken in: the fields not
// being typed follow it, a field being typed keeps its text, and a field left as it was shown never
// writes its older value over the newer one.
TEST_F(ReglagesPublicationWeb, LeClientSuitLArbreChangeAilleursSansEcraserSaValeur) {
    const uint32_t n = NoeudTelechargerTavelinClient();
    ASSERT_TRUE(EcrireChaineOption("serveur.college.fr", n, "AdresseServeur", 0));
    ASSERT_TRUE(EcrireChaineOption("8080", n, "PortTCP", 0));
    AfficherPublicationProfesseurInternet(hote.get());
    OngletSelectionnePublicationProfesseurInternet(33);
    QPointer<TFicheInternetTelechargerTavelinClient> p = FicheInternetTelechargerTavelinClient;
    ASSERT_TRUE(p);
    ASSERT_TRUE(EcrireChaineOption("autre.college.fr", n, "AdresseServeur", 0));
    // The page follows a change of the tree only when events are processed, so the test gives the
    // event loop a turn before reading the field.
    QTest::qWait(1);
    EXPECT_EQ(p->EditAdresseIP->Text(), "autre.college.fr");
    // the port typed and not left while the address changes again elsewhere
    p->EditPortTCP->setFocus();
    p->EditPortTCP->selectAll();
    QTest::keyClicks(p->EditPortTCP, "9443");
    ASSERT_TRUE(EcrireChaineOption("troisieme.college.fr", n, "AdresseServeur", 0));
    QTest::qWait(1);
    EXPECT_EQ(p->EditAdresseIP->Text(), "troisieme.college.fr");
    EXPECT_EQ(p->EditPortTCP->Text(), "9443") << "what is being typed stays";
    // Leaving the tab stores just the port, which was typed. The address field was merely
    // refreshed, so the tree keeps the value written elsewhere.
    OngletSelectionnePublicationProfesseurInternet(0);
    EXPECT_EQ(LireChaineOption(n, "AdresseServeur", 0), "troisieme.college.fr");
    EXPECT_EQ(LireChaineOption(n, "PortTCP", 0), "9443");
    LibererFichesOuvertes();
    // the tree changed and the tab switched before the page could follow: nothing older written
    OngletSelectionnePublicationProfesseurInternet(33);
    ASSERT_NE(FicheInternetTelechargerTavelinClient, nullptr);
    ASSERT_TRUE(EcrireChaineOption("quatrieme.college.fr", n, "AdresseServeur", 0));
    ASSERT_TRUE(EcrireChaineOption("7443", n, "PortTCP", 0));
    // No wait separates the two writes from this switch, on purpose: the fields still show the
    // older values when the page is released. Processing events in between would refresh them and
    // the case would no longer be tested.
    OngletSelectionnePublicationProfesseurInternet(23);
    EXPECT_EQ(LireChaineOption(n, "AdresseServeur", 0), "quatrieme.college.fr");
    EXPECT_EQ(LireChaineOption(n, "PortTCP", 0), "7443");
    EXPECT_TRUE(messages.empty());
}

TEST_F(ReglagesPublicationWeb, UneAdresseOuUnPortRefusesGardentLAncienneValeur) {
    const uint32_t n = NoeudTelechargerTavelinClient();
    ASSERT_TRUE(EcrireChaineOption("serveur.college.fr", n, "AdresseServeur", 0));
    ASSERT_TRUE(EcrireChaineOption("8080", n, "PortTCP", 0));
    AfficherPublicationProfesseurInternet(hote.get());
    OngletSelectionnePublicationProfesseurInternet(33);
    TFicheInternetTelechargerTavelinClient* p = FicheInternetTelechargerTavelinClient;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->EditAdresseIP->Text(), "serveur.college.fr");
    EXPECT_EQ(p->EditPortTCP->Text(), "8080");
    // Every row types a text that its field must refuse, then expects the value stored before the
    // loop. The rows hold pointers to the page's fields, so the tab must not change until the loop
    // is over.
    const struct {
        vcl::TCustomEdit* champ;
        const char* tape;
        const char* option;
        const char* ancien;
    } cas[] = {
        {p->EditAdresseIP, "http://x", "AdresseServeur", "serveur.college.fr"},
        {p->EditAdresseIP, "", "AdresseServeur", "serveur.college.fr"},
        {p->EditAdresseIP, "serveur college", "AdresseServeur", "serveur.college.fr"},
        {p->EditPortTCP, "0", "PortTCP", "8080"},
        {p->EditPortTCP, "70000", "PortTCP", "8080"},
        {p->EditPortTCP, "", "PortTCP", "8080"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        messages.clear();
        c.champ->setFocus();
        c.champ->selectAll();
        // An empty text gives keyClicks nothing to type, so Delete erases the selected content
        // instead and the field is left empty.
        if (*c.tape) QTest::keyClicks(c.champ, c.tape);
        else QTest::keyClick(c.champ, Qt::Key_Delete);
        QTest::keyClick(c.champ, Qt::Key_Tab);
        // Exactly one message: a refusal has to be announced, and restoring the old value must not
        // trigger a second check that announces it again.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(c.tape), std::string::npos) << messages[0];
        EXPECT_EQ(c.champ->Text(), c.ancien) << "the field shows the stored value again";
        EXPECT_EQ(LireChaineOption(n, c.option, 0), c.ancien);
    }
    Image("reglages-telechargement-client-SW-modification");
    // refused on the release too, with its message
    messages.clear();
    p->EditPortTCP->setFocus();
    p->EditPortTCP->selectAll();
    QTest::keyClicks(p->EditPortTCP, "99999");
    // 99999 is above 65535 and the field was never left, so the check happens during the release.
    // It must behave as it does with Tab: one message, and both stored values unchanged.
    OngletSelectionnePublicationProfesseurInternet(0);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(LireChaineOption(n, "PortTCP", 0), "8080");
    EXPECT_EQ(LireChaineOption(n, "AdresseServeur", 0), "serveur.college.fr");
}

} // namespace
