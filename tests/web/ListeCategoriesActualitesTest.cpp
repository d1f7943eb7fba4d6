// The news categories list as a user drives it with the mouse and the keyboard, on a school made on
// disk with its four default categories, by the supervisor "SPR" (administrator, modification), the
// secretary "SEC" (modification, not administrator) and "LEC" (consultation): its columns for the
// user's list size, the ticks, the renaming refused for another's name, the pictures chosen in the
// file dialog and drawn scaled, read back from the base saved and reopened.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "SaisiesEnPlaceEssai.h"
#include "UtilisateursEssai.h"
#include "basefile/EssaiBaseDisque.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EtatBase.h"
#include "tables/web/TvlCategories.h"
#include "web/ListeCategories.h"

using namespace tvl;

namespace {
namespace listecategoriesactualites {

constexpr int kColPubliee = 0, kColNom = 1, kColImage = 2;

QByteArray OctetsImage(QColor couleur, int l, int h, const char* format) {
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    image.save(&b, format);
    return octets;
}

TVyxStringList* Liste() { return FicheAffInternetListeCategories->ListeCategories; }

QPoint CentreCellule(int col, int ligne) {
    vcl::TRect r;
    Liste()->RectangleCellule(col, ligne, r);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

void Cliquer(int col, int ligne) { QTest::mouseClick(Liste()->Client(), Qt::LeftButton, {}, CentreCellule(col, ligne)); }
void DoubleCliquer(int col, int ligne) { QTest::mouseDClick(Liste()->Client(), Qt::LeftButton, {}, CentreCellule(col, ligne)); }

class ListeCategoriesActualites : public essai::BaseSurDisque {
protected:
    essai::GardeCrochet<TProcAfficherMessage> gardeMessages{ProcAfficherMessage};
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<TDispositionFenetrePrincipale*> gardeDisposition{DispositionFenetrePrincipale};
    essai::DroitsDuProgramme droits;
    std::optional<essai::ConnexionEssai> connexion;
    TDispositionFenetrePrincipale disposition;
    std::unique_ptr<QWidget> hote;
    std::vector<std::string> messages;

    void SetUp() override {
        PreparerCoquille();
        ProcAfficherMessage = [this](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(texte);
            return int(vcl::mrOk);
        };
        choix = Chemin("Ecole.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        ASSERT_EQ(LignesCategories().size(), 4u);
        disposition.ClasseLargeur = 5;
        DispositionFenetrePrincipale = &disposition;
        Connecter(essai::kSuperviseur);
        hote = std::make_unique<QWidget>();
        hote->resize(300, 420);
        hote->show();
    }
    void TearDown() override {
        FinaliserListeCategoriesActualites();
        LibererFichesOuvertes();
        hote.reset();
        connexion.reset();
        essai::BaseSurDisque::TearDown();
    }
    void Connecter(essai::CompteEssai compte) {
        connexion.reset();
        connexion.emplace();
        ASSERT_TRUE(connexion->Connecter(compte));
    }
    void Montrer() {
        AfficherListeCategories(hote.get());
        ASSERT_NE(FicheAffInternetListeCategories, nullptr);
        QApplication::processEvents();
    }
    void Rouvrir() {
        MasquerListeCategories();
        LibererFichesOuvertes();
        ASSERT_TRUE(EnregistrerBase(0));
        FermerBase();
        ASSERT_TRUE(OuvrirBase(Chemin("Ecole.TVL"), false));
        Montrer();
    }
    std::string Deposer(const std::string& nom, const QByteArray& octets) {
        const std::string chemin = Chemin(nom);
        QFile f(QString::fromStdString(chemin));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    // The picture chosen in the file dialog opened by a double click on the row's picture cell; how
    // many dialogs opened.
    int ChoisirImage(int ligne, const std::string& chemin) {
        int dialogues = 0;
        test::Repondeur<QFileDialog> repondeur([&](QFileDialog* d) {
            ++dialogues;
            test::ChoisirFichier(d, QString::fromStdString(chemin));
        });
        DoubleCliquer(kColImage, ligne);
        QApplication::processEvents();
        return dialogues;
    }
    // How many pixels of the row's picture cell, as the list shows it, are close to the colour.
    int PixelsDansImage(int ligne, QColor couleur) {
        const QImage vue = Liste()->Client()->grab().toImage();
        vcl::TRect r;
        Liste()->RectangleCellule(kColImage, ligne, r);
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const QColor c = vue.pixelColor(x, y);
                if (std::abs(c.red() - couleur.red()) < 40 && std::abs(c.green() - couleur.green()) < 40 &&
                    std::abs(c.blue() - couleur.blue()) < 40)
                    ++n;
            }
        return n;
    }
};

// ---- Layout --------------------------------------------------------------------------------------

// The columns follow the user's list size, the picture column takes the rest less 8, the rows are
// 75 high under a title row of 20, and a narrow panel has the short title.
TEST_F(ListeCategoriesActualites, ColonnesSelonLaTailleDesListes) {
    Montrer();
    struct Cas {
        int taille, largeur, publiee, nom;
        const char* titre;
    };
    const std::vector<Cas> cas = {
        {1, 300, 20, 45, "EcnAffInternetListeCategoriesTitre"},  {3, 300, 20, 45, "EcnAffInternetListeCategoriesTitre"},
        {4, 300, 25, 70, "EcnAffInternetListeCategoriesTitre"},  {5, 300, 25, 85, "EcnAffInternetListeCategoriesTitre"},
        {6, 300, 25, 100, "EcnAffInternetListeCategoriesTitre"}, {10, 400, 25, 100, "EcnAffInternetListeCategoriesTitre"},
        {5, 150, 25, 85, "EcnAffInternetListeCategoriesTitre"},  {5, 149, 25, 85, "EcnAffInternetListeCategoriesTitreCourt"},
    };
    for (const Cas& c : cas) {
        disposition.ClasseLargeur = c.taille;
        // the shell lays the views out again when the size changes; the host's own resize does here
        hote->resize(c.largeur + 1, 420);
        QApplication::processEvents();
        hote->resize(c.largeur, 420);
        QApplication::processEvents();
        const std::string quoi = std::to_string(c.taille) + " / " + std::to_string(c.largeur);
        EXPECT_EQ(Liste()->LireLargeurColonneNommee("ColPubliee"), c.publiee) << quoi;
        EXPECT_EQ(Liste()->LireLargeurColonneNommee("ColNom"), c.nom) << quoi;
        EXPECT_EQ(Liste()->LireLargeurColonneNommee("ColNomImage"), c.largeur - c.publiee - c.nom - 8) << quoi;
        EXPECT_EQ(FicheAffInternetListeCategories->LabelLibelleCategorie->Caption(), TraduireCle(c.titre)) << quoi;
        EXPECT_EQ(Liste()->Font().Size(), TaillePoliceListe(c.taille)) << quoi;
    }
    EXPECT_EQ(Liste()->LireHauteurLigne(0), 20);
    EXPECT_EQ(Liste()->LireHauteurLigne(1), 75);
    EXPECT_EQ(Liste()->RowCount(), 5);
}

// ---- Publishing ----------------------------------------------------------------------------------

// A click on a tick withdraws the category, a second one publishes it again; what the list shows is
// what the base holds once saved and reopened. Only the clicked row changes.
TEST_F(ListeCategoriesActualites, PublierAuClic) {
    Montrer();
    ASSERT_TRUE(LignesCategories()[1].Publiee);
    Cliquer(kColPubliee, 2);
    EXPECT_FALSE(LignesCategories()[1].Publiee);
    EXPECT_FALSE(FicheAffInternetListeCategories->Lignes[1].Publiee);
    Cliquer(kColPubliee, 3);
    Cliquer(kColPubliee, 3);
    Cliquer(kColPubliee, 4);
    test::SauverImage(hote.get(), "liste-categories-actualites-publication-SPR");
    Rouvrir();
    const std::vector<LigneCategorieActualites> lues = LignesCategories();
    ASSERT_EQ(lues.size(), 4u);
    const std::vector<bool> attendues = {true, false, true, false};
    for (size_t i = 0; i < lues.size(); ++i) {
        EXPECT_EQ(lues[i].Publiee, attendues[i]) << lues[i].Nom;
        EXPECT_EQ(FicheAffInternetListeCategories->Lignes[i].Publiee, attendues[i]) << lues[i].Nom;
    }
}

// ---- Renaming ------------------------------------------------------------------------------------

// A double click on a name opens its entry: another category's name, in any case, is refused with the
// message and the name stays; a new name is taken and kept in the base.
TEST_F(ListeCategoriesActualites, RenommerRefuseLeNomDUneAutre) {
    Montrer();
    const std::string refus = TraduireCle("EcnAffInternetListeCategoriesNomDejaDansListe");
    EXPECT_NE(refus.find("Modification du nom impossible."), std::string::npos);
    struct Cas {
        std::string tape;
        bool refuse;
        std::string nom;
    };
    const std::vector<Cas> cas = {
        {"Sorties", true, "Divers"},
        {"SORTIES", true, "Divers"},
        {"sOrTiEs", true, "Divers"},
        {"divers", false, "divers"},
        {"Voyages scolaires", false, "Voyages scolaires"},
    };
    for (const Cas& c : cas) {
        messages.clear();
        EXPECT_EQ(essai::RepondreSaisies({c.tape}, [&] { DoubleCliquer(kColNom, 4); }), 1) << c.tape;
        EXPECT_EQ(messages, c.refuse ? std::vector<std::string>{refus} : std::vector<std::string>{}) << c.tape;
        EXPECT_EQ(LignesCategories()[3].Nom, c.nom) << c.tape;
        EXPECT_EQ(FicheAffInternetListeCategories->Lignes[3].Nom, c.nom) << c.tape;
        EXPECT_EQ(CategorieSelectionneeListeCategories(), LignesCategories()[3].Numero) << "the renamed row stays selected";
    }
    Rouvrir();
    EXPECT_EQ(LignesCategories()[3].Nom, "Voyages scolaires");
    EXPECT_EQ(LignesCategories()[0].Nom, "Sorties");
}

// ---- Pictures ------------------------------------------------------------------------------------

// A picture chosen in the dialog is drawn in its row and kept beside the base; a ".png", a cut JPEG
// and a text named ".jpg" are refused with their message and the picture stays; the reopened base
// shows it again. A row without picture shows an empty cell.
TEST_F(ListeCategoriesActualites, ImagesChoisiesEtRelues) {
    Montrer();
    const std::string vert = Deposer("vert.jpg", OctetsImage(Qt::green, 120, 40, "JPEG"));
    EXPECT_EQ(ChoisirImage(1, vert), 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_FALSE(FicheAffInternetListeCategories->Images[0].isNull());
    EXPECT_GT(PixelsDansImage(1, Qt::green), 100);
    EXPECT_EQ(PixelsDansImage(2, Qt::green), 0);
    std::string images;
    DossierImagesCategoriesBase(images);
    EXPECT_EQ(images, Chemin("Ecole.CategoriesActualites/"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(images + "1.jpg")));

    // noise, so that its coded data are long enough to be cut after the headers
    QImage bruit(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) bruit.setPixel(x, y, qRgb((x * 37 + y * 91) % 256, (x * y) % 256, (x + y * 13) % 256));
    QByteArray entier;
    QBuffer tampon(&entier);
    tampon.open(QIODevice::WriteOnly);
    ASSERT_TRUE(bruit.save(&tampon, "JPEG"));
    struct Cas {
        std::string fichier;
        QByteArray octets;
        const char* cle;
    };
    const std::vector<Cas> cas = {
        {"rouge.png", OctetsImage(Qt::red, 20, 20, "PNG"), "EcnAffInternetListeCategoriesImageFormatRefuse"},
        {"texte.jpg", QByteArray("ceci n'est pas une image"), "EcnAffInternetListeCategoriesImageIllisible"},
        {"coupe.jpg", entier.left(entier.size() * 2 / 3), "EcnAffInternetListeCategoriesImageTronquee"},
    };
    for (const Cas& c : cas) {
        messages.clear();
        EXPECT_EQ(ChoisirImage(1, Deposer(c.fichier, c.octets)), 1) << c.fichier;
        EXPECT_EQ(messages, std::vector<std::string>{TraduireCle(c.cle)}) << c.fichier;
        EXPECT_GT(PixelsDansImage(1, Qt::green), 100) << c.fichier << ": the old picture stays";
    }
    // a GIF and a bitmap on two other rows
    const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0xFF, 0, 0, 0,
                                 0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
    EXPECT_EQ(ChoisirImage(3, Deposer("bleu.gif", QByteArray(reinterpret_cast<const char*>(gif), int(sizeof gif)))), 1);
    EXPECT_EQ(ChoisirImage(4, Deposer("jaune.bmp", OctetsImage(Qt::yellow, 30, 90, "BMP"))), 1);
    EXPECT_GT(PixelsDansImage(3, Qt::blue), 100);
    EXPECT_GT(PixelsDansImage(4, Qt::yellow), 100);
    test::SauverImage(hote.get(), "liste-categories-actualites-images-SPR");

    Rouvrir();
    EXPECT_GT(PixelsDansImage(1, Qt::green), 100) << "read again from beside the base";
    EXPECT_GT(PixelsDansImage(3, Qt::blue), 100);
    EXPECT_EQ(PixelsDansImage(2, Qt::green) + PixelsDansImage(2, Qt::blue), 0);
}

// A base whose pictures lie where they were kept before, in the folder of its number, still shows
// them once reopened; a picture chosen then goes beside the base and the old file stays as it was.
TEST_F(ListeCategoriesActualites, ImagesDUneBaseDAvantMontrees) {
    std::string ancien;
    DossierImagesCategoriesAncien(ancien);
    struct Efface {
        std::string d;
        ~Efface() { QDir(QString::fromStdString(d)).removeRecursively(); }
    } efface{ancien};
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(ancien)));
    Deposer("vert.jpg", OctetsImage(Qt::green, 60, 60, "JPEG"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Chemin("vert.jpg")), QString::fromStdString(ancien + "2.jpg")));
    Rouvrir();
    EXPECT_GT(PixelsDansImage(2, Qt::green), 100);
    EXPECT_EQ(PixelsDansImage(1, Qt::green), 0);

    EXPECT_EQ(ChoisirImage(2, Deposer("jaune.bmp", OctetsImage(Qt::yellow, 30, 30, "BMP"))), 1);
    EXPECT_GT(PixelsDansImage(2, Qt::yellow), 100);
    EXPECT_EQ(PixelsDansImage(2, Qt::green), 0);
    std::string base;
    DossierImagesCategoriesBase(base);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(base + "2.jpg")));
    QImage reste;
    ASSERT_TRUE(reste.load(QString::fromStdString(ancien + "2.jpg")));
    EXPECT_GT(reste.pixelColor(30, 30).green(), 200) << "the old folder is not written";
}

