// The news categories list in the running program, on the demonstration base: an administrator made
// on the users screen finds it on the news page of the web tab and, with the mouse and the keyboard,
// withdraws a category, is refused another's name, renames one and gives it a picture; the base saved
// and opened again holds it all, the picture beside the base's file. An office user with the news
// right alone sees the list and changes nothing.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <deque>
#include <string>
#include <vector>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "controls/RegistreCoquille.h"
#include "objectdb/Traduction.h"
#include "tables/EtatBase.h"
#include "tables/web/TvlCategories.h"
#include "web/ListeCategories.h"
#include "web/VueNet.h"

namespace tvl::essai_demo {
namespace {
namespace categories_actualites_demo {

constexpr ::essai::CompteEssai kAdministrateurCategories{"AC", "IMAGES"};
constexpr ::essai::CompteEssai kLecteurCategories{"LC", "LECTURE"};
// Row 0 of the list holds the titles, so the category at index i of LignesCategories() is drawn on
// row i + 1: a click on row 1 acts on avant[0], one on row 2 on avant[1].
constexpr int kColPublieeDemo = 0, kColNomDemo = 1, kColImageDemo = 2;

using essai_comptes::DroitDecoche;
// The three boxes left unticked when the reader's account is made, each given by two screen names
// and the right it stands for; the administrator's account lists none.
const DroitDecoche kSansSaisieActualitesDemo{"GBInternet", "SBSaisieActualites", Droit::SBSaisieActualites};
const DroitDecoche kSansAgendaDemo{"GBInternet", "SBSaisieAgenda", Droit::SBSaisieAgenda};
const DroitDecoche kSansMenusDemo{"GBInternet", "SBSaisieMenus", Droit::SBSaisieMenus};

// Drives the list by mouse and keyboard only, and reads the outcome through LignesCategories(), so
// the tests compare the program's data and not what the list draws.
class CategoriesActualitesDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<bool> motDePasse_{MotDePasseALOuverture};
    ::essai::GardeCrochet<bool> entreeEnseignant_{ChoixEntreeEnseignant};

