// The floating photo window on the averages' school: its slots in the user's settings (a cut-short
// block gives the defaults), where a slot puts it, the photo or "?" (no photo, two pupils selected),
// the window dragged with the mouse and reopened where it was left, slots kept apart, the close box,
// and the right to see photos. Pictures are taken with the secretary's rights (every right),
// logged in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "basefile/EnteteBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/rtl/Stream.h"
#include "platform/windows/Folders.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/PersonnesPourDonnees.h"

namespace essai {
namespace {

QByteArray FphJpeg() {
    QImage i(40, 50, QImage::Format_RGB888);
    i.fill(QColor(30, 120, 200));
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter w(&tampon, "jpeg");
    w.write(i);
    return b;
}

class FenetrePhoto : public EcoleDesMoyennes {
protected:
    GardeCrochet<PersonnesPourDonnees> personnes_{PersonnesDonnees};
    TDispositionFenetrePrincipale* dispositionAvant_ = DispositionFenetrePrincipale;
    TDispositionFenetrePrincipale disposition_;
    std::array<EmplacementPhoto, kNombreEmplacementsPhoto> emplacementsAvant_ = EmplacementsPhoto;
    uint32_t identifiantAvant_ = Entete.IdentifiantBase;
    ConnexionNotes connexion_;
    std::vector<uint32_t> selection;

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // The main window at 100,50, 600 wide inside, under 30 pixels of menus: a slot without a
        // place shows the window at 600,100.
        disposition_.GaucheMemorisee = 100;
        disposition_.HautMemorise = 50;
        disposition_.LargeurClientMemorisee = 600;
        disposition_.HauteurFicheMenus = 30;
        DispositionFenetrePrincipale = &disposition_;
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        PersonnesDonnees.SelectionEleves = [this] { return selection; };
        Entete.IdentifiantBase = 40377;
        EmplacementsPhoto = {};
        // a screen opened by an earlier test may have made the shared window
        LibererFenetrePhoto();
    }
    void TearDown() override {
        LibererFenetrePhoto();
        LibererFichesOuvertes();
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO/40377").removeRecursively();
        EmplacementsPhoto = emplacementsAvant_;
        Entete.IdentifiantBase = identifiantAvant_;
        DispositionFenetrePrincipale = dispositionAvant_;
        EcoleDesMoyennes::TearDown();
    }
    void DonnerPhoto(uint32_t eleve) {
        const QByteArray j = FphJpeg();
        TFluxMemoire f;
        f.Ecrire(j.constData(), size_t(j.size()));
        ASSERT_TRUE(EcrirePhotoEleve(eleve, f));
    }
    static void Photographier(const char* nom) {
        TFicheAffichagePhoto* f = tvl::FenetrePhoto();
        ASSERT_NE(f, nullptr);
        f->grab().save(DossierArtefacts() + "/" + nom);
    }
    static void Glisser(QWidget* w, QPoint de, QPoint vers) {
        QTest::mousePress(w, Qt::LeftButton, {}, de);
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(vers), w->mapToGlobal(QPointF(vers)), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(w, &deplacement);
        // The window has moved under the mouse: the release happens where the mouse now is.
        QTest::mouseRelease(w, Qt::LeftButton, {}, de);
    }
};

// The 120 bytes of the slots go through the user's settings file and come back; a block cut short
// leaves every slot as the defaults make it; a missing block gives the defaults too.
TEST_F(FenetrePhoto, EmplacementsDansLesReglagesUtilisateur) {
    EmplacementsPhoto[0] = {true, 321, 45};
    EmplacementsPhoto[9] = {false, -1200, 70000};
    const std::string bloc = EcrireEmplacementsPhoto();
    ASSERT_EQ(bloc.size(), 120u);
    EXPECT_EQ(uint8_t(bloc[0]), 1);
    EXPECT_EQ(uint8_t(bloc[4]), 321 & 0xFF);
    EXPECT_EQ(uint8_t(bloc[5]), 321 >> 8);
    EXPECT_EQ(uint8_t(bloc[12 * 9 + 4]), uint8_t(-1200 & 0xFF));
    const std::string fichier = EcrireParametresUtilisateurOctets();
    EmplacementsPhoto = {};
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    EXPECT_TRUE(EmplacementsPhoto[0].Affichee);
    EXPECT_EQ(EmplacementsPhoto[0].Gauche, 321);
    EXPECT_EQ(EmplacementsPhoto[0].Haut, 45);
    EXPECT_EQ(EmplacementsPhoto[9].Gauche, -1200);
    EXPECT_EQ(EmplacementsPhoto[9].Haut, 70000);

    const auto avant = EmplacementsPhoto;
    EXPECT_FALSE(LireEmplacementsPhoto(reinterpret_cast<const uint8_t*>(bloc.data()), 119));
    EXPECT_EQ(EmplacementsPhoto[0].Gauche, avant[0].Gauche) << "a cut-short block changes nothing";

    EmplacementsPhotoParDefaut();
    for (int i = 0; i < kNombreEmplacementsPhoto; ++i) EXPECT_FALSE(EmplacementsPhoto[size_t(i)].Affichee) << i;
    EXPECT_EQ(EmplacementsPhoto[0].Gauche, 100 + 600 - 88);
    EXPECT_EQ(EmplacementsPhoto[0].Haut, 50 + 40 + 30);
    const QRect moniteur = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(EmplacementsPhoto[4].Gauche, moniteur.width() - 108);
    EXPECT_EQ(EmplacementsPhoto[4].Haut, moniteur.top() + 40);
}

// A remembered place on the desktop is kept; anything else (left 0 or less, beyond the desktop,
// top above it) puts the window 20 pixels inside the main window's right edge, under the menus.
TEST_F(FenetrePhoto, PlaceDUnEmplacement) {
    const QRect bureau = QGuiApplication::primaryScreen()->geometry();
    struct Cas {
        int gauche, haut;
        QPoint attendu;
    } cas[] = {
        {10, 10, {10, 10}},
        {1, 0, {1, 0}},
        {bureau.width(), bureau.height(), {bureau.width(), bureau.height()}},
        {0, 10, {600, 100}},
        {-40, 10, {600, 100}},
        {10, -1, {600, 100}},
        {bureau.width() + 1, 10, {600, 100}},
        {10, bureau.height() + 1, {600, 100}},
    };
    for (const Cas& c : cas) {
        EmplacementsPhoto[3] = {true, c.gauche, c.haut};
        EXPECT_EQ(PositionFenetrePhoto(3), c.attendu) << c.gauche << "," << c.haut;
    }
}

// Without a photo the window shows "?" on the info-tip colour; with one, the picture; with two
// pupils selected, "?" even for the pupil who has a photo. Before the window exists and after it is
// released nothing happens.
TEST_F(FenetrePhoto, PhotoOuPointDInterrogation) {
    DonnerPhoto(A);
    EmplacementsPhoto[0] = {true, 50, 60};
    AfficherPhotoEleve(A, 0);
    EXPECT_EQ(tvl::FenetrePhoto(), nullptr) << "no window before CreerFenetrePhoto";
    CreerFenetrePhoto();
    TFicheAffichagePhoto* f = tvl::FenetrePhoto();
    ASSERT_NE(f, nullptr);

    struct Cas {
        uint32_t eleve;
        std::vector<uint32_t> selection;
        bool inconnu;
        const char* image;
    } cas[] = {
        {A, {A}, false, "fenetre-photo-eleve.png"},
        {B, {B}, true, "fenetre-photo-sans-photo.png"},
        {A, {A, B}, true, "fenetre-photo-deux-eleves.png"},
    };
    for (const Cas& c : cas) {
        selection = c.selection;
        AfficherPhotoEleve(c.eleve, 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->size(), QSize(80, 100));
        EXPECT_EQ(f->LabelInconnu->isVisible(), c.inconnu) << c.image;
        EXPECT_EQ(f->ImageEleve->isVisible(), !c.inconnu) << c.image;
        EXPECT_TRUE(f->ImagePetiteCroix->isVisible());
        if (c.inconnu) EXPECT_EQ(f->LabelInconnu->text(), "?");
        else EXPECT_FALSE(f->ImageEleve->pixmap().isNull());
        Photographier(c.image);
    }
    LibererFenetrePhoto();
    EXPECT_EQ(tvl::FenetrePhoto(), nullptr);
    AfficherPhotoEleve(A, 0);
    EXPECT_EQ(tvl::FenetrePhoto(), nullptr);
}

// Dragged with the mouse while showing slot 3, the window remembers its place in slot 3 only;
// slot 4 keeps its own; released and created again, slot 3 brings it back where it was left. The
// user's settings carry the place.
TEST_F(FenetrePhoto, GlisseeEtRouverteALaMemePlace) {
    EmplacementsPhoto[3] = {true, 200, 150};
    EmplacementsPhoto[4] = {true, 400, 300};
    CreerFenetrePhoto();
    AfficherPhotoEleve(A, 3);
    TFicheAffichagePhoto* f = tvl::FenetrePhoto();
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_EQ(f->pos(), QPoint(200, 150));
    Glisser(f, QPoint(40, 60), QPoint(70, 80));
    EXPECT_EQ(f->pos(), QPoint(230, 170));
    EXPECT_EQ(EmplacementsPhoto[3].Gauche, 230);
    EXPECT_EQ(EmplacementsPhoto[3].Haut, 170);

    AfficherPhotoEleve(A, 4);
    EXPECT_EQ(f->pos(), QPoint(400, 300));
    EXPECT_EQ(EmplacementsPhoto[3].Gauche, 230) << "showing slot 4 leaves slot 3's place";

    // other tests may leave forms of their own waiting to be freed
    const size_t fichesAvant = NombreFichesOuvertes();
    LibererFenetrePhoto();
    const std::string fichier = EcrireParametresUtilisateurOctets();
    EmplacementsPhoto = {};
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    CreerFenetrePhoto();
    EXPECT_EQ(NombreFichesOuvertes(), fichesAvant) << "the released window is freed by the next creation";
    AfficherPhotoEleve(A, 3);
    f = tvl::FenetrePhoto();
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_EQ(f->pos(), QPoint(230, 170));
    Photographier("fenetre-photo-rouverte.png");
}

// A press on the close box hides the window, marks only the slot shown as not wanted and raises the
// screens' photo buttons; a press elsewhere does not close it. Without the right the window stays
// hidden and the buttons up whatever the slot says.
TEST_F(FenetrePhoto, CaseDeFermetureEtDroit) {
    QToolButton bouton;
    bouton.setCheckable(true);
    InscrireBoutonPhoto(&bouton);
    EmplacementsPhoto[0] = {true, 50, 60};
    EmplacementsPhoto[5] = {true, 70, 80};
    CreerFenetrePhoto();
    AfficherPhotoEleve(A, 0);
    TFicheAffichagePhoto* f = tvl::FenetrePhoto();
    ASSERT_TRUE(f && f->isVisible());
    EXPECT_TRUE(bouton.isChecked());
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(30, 50));
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(30, 50));
    EXPECT_TRUE(f->isVisible()) << "a press on the photo does not close";
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(70, 6));
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(EmplacementsPhoto[0].Affichee);
    EXPECT_TRUE(EmplacementsPhoto[5].Affichee) << "other slots keep their state";
    EXPECT_FALSE(bouton.isChecked());

    // a user whose group may not see the pupils' photos: nothing shows
    ASSERT_TRUE(connexion_.ConnecterSans({Droit::SBAccesPhotoEleve}));
    AfficherPhotoEleve(A, 5);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(bouton.isChecked());
    ASSERT_TRUE(connexion_.Connecter(kSecretaire));
    AfficherPhotoEleve(A, 5);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(bouton.isChecked());
    DesinscrireBoutonPhoto(&bouton);
}

} // namespace
} // namespace essai