// A picture is never drawn in a cell 10 pixels wide or less: the panel narrowed until the picture
// column is 10 wide, then 11.
TEST_F(ListeCategoriesActualites, JamaisDansUneCelluleDeDixPoints) {
    Montrer();
    EXPECT_EQ(ChoisirImage(1, Deposer("vert.jpg", OctetsImage(Qt::green, 40, 40, "JPEG"))), 1);
    // size 5: 25 + 85 + 8 around the picture column
    hote->resize(25 + 85 + 8 + 10, 420);
    QApplication::processEvents();
    ASSERT_EQ(Liste()->LireLargeurColonneNommee("ColNomImage"), 10);
    EXPECT_EQ(PixelsDansImage(1, Qt::green), 0);
    hote->resize(25 + 85 + 8 + 11, 420);
    QApplication::processEvents();
    ASSERT_EQ(Liste()->LireLargeurColonneNommee("ColNomImage"), 11);
    EXPECT_GT(PixelsDansImage(1, Qt::green), 0);
}

// Where a picture lands in its cell: the larger ratio to the cell less 10 decides, sizes truncated,
// centred; a small picture is enlarged; nothing in a cell of 10 pixels or less either way.
TEST(RectangleImageCategorieActualites, MiseALEchelle) {
    struct Cas {
        const char* quoi;
        int largeur, hauteur;
        vcl::TRect cellule;
        bool dessinee;
        vcl::TRect dessin;
    };
    const std::vector<Cas> cas = {
        {"wide picture in a tall cell: by its width", 200, 50, {0, 0, 60, 200}, true, {5, 94, 55, 106}},
        {"tall picture in a wide cell: by its height", 50, 200, {0, 0, 200, 60}, true, {94, 5, 106, 55}},
        {"small picture enlarged", 25, 25, {0, 0, 60, 60}, true, {5, 5, 55, 55}},
        {"cell away from the origin", 130, 130, {100, 300, 175, 375}, true, {105, 305, 170, 370}},
        {"truncated height", 40, 31, {0, 0, 30, 30}, true, {5, 7, 25, 22}},
        {"cell 10 wide", 40, 40, {0, 0, 10, 75}, false, {}},
        {"cell 10 high", 40, 40, {0, 0, 75, 10}, false, {}},
        {"cell 11 x 11", 4, 4, {0, 0, 11, 11}, true, {5, 5, 6, 6}},
        {"no picture", 0, 0, {0, 0, 75, 75}, false, {}},
    };
    for (const Cas& c : cas) {
        vcl::TRect r{};
        EXPECT_EQ(RectangleImageCategorie(c.largeur, c.hauteur, c.cellule, r), c.dessinee) << c.quoi;
        if (!c.dessinee) continue;
        EXPECT_EQ(r.Left, c.dessin.Left) << c.quoi;
        EXPECT_EQ(r.Top, c.dessin.Top) << c.quoi;
        EXPECT_EQ(r.Right, c.dessin.Right) << c.quoi;
        EXPECT_EQ(r.Bottom, c.dessin.Bottom) << c.quoi;
    }
}

