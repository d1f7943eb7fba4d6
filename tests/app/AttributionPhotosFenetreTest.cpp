// The photos assigned from a folder and exported, in the real main window: the edit menu's entries
// clicked with the mouse by the supervisor SPR, the screen's start button clicked, the store's files
// checked; BUR, an office user made at the administration screens without the photo and the
// teachers' file rights, finds the entries greyed. Pictures name the user whose rights they show.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "SaisiesEnPlaceEssai.h"
#include "UtilisateursEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatEcransImpression.h"
#include "controls/VclDialogue.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "people/ListesRessources.h"
#include "people/pupils/photos/EcnAttributionPhoto.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

using essai_coquille::TournerJusquAOisivete;

// The same constant creates the user in connexion_ and logs in through Connecter, so the account
// made and the account used stay identical.
constexpr ::essai::CompteEssai kBureauPhotos{"BUR", "BUREAU"};
constexpr ::essai::CompteEssai kSuperviseurPhotos = ::essai::kSuperviseur;

// Encodes a small plain picture in memory. The same colour gives the same bytes within a run, so a
// test can rebuild the expected photo and compare it byte for byte with what was stored or
// exported. Each person gets a different colour, so a photo given to the wrong person would show.
QByteArray JpegFenetrePhotos(Qt::GlobalColor couleur) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPEG");
    return jpeg;
}

