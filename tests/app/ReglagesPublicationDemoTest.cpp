// The settings pages of the web spaces reached in the real program on the demonstration base:
// Internet tab, "Composition du site", a click on a row's label, and the row's settings page at the
// right. An administrator made on the users screen ticks a box of the absences page and types the
// client download's server, saved and read back after the base is reopened; the same administrator
// logged in in consultation mode finds every control of those pages read-only, the client
// download's fields included, and the base unchanged.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <iterator>
#include <string>
#include <vector>

#include "Boucle.h"
#include "ComptesALEcran.h"
#include "CompositionSiteDemoEssai.h"
#include "FenetreDemoEssai.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/VclListe.h"
#include "objectdb/Traduction.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "web/FichePublicationInternet.h"
#include "web/PagesCochesInternet.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace reglages_publication_demo {

// Both tests use this account. "RW" is also written out in the names of the saved images, which do
// not follow a change made here.
constexpr ::essai::CompteEssai kAdministrateurReglages{"RW", "REGLE"};

// Both tests run with the same administrator and differ by the command line: an empty one gives
// modification access, "/consultation" gives read-only access. The two methods only fix the
// account and shorten the calls to the composition fixture.
class ReglagesPublicationDemo : public CompositionSiteDemoEssai {
public:
    // The administrator typed on the users screen, logged in with that command line.
    void OuvrirAdministrateur(const std::vector<std::string>& ligne) {
        OuvrirAdministrateurComposition(kAdministrateurReglages, "Administrateur des reglages", ligne);
    }
    void OuvrirComposition(int espace) { OuvrirEspaceComposition(espace); }
};

TEST_F(ReglagesPublicationDemo, AdministrateurUnePageACasesEtLeClientAtteintsParLaComposition) {
    // A fatal assertion inside a helper returns from that helper alone; this wrapper is what stops
    // the test itself when the login or a later navigation step fails.
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({}));
    ASSERT_EQ(ModeAcces, kAccesModification);
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(kEspaceCompositionEtablissement));
    ASSERT_TRUE(PublicationInternetAffichee);
    // Read before the click, so the test does not depend on how the demonstration base is set: if
    // the option starts true, false is expected afterwards, and the reverse.
    const bool avant = LireBooleenOption(OngletCatalogue(19), "PublierRepasNonPris", 0);
    // The same number, 19, picks the row to click and the option node read through
    // OngletCatalogue.
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(DonnerCompositionEtablissement(), 19));
    ASSERT_NE(FicheInternetAbsencesEtRetards, nullptr);
    EXPECT_EQ(FichePublicationInternet->PanelCacheOnglets->Caption(), " " + TraduireCle("EcnPublicationInternetAbsences"));
    TFicheInternetAbsencesEtRetards* p = FicheInternetAbsencesEtRetards;
    ASSERT_TRUE(p->PanelPrincipal->isVisible()) << "docked in the composition screen, at the right";
    EXPECT_TRUE(p->PanelPrincipal->isEnabled());
    // The index ties this box to "PublierRepasNonPris": if the order of Cases changes, another
    // option is toggled and the next check fails.
    Cocher(p->Cases[2]);
    // Read while the page is still open: the click alone must reach the option, with no need to
    // leave the page.
    EXPECT_EQ(LireBooleenOption(OngletCatalogue(19), "PublierRepasNonPris", 0), !avant);
    test::SauverImage(f, "reglages-absences-programme-RW-administrateur-modification");

    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(kEspaceCompositionProfesseurs));
    ASSERT_TRUE(PublicationProfesseurInternetAffichee);
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(DonnerCompositionProfesseurs(), 33));
    TFicheInternetTelechargerTavelinClient* t = FicheInternetTelechargerTavelinClient;
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->EditPortTCP->isVisible());
    EXPECT_TRUE(t->EditPortTCP->isEnabled());
    t->EditAdresseIP->setFocus();
    // Selecting everything makes the typed text replace the old one; otherwise it would be added
    // to what the field already holds.
    t->EditAdresseIP->selectAll();
    QTest::keyClicks(t->EditAdresseIP, "tavelin.college.fr");
    t->EditPortTCP->setFocus();
    t->EditPortTCP->selectAll();
    QTest::keyClicks(t->EditPortTCP, "8443");
    test::SauverImage(f, "reglages-client-programme-RW-administrateur-modification");
    // another row, the port field never left
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(DonnerCompositionProfesseurs(), 3));
    // The port field still had the focus when the other row was clicked, so this checks that
    // changing rows keeps an entry in progress.
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "PortTCP", 0), "8443");

    // From here on the values are read from the options and not from the page pointers p and t,
    // which were obtained before the base was reopened.
    ASSERT_NO_FATAL_FAILURE(Rouvrir());
    EXPECT_EQ(LireBooleenOption(OngletCatalogue(19), "PublierRepasNonPris", 0), !avant);
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "AdresseServeur", 0), "tavelin.college.fr");
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "PortTCP", 0), "8443");
}