// ---- Rights --------------------------------------------------------------------------------------

// Without the administrator in modification mode nothing edits: the ticks, the names and the
// pictures take no click and the base is unchanged.
TEST_F(ListeCategoriesActualites, SansAdministrateurRienNeChange) {
    for (const essai::CompteEssai compte : {essai::kSecretaire, essai::kConsultation}) {
        Connecter(compte);
        Montrer();
        const std::vector<LigneCategorieActualites> avant = LignesCategories();
        Cliquer(kColPubliee, 1);
        EXPECT_EQ(essai::RepondreSaisies({}, [&] { DoubleCliquer(kColNom, 1); }), 0) << compte.Login;
        EXPECT_EQ(ChoisirImage(1, Deposer("vert.jpg", OctetsImage(Qt::green, 40, 40, "JPEG"))), 0) << compte.Login;
        const std::vector<LigneCategorieActualites> apres = LignesCategories();
        ASSERT_EQ(apres.size(), avant.size());
        for (size_t i = 0; i < avant.size(); ++i) {
            EXPECT_EQ(apres[i].Publiee, avant[i].Publiee) << compte.Login << " " << avant[i].Nom;
            EXPECT_EQ(apres[i].Nom, avant[i].Nom) << compte.Login;
        }
        EXPECT_TRUE(FicheAffInternetListeCategories->Images[0].isNull()) << compte.Login;
        test::SauverImage(hote.get(), std::string("liste-categories-actualites-") + compte.Login);
        MasquerListeCategories();
    }
}