// Each test starts with SPR logged in, a saved base holding class 6A, two pupils and one teacher,
// and a folder of three pictures, one of them cut short. Tests add to this state and drive the
// screens through Cliquer.
class AttributionPhotosFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionEssai connexion_{{{kBureauPhotos, "Bureau", ngModification,
                                         ::essai::SansDroits({Droit::SBModifFicheProfesseur, Droit::SBModifFicheEleve,
                                                              Droit::SBModifPhotoEleve})}}};
    // SetUp overwrites this global and the message hook below, and no test puts them back by hand;
    // the two guards are tied to them for the life of the fixture.
    essai::GardeCrochet<std::string> photos_{RepertoireEchangePhotos};
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    // The base file lives in dossier and the pictures to assign in images, so the folder given to
    // the screen contains nothing but photos. Both are deleted with the fixture.
    QTemporaryDir dossier, images;
    std::string chemin;
    // Texts of the message boxes in the order shown. Nothing clears the list during a test, so an
    // index counts from the start of the test and back() is the latest message.
    std::vector<std::string> messages;
    uint32_t martin = 0, dubois = 0, blanc = 0;

    void SetUp() override {
        // An ASSERT inside a helper leaves only that helper; the wrapper is what makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(Connecter(kSuperviseurPhotos));
        OuvrirFenetre(1280, 760);
        chemin = dossier.filePath("College.TVL").toStdString();
        ASSERT_NO_FATAL_FAILURE(NouvelleBase(chemin));
        ASSERT_TRUE(CreerClasse("6A"));
        // The number is read from the current record, so it must be taken straight after the
        // creation: once DUBOIS is created, the current pupil is no longer MARTIN.
        const uint32_t classe = StockageNumeroRecordCourant(UniteClasses().Table());
        ASSERT_TRUE(CreerEleve("MARTIN", "Eva", classe, 39000));
        martin = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerEleve("DUBOIS", "Tom", classe, 39000));
        dubois = StockageNumeroRecordCourant(UniteEleves().Table());
        ASSERT_TRUE(CreerProfesseur("BLANC", "Luc"));
        blanc = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        EnregistrerBase(0);
        TournerJusquAOisivete();
        // Names follow surname, ".", first name, the form the screen expects before any setting is
        // changed. Pupil and teacher pictures share one folder, so each run also meets a file that
        // belongs to nobody it treats.
        for (auto [nom, couleur] : {std::pair{"MARTIN.Eva.jpg", Qt::red}, std::pair{"BLANC.Luc.jpg", Qt::blue}}) {
            QFile f(images.filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(JpegFenetrePhotos(couleur));
        }
        // Only the first 200 bytes are kept: the name matches a pupil and the start is that of a
        // JPEG, but the picture is incomplete. The refusal therefore comes from the content, not
        // from the name.
        QFile coupe(images.filePath("DUBOIS.Tom.jpg"));
        ASSERT_TRUE(coupe.open(QIODevice::WriteOnly));
        coupe.write(JpegFenetrePhotos(Qt::green).left(200));
        // The final "/" belongs to the value: the screen's label is compared with this exact
        // string.
        RepertoireEchangePhotos = images.path().toStdString() + "/";
        // Stands in for the message box: the text is recorded and OK is answered at once, so no
        // box waits for a user and blocks the test.
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
    }

    void Connecter(::essai::CompteEssai compte) {
        ASSERT_TRUE(connexion_.Connecter(compte));
        // During SetUp the first login comes before the base is created, so this part matters for
        // a later change of user, which then starts from the first tab.
        if (BaseChargee()) {
            SelectionnerOnglet(0, 0, true);
            TournerJusquAOisivete();
        }
    }

    // The entry of the sub-menu clicked; while its screen is open, `ecran` acts on it.
    bool Cliquer(const char* sousMenu, const char* id, const std::string& photo,
                 const std::function<void(TFicheAffichageAttributionPhoto*)>& ecran = {}) {
        // False is returned for a missing menu or entry, a greyed entry or a sub-menu that did not
        // open; in these cases no screen is launched and `ecran` is not called.
        QMenu* m = OuvrirMenu("MenuEdition");
        if (!m) return false;
        QMenu* sous = FicheMenus()->Menu(std::string("MenuEdition/") + sousMenu);
        if (!sous) return false;
        QTest::mouseMove(m, m->actionGeometry(sous->menuAction()).center());
        // The entry is made active explicitly so that the Right key opens this sub-menu, whatever
        // the simulated mouse move highlighted.
        m->setActiveAction(sous->menuAction());
        QTest::keyClick(m, Qt::Key_Right);
        TournerJusquAOisivete();
        QAction* a = FicheMenus()->Action(id);
        // Taken before the entry's state is tested, so greyed menus are pictured too.
        test::SauverImage(sous, photo);
        if (!a || !a->isEnabled() || !sous->isVisible()) {
            // Each Escape closes the topmost popup, here the sub-menu and then the edit menu. The
            // limit of five keeps a popup that will not close from looping forever.
            for (int i = 0; i < 5 && QApplication::activePopupWidget(); ++i) {
                QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
                TournerJusquAOisivete();
            }
            // With the popups gone the menu bar can still hold the keyboard focus; one more Escape
            // releases it for the next step.
            if (QApplication::focusWidget() == FicheMenus()->BarreMenus) QTest::keyClick(FicheMenus()->BarreMenus, Qt::Key_Escape);
            TournerJusquAOisivete();
            return false;
        }
        bool vu = false;
        // Started before the click, so its ticks can reach the screen even while the click is
        // still being handled. Code placed after the click could run only once that handling had
        // returned.
        QTimer minuteur;
        QObject::connect(&minuteur, &QTimer::timeout, [&] {
            TFicheAffichageAttributionPhoto* f = FicheAttributionPhoto();
            if (vu || !f || !f->isVisible()) return;
            // Set before `ecran` runs, because `ecran` itself turns the event loop and another
            // tick would otherwise act on the screen a second time.
            vu = true;
            minuteur.stop();
            if (ecran) ecran(f);
        });
        minuteur.start(20);
        QTest::mouseClick(sous, Qt::LeftButton, {}, sous->actionGeometry(a).center());
        TournerJusquAOisivete();
        // If the screen never appeared, `ecran` and all its checks were skipped; this turns that
        // silence into a failure.
        EXPECT_TRUE(vu) << id;
        return true;
    }
};