TEST_F(ReglagesPublicationDemo, EnConsultationRienNeChangeLeClientNonPlus) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur({"/consultation"}));
    ASSERT_EQ(ModeAcces, kAccesConsultation);
    ASSERT_FALSE(AdministrationEcrans.AccesModification());
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(kEspaceCompositionEtablissement));
    const struct {
        uint32_t onglet;
        const char* image;
    } pages[] = {{19, "absences"}, {17, "cahier-de-textes"}, {18, "remplacements"}, {16, "emploi-du-temps"}};
    // the options of those pages, read back from the tree after every click
    const struct {
        // The index is part of the key: "PublierAffichage" 0 and 1 under 18 are two separate
        // values, and both are watched.
        uint32_t onglet;
        const char* option;
        uint32_t indice;
    } options[] = {{19, "PublierAbsences", 0},       {19, "PublierRetards", 0},      {19, "PublierRepasNonPris", 0},
                   {19, "PublierExclusions", 0},     {19, "PublierHeuresManquees", 0}, {17, "PublierDocuments", 0},
                   {17, "PublierUrl", 0},            {16, "PublierCahierDeTextes", 0}, {18, "PublierAffichage", 0},
                   {18, "PublierAffichage", 1},      {18, "AfficherNonRemplace", 0}, {18, "AfficherNonRemplace", 1}};
    std::vector<bool> avant;
    // avant follows the order of options, so entry i of one belongs to entry i of the other in the
    // last loop.
    for (const auto& o : options) avant.push_back(LireBooleenOption(OngletCatalogue(o.onglet), o.option, o.indice));
    // Kept apart from the table because it is an integer, while the table is read with
    // LireBooleenOption.
    const int32_t taille = LireEntierOption(OngletCatalogue(17), "TailleDocument", 0);
    const CompositionWeb etablissement = DonnerCompositionEtablissement();
    for (const auto& c : pages) {
        SCOPED_TRACE(c.onglet);
        ASSERT_NO_FATAL_FAILURE(CliquerLigne(etablissement, c.onglet));
        // The casts give the branches one common type, which pointers to different page classes
        // lack. The page is looked up after the click and then checked for null. Page 16 is
        // reached by the last branch, so a new row in pages needs a branch of its own or it would
        // be tested against the timetable page.
        TFicheInternetCoches* p = c.onglet == 19   ? static_cast<TFicheInternetCoches*>(FicheInternetAbsencesEtRetards)
                                  : c.onglet == 17 ? static_cast<TFicheInternetCoches*>(FicheInternetCahierDeTextes)
                                  : c.onglet == 18 ? static_cast<TFicheInternetCoches*>(FicheInternetRemplacements)
                                                   : static_cast<TFicheInternetCoches*>(FicheInternetEmploiDuTemps);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->PanelPrincipal->isVisible());
        // Qt passes the disabled state on to child widgets, so this covers what the panel
        // contains; the loop below then tries each box with a real click.
        EXPECT_FALSE(p->PanelPrincipal->isEnabled());
        for (vcl::TCheckBox* b : p->Cases) {
            // A box may start ticked or not; what counts is that the click leaves it as it was.
            const bool coche = b->Checked();
            Cocher(b);
            EXPECT_EQ(b->Checked(), coche) << b->objectName().toStdString();
        }
        // Only this page has a size list. On an enabled list the Down key could move the
        // selection; the stored size is compared with taille at the end.
        if (c.onglet == 17) {
            QComboBox* tailles = FicheInternetCahierDeTextes->ComboBoxTailleDocument;
            EXPECT_FALSE(tailles->isEnabled());
            QTest::mouseClick(tailles, Qt::LeftButton);
            QTest::keyClick(tailles, Qt::Key_Down);
        }
        test::SauverImage(f, std::string("reglages-") + c.image + "-programme-RW-administrateur-consultation");
    }
    ASSERT_NO_FATAL_FAILURE(OuvrirComposition(kEspaceCompositionProfesseurs));
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(DonnerCompositionProfesseurs(), 33));
    TFicheInternetTelechargerTavelinClient* t = FicheInternetTelechargerTavelinClient;
    ASSERT_NE(t, nullptr);
    // The stored port serves twice: as the text the field must still show after the typing, and as
    // the option value once the row has been left.
    const std::string port = LireChaineOption(NoeudTelechargerTavelinClient(), "PortTCP", 0);
    EXPECT_FALSE(t->EditAdresseIP->isEnabled());
    EXPECT_FALSE(t->EditPortTCP->isEnabled());
    QTest::mouseClick(t->EditPortTCP, Qt::LeftButton);
    // Qt does not deliver mouse or key input to a disabled widget, so "9999" must not appear in
    // the field.
    QTest::keyClicks(t->EditPortTCP, "9999");
    EXPECT_EQ(t->EditPortTCP->Text(), port);
    test::SauverImage(f, "reglages-client-programme-RW-administrateur-consultation");
    // Leaving the row matters: the other test shows that this is when a typed port has to be in
    // the options, so a stray entry would show up here.
    ASSERT_NO_FATAL_FAILURE(CliquerLigne(DonnerCompositionProfesseurs(), 3));
    EXPECT_EQ(LireChaineOption(NoeudTelechargerTavelinClient(), "PortTCP", 0), port);
    // Compared once all the pages have been visited, so a click on one page that altered an option
    // of another is caught too. The message names the tab, option and index that moved.
    for (size_t i = 0; i < std::size(options); ++i)
        EXPECT_EQ(LireBooleenOption(OngletCatalogue(options[i].onglet), options[i].option, options[i].indice), avant[i])
            << options[i].onglet << " " << options[i].option << " " << options[i].indice;
    EXPECT_EQ(LireEntierOption(OngletCatalogue(17), "TailleDocument", 0), taille);
    // Wider than the comparisons above: it also covers settings missing from the table, and
    // requires that merely opening the pages does not mark the base as changed.
    EXPECT_FALSE(BaseModifiee());
}

} // namespace reglages_publication_demo
} // namespace
} // namespace tvl::essai_demo