    void TearDown() override {
        // The list is finalised first, before the base fixture's own teardown.
        FinaliserListeCategoriesActualites();
        FenetreSurDemo::TearDown();
    }
    // Those users typed on the users screen; the first logged in through the login window.
    void OuvrirComptes(const std::vector<essai_comptes::CompteALEcran>& comptes) {
        // At least one account is required, as front() is the one that logs in. An ASSERT here
        // leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the
        // test too.
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, comptes));
        // The connection opens an existing file, so the accounts must have been written to it
        // beforehand.
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(comptes.front().Compte, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    }
    // The web tab's news page, with the list on it.
    void AllerAuxCategories() {
        ASSERT_TRUE(CliquerOnglet(kOngletInternet));
        // The page shown is numbered one above the constant, hence the + 1.
        ASSERT_EQ(PageNetAffichee(), kPageNetActualites + 1);
        ASSERT_NE(FicheAffInternetListeCategories, nullptr);
        ASSERT_TRUE(FicheAffInternetListeCategories->ListeCategories->isVisible());
    }
    static TVyxStringList* Liste() { return FicheAffInternetListeCategories->ListeCategories; }
    // Middle of a cell, in the coordinates of Client(), the widget that receives the clicks: edges
    // 40 and 100 give x = 70.
    static QPoint Centre(int col, int ligne) {
        vcl::TRect r;
        Liste()->RectangleCellule(col, ligne, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    static void Cliquer(int col, int ligne) {
        QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, ligne));
        // The event loop runs until idle so that whatever the click set off is finished before a
        // test reads the result.
        essai_coquille::TournerJusquAOisivete();
    }
    static void DoubleCliquer(int col, int ligne) {
        QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, Centre(col, ligne));
        essai_coquille::TournerJusquAOisivete();
    }
    // Returns a value, so a failed save can only be reported with EXPECT: the fatal ASSERT macros
    // need a void function.
    std::string ImageVerte() {
        QImage image(90, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        const std::string chemin = dossier.filePath("vert.jpg").toStdString();
        EXPECT_TRUE(image.save(QString::fromStdString(chemin), "JPEG"));
        return chemin;
    }
    // The picture dialog's answers while the row's picture cell is double-clicked; how many opened.
    int ChoisirImage(int ligne, const std::string& chemin) {
        // Stays 0 when the double click opens no dialog, which is how the reader's test sees that
        // the picture is out of reach. The answerer is set up before the double click and lives
        // until the return, so it covers the whole action.
        int dialogues = 0;
        test::Repondeur<QFileDialog> repondeur([&](QFileDialog* d) {
            ++dialogues;
            test::ChoisirFichier(d, QString::fromStdString(chemin));
        });
        DoubleCliquer(kColImageDemo, ligne);
        return dialogues;
    }
};

TEST_F(CategoriesActualitesDemo, AdministrateurPublieRenommeEtDonneUneImage) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kAdministrateurCategories, "Administrateur des categories"}}));
    ASSERT_TRUE(AdministrationEcrans.EstAdministrateurEnModification());
    ASSERT_NO_FATAL_FAILURE(AllerAuxCategories());
    const std::vector<LigneCategorieActualites> avant = LignesCategories();
    // Rows 1 and 2 are both used below, so two categories are the minimum.
    ASSERT_GE(avant.size(), 2u);
    // Ident - 1 indexes Images further down: 1 gives entry 0 and 100 gives entry 99. An Ident of 0
    // would fall before the first entry.
    ASSERT_GE(avant[0].Ident, 1u);
    ASSERT_LE(avant[0].Ident, 100u);

    Cliquer(kColPublieeDemo, 1);
    EXPECT_EQ(LignesCategories()[0].Publiee, !avant[0].Publiee);

    // the first one's name in capitals: refused, the name kept; then a new one
    messages.clear();
    std::string capitales = avant[0].Nom;
    // The cast matters: toupper is undefined for a negative char, which an accented byte can be.
    for (char& c : capitales) c = char(std::toupper(static_cast<unsigned char>(c)));
    ASSERT_EQ(capitales.find_first_of("\xC0\xC9\xE9\xE8"), std::string::npos) << "typed with plain keys";
    // One entry is answered, so the editor did open on row 2; the refusal comes after typing. The
    // text differs from the first category's name only by case, so the comparison has to ignore
    // case.
    EXPECT_EQ(essai::RepondreSaisies({capitales}, [&] { DoubleCliquer(kColNomDemo, 2); }), 1);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnAffInternetListeCategoriesNomDejaDansListe")})
        << essai_coquille::MessagesVus(messages);
    EXPECT_EQ(LignesCategories()[1].Nom, avant[1].Nom);
    EXPECT_EQ(essai::RepondreSaisies({"Voyages scolaires"}, [&] { DoubleCliquer(kColNomDemo, 2); }), 1);
    EXPECT_EQ(LignesCategories()[1].Nom, "Voyages scolaires");

    // Drops the refusal's message, so that the check after the picture sees only what the picture
    // caused.
    messages.clear();
    EXPECT_EQ(ChoisirImage(1, ImageVerte()), 1);
    EXPECT_TRUE(messages.empty()) << essai_coquille::MessagesVus(messages);
    EXPECT_FALSE(FicheAffInternetListeCategories->Images[avant[0].Ident - 1].isNull());
    test::SauverImage(f, "vue-net-categories-images-administrateur");

    // saved, closed and opened again as File > Open does
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << essai_coquille::MessagesVus(messages);
    essai_coquille::TournerJusquAOisivete();
    // Read after the base was closed and opened again, so these values come from the saved file;
    // avant still holds the state before any change.
    const std::vector<LigneCategorieActualites> apres = LignesCategories();
    ASSERT_EQ(apres.size(), avant.size());
    EXPECT_EQ(apres[0].Publiee, !avant[0].Publiee);
    EXPECT_EQ(apres[0].Nom, avant[0].Nom);
    EXPECT_EQ(apres[1].Nom, "Voyages scolaires");
    // For a base /d/Demo.xyz and Ident 3 the path is /d/Demo.CategoriesActualites/3.jpg.
    // completeBaseName() drops the last suffix only, so a base named a.b.xyz keeps a.b.
    const QFileInfo base(QString::fromStdString(Base()));
    const QString image = base.absolutePath() + "/" + base.completeBaseName() + ".CategoriesActualites/" +
                          QString::number(avant[0].Ident) + ".jpg";
    EXPECT_TRUE(QFileInfo::exists(image)) << image.toStdString();
    ASSERT_NO_FATAL_FAILURE(AllerAuxCategories());
    EXPECT_FALSE(FicheAffInternetListeCategories->Images[avant[0].Ident - 1].isNull()) << "read again beside the base";
}

TEST_F(CategoriesActualitesDemo, LecteurDesActualitesNeChangeRien) {
    ASSERT_NO_FATAL_FAILURE(OuvrirComptes({{kLecteurCategories, "Lecteur des categories", "Actualites seules",
                                            {kSansSaisieActualitesDemo, kSansAgendaDemo, kSansMenusDemo},
                                            {Droit::SBAccesActualites}}}));
    ASSERT_FALSE(AdministrationEcrans.EstAdministrateur());
    ASSERT_NO_FATAL_FAILURE(AllerAuxCategories());
    const std::vector<LigneCategorieActualites> avant = LignesCategories();
    Cliquer(kColPublieeDemo, 1);
    // No answer is supplied and none must be asked for: 0 means that the double click opened no
    // editor.
    EXPECT_EQ(essai::RepondreSaisies({}, [&] { DoubleCliquer(kColNomDemo, 1); }), 0);
    // The picture file really exists, so the 0 cannot come from a missing file.
    EXPECT_EQ(ChoisirImage(1, ImageVerte()), 0);
    const std::vector<LigneCategorieActualites> apres = LignesCategories();
    // Fatal on purpose: the loop indexes apres with the positions of avant.
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) {
        EXPECT_EQ(apres[i].Publiee, avant[i].Publiee) << avant[i].Nom;
        EXPECT_EQ(apres[i].Nom, avant[i].Nom);
    }
    test::SauverImage(f, "vue-net-categories-lecteur-actualites");
}

} // namespace categories_actualites_demo
} // namespace
} // namespace tvl::essai_demo