// SPR: the pupils' photos assigned (the cut file refused and named in the report), then the
// teachers'; a "/" typed as delimiter refused; the pupils' photos exported into the folder.
TEST_F(AttributionPhotosFenetre, AttribueesPuisExporteesParLeMenu) {
    ASSERT_TRUE(Cliquer("MenuAttribuerPhotos", "CmdAttribuerPhotosEleves", "attribution-photos-menu-SPR",
                        [&](TFicheAffichageAttributionPhoto* f) {
                            TournerJusquAOisivete();
                            test::SauverImage(f, "attribution-photos-eleves-SPR");
                            EXPECT_EQ(f->LabelRepertoire->text().toStdString(), RepertoireEchangePhotos);
                            EXPECT_FALSE(f->GroupBoxDonnees->isVisible()) << "the pupils page is not shown";
                            // "/" typed over the delimiter: refused, "." kept
                            ::essai::RepondreSaisies({"/"}, [&] {
                                // The click opens the entry field, so it is made inside the
                                // callback, while the answer "/" is ready to be typed.
                                QTest::mouseClick(f->PanelEditDelimiteur, Qt::LeftButton);
                                TournerJusquAOisivete();
                            });
                            // The launch below depends on this: the files are named with ".", as
                            // in MARTIN.Eva.jpg.
                            EXPECT_EQ(f->Delimiteur, ".");
                            QTest::mouseClick(f->ButtonLancer, Qt::LeftButton);
                        }));
    // Two messages are due, the delimiter's refusal and then the report; stopping here keeps the
    // indexes below in range.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_NE(messages[0].find("interdit"), std::string::npos) << messages[0];
    // Of the three files one counts: MARTIN's. DUBOIS's is cut and BLANC is no pupil.
    EXPECT_NE(messages[1].find("Une photo attribu"), std::string::npos) << messages[1];
    EXPECT_NE(messages[1].find("DUBOIS.Tom.jpg"), std::string::npos) << messages[1];
    TFluxMemoire flux;
    LirePhotoEleve(martin, flux);
    // Equal bytes show that the file was stored as it stood, without being encoded again.
    EXPECT_EQ(flux.EnOctets(), JpegFenetrePhotos(Qt::red));
    EXPECT_TRUE(EleveSansPhoto(dubois));

    ASSERT_TRUE(Cliquer("MenuAttribuerPhotos", "CmdAttribuerPhotosProfesseurs", "attribution-photos-menu-profs-SPR",
                        [&](TFicheAffichageAttributionPhoto* f) {
                            TournerJusquAOisivete();
                            test::SauverImage(f, "attribution-photos-professeurs-SPR");
                            EXPECT_FALSE(f->RBSyntaxeNumeroNational->isEnabled());
                            QTest::mouseClick(f->ButtonLancer, Qt::LeftButton);
                        }));
    EXPECT_FALSE(ProfesseurSansPhoto(blanc));

    // A separate folder, so the exported file cannot be mistaken for one of the source pictures.
    QTemporaryDir sortie;
    ASSERT_TRUE(Cliquer("MenuExporterPhotos", "CmdExporterPhotosEleves", "export-photos-menu-SPR",
                        [&](TFicheAffichageAttributionPhoto* f) {
                            TournerJusquAOisivete();
                            EXPECT_FALSE(f->LabelParag2->isVisible());
                            // the folder chosen in the folder dialog
                            bool choisi = false;
                            {
                                // The responder must exist before the click that opens the dialog;
                                // the inner block ends its life before the screen is used further.
                                test::Repondeur<QFileDialog> choix([&](QFileDialog* d) {
                                    choisi = true;
                                    EXPECT_EQ(d->objectName().toStdString(), "DialogueDossierPhotos");
                                    test::ChoisirFichier(d, sortie.path());
                                });
                                QTest::mouseClick(f->ButtonSelectRep, Qt::LeftButton);
                                TournerJusquAOisivete();
                            }
                            // Without this, a dialog that never opened would leave the responder's
                            // checks unrun and unnoticed.
                            EXPECT_TRUE(choisi);
                            EXPECT_EQ(f->LabelRepertoire->text(), sortie.path() + "/");
                            test::SauverImage(f, "export-photos-eleves-SPR");
                            // prénoms puis nom
                            f->ComboBoxNomenclature->setFocus();
                            // One step down the list puts the first name in front: the photo that
                            // came in as MARTIN.Eva.jpg must leave as Eva.MARTIN.jpg.
                            QTest::keyClick(f->ComboBoxNomenclature, Qt::Key_Down);
                            QTest::mouseClick(f->ButtonLancer, Qt::LeftButton);
                        }));
    EXPECT_NE(messages.back().find("Une photo export"), std::string::npos) << messages.back();
    QFile exportee(sortie.filePath("Eva.MARTIN.jpg"));
    ASSERT_TRUE(exportee.open(QIODevice::ReadOnly));
    EXPECT_EQ(exportee.readAll(), JpegFenetrePhotos(Qt::red));

    // the photos stay the pupil's once the base is saved and opened again
    EnregistrerBase(0);
    TournerJusquAOisivete();
    // Closing first means the photo checked below is read from the saved file and not from the
    // base still in memory.
    FermerBase();
    TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(chemin, false));
    TournerJusquAOisivete();
    EXPECT_FALSE(EleveSansPhoto(martin));
}