// ---- Selection -----------------------------------------------------------------------------------

// The first row is selected at the first showing; a row chosen stays chosen when the list leaves and
// docks again, and is what the items list reads.
TEST_F(ListeCategoriesActualites, SelectionGardeeEntreDeuxAffichages) {
    Montrer();
    EXPECT_EQ(Liste()->LigneSelectionnee(1), 1);
    EXPECT_EQ(CategorieSelectionneeListeCategories(), LignesCategories()[0].Numero);
    Cliquer(kColNom, 3);
    EXPECT_EQ(CategorieSelectionneeListeCategories(), LignesCategories()[2].Numero);
    MasquerListeCategories();
    LibererFichesOuvertes();
    Montrer();
    EXPECT_EQ(Liste()->LigneSelectionnee(1), 3);
    EXPECT_EQ(CategorieSelectionneeListeCategories(), LignesCategories()[2].Numero);
}

// ---- Following the table ---------------------------------------------------------------------------

// A change of the categories made elsewhere (another screen, an import, another station) shows once
// the event that made it has returned; the pointer over a name hints it, elsewhere nothing.
TEST_F(ListeCategoriesActualites, SuitLaTableEtBulleDuNom) {
    Montrer();
    const std::vector<LigneCategorieActualites> lignes = LignesCategories();
    ASSERT_TRUE(ModifierPublieeCategorieDe(lignes[2].Numero, false));
    ASSERT_EQ(RenommerCategorieDe(lignes[1].Numero, "Rencontres sportives"), RenommageCategorie::Fait);
    EXPECT_EQ(FicheAffInternetListeCategories->Lignes[1].Nom, lignes[1].Nom) << "not while the change runs";
    QApplication::processEvents();
    EXPECT_EQ(FicheAffInternetListeCategories->Lignes[1].Nom, "Rencontres sportives");
    EXPECT_FALSE(FicheAffInternetListeCategories->Lignes[2].Publiee);

    QTest::mouseMove(Liste()->Client(), CentreCellule(kColNom, 2));
    EXPECT_EQ(Liste()->Hint(), "Rencontres sportives");
    QTest::mouseMove(Liste()->Client(), CentreCellule(kColImage, 2));
    EXPECT_EQ(Liste()->Hint(), "");
    QTest::mouseMove(Liste()->Client(), CentreCellule(kColNom, 4));
    EXPECT_EQ(Liste()->Hint(), "Divers");
}

} // namespace listecategoriesactualites
} // namespace