// On the classes page with 6A clicked: the data choice offers the selected class, ticked; only its
// pupils are treated (the pupil of 5B keeps no photo though his file is there).
TEST_F(AttributionPhotosFenetre, ClasseSelectionneeSurLaPageDesClasses) {
    ASSERT_TRUE(CreerClasse("5B"));
    const uint32_t cinquieme = StockageNumeroRecordCourant(UniteClasses().Table());
    ASSERT_TRUE(CreerEleve("ROUX", "Ana", cinquieme, 39000));
    const uint32_t roux = StockageNumeroRecordCourant(UniteEleves().Table());
    {
        // The block closes the file, so its content is written out before the screen reads the
        // folder. The picture is whole and well named: only the choice of class can keep it from
        // ROUX.
        QFile f(images.filePath("ROUX.Ana.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JpegFenetrePhotos(Qt::yellow));
    }
    EnregistrerBase(0);
    SelectionnerOnglet(kOngletDonnees, kPageClasses, true);
    TournerJusquAOisivete();
    TFicheListeRessources* classes = FicheListeClasses();
    ASSERT_NE(classes, nullptr);
    // 6A is found by elimination, as the base holds just two classes. If no other class were
    // listed, the value would stay 0 and the search below would stop the test.
    uint32_t sixieme = 0;
    for (uint32_t c : classes->Lignes)
        if (c != cinquieme) sixieme = c;
    const auto it = std::find(classes->Lignes.begin(), classes->Lignes.end(), sixieme);
    ASSERT_NE(it, classes->Lignes.end());
    QListWidget* l = classes->Liste;
    // The position in Lignes serves as the row in the list widget, so both must be in the same
    // order.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(int(it - classes->Lignes.begin()))).center());
    TournerJusquAOisivete();
    // This single selected class is what the screen later shows as "(1)".
    ASSERT_EQ(SelectionRessources[kVueRessourceClasses].Nombre(), 1u);
    ASSERT_TRUE(Cliquer("MenuAttribuerPhotos", "CmdAttribuerPhotosEleves", "attribution-photos-menu-classes-SPR",
                        [&](TFicheAffichageAttributionPhoto* f) {
                            TournerJusquAOisivete();
                            test::SauverImage(f, "attribution-photos-classe-selectionnee-SPR");
                            EXPECT_TRUE(f->GroupBoxDonnees->isVisible());
                            EXPECT_TRUE(f->RBSelection->isChecked());
                            EXPECT_TRUE(f->RBSelection->text().endsWith("(1)")) << f->RBSelection->text().toStdString();
                            QTest::mouseClick(f->ButtonLancer, Qt::LeftButton);
                        }));
    // Shows that the run did take place, which gives the next check its meaning.
    EXPECT_FALSE(EleveSansPhoto(martin));
    EXPECT_TRUE(EleveSansPhoto(roux)) << "not in the selected class";
}

// BUR: every entry greyed, no screen opened.
TEST_F(AttributionPhotosFenetre, GriseesSansLesDroits) {
    // The user changes while the base stays open, so the menus are tested on the same pupils and
    // pictures that SPR could treat.
    ASSERT_NO_FATAL_FAILURE(Connecter(kBureauPhotos));
    EXPECT_FALSE(Cliquer("MenuAttribuerPhotos", "CmdAttribuerPhotosEleves", "attribution-photos-menu-BUR"));
    EXPECT_FALSE(Cliquer("MenuAttribuerPhotos", "CmdAttribuerPhotosProfesseurs", "attribution-photos-menu-profs-BUR"));
    EXPECT_FALSE(Cliquer("MenuExporterPhotos", "CmdExporterPhotosEleves", "export-photos-menu-BUR"));
    EXPECT_FALSE(Cliquer("MenuExporterPhotos", "CmdExporterPhotosProfesseurs", "export-photos-menu-profs-BUR"));
    EXPECT_TRUE(EleveSansPhoto(martin));
}

} // namespace
} // namespace tvl
