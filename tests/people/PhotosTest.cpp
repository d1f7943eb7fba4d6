// Le magasin des photos et les routines d'image : chemins sous le dossier des données, images venues
// d'ailleurs (JPEG, PNG, BMP, petit GIF, JPEG tronqué, en-tête géant), lot d'une classe, exports
// aux noms hostiles, réduction à 300000 octets, suppressions ; la rotation, l'ajustement dans un
// cadre, la luminosité et le contraste.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tables/PersonnesPourDonnees.h"
#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "foundation/LongSet.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/rtl/Stream.h"
#include "platform/windows/Folders.h"
#include "recordstore/Commandes.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {
namespace {

// The QBuffer writes straight into octets, so the encoded bytes are in place as soon as write
// returns. The failure check has to be EXPECT, since gtest's ASSERT macros only work in functions
// returning void.
QByteArray Encoder(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    EXPECT_TRUE(w.write(image)) << format;
    return octets;
}

// Une image en dégradé, pour que chaque point compte.
QImage Degrade(int w, int h) {
    // Red wraps every 37 columns or so and green every 52 rows, while blue depends on both axes,
    // so neighbouring points differ and a shift of one column or row shows. The point (10, 4) is
    // (70, 20, 14), and (37, 0) has red 259 % 256 = 3.
    QImage i(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) i.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return i;
}

QByteArray Jpeg(int w = 16, int h = 12) { return Encoder(Degrade(w, h), "jpeg"); }

// Un GIF d'un point, écrit à la main.
QByteArray PetitGif() {
    const unsigned char g[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF,
                               0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C,
                               0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed explicitly because the table holds zero bytes, at which a constructor
    // reading a C string would stop.
    return QByteArray(reinterpret_cast<const char*>(g), sizeof g);
}

// Un JPEG dont l'en-tête annonce 60000 × 60000 points.
QByteArray JpegGeant() {
    // A real 8 × 8 JPEG is encoded first and only its announced size is altered, so the markers
    // and the end of the data stay valid.
    QByteArray j = Jpeg(8, 8);
    // The bound i + 8 < size keeps the last byte patched below inside the array.
    for (qsizetype i = 0; i + 8 < j.size(); ++i)
        if (uint8_t(j[i]) == 0xFF && uint8_t(j[i + 1]) == 0xC0) {
            // After the two marker bytes come a two-byte length and one precision byte, so the
            // height sits at i + 5 and the width at i + 7, high byte first. 0xEA60 is 234 × 256 +
            // 96 = 60000.
            j[i + 5] = char(0xEA), j[i + 6] = char(0x60), j[i + 7] = char(0xEA), j[i + 8] = char(0x60);
            return j;
        }
    ADD_FAILURE() << "no SOF0 marker";
    return j;
}

// The stream is returned with its position at the end of what was written, not rewound. The photo
// writers are handed it in that state and still have to store the whole content.
TFluxMemoire Flux(const QByteArray& octets) {
    TFluxMemoire f;
    f.Ecrire(octets.constData(), size_t(octets.size()));
    return f;
}

// Des octets nuls après le marqueur de fin : un JPEG toujours complet, à la taille voulue.
QByteArray Rembourre(QByteArray jpeg, qsizetype taille) {
    // The padding can only lengthen the data; a target below the encoded size is reported as a
    // test failure.
    EXPECT_LE(jpeg.size(), taille);
    jpeg.append(QByteArray(taille - jpeg.size(), '\0'));
    return jpeg;
}

// Decoding and the test for a complete JPEG are checked separately because they answer different
// questions: a PNG decodes but is no JPEG, while the giant one is a complete JPEG that the decoder
// refuses. The truncated one fails both.
TEST(ImagesPhotos, ImagesVenuesDAilleurs) {
    struct Cas {
        const char* nom;
        QByteArray octets;
        bool decodee;
        bool jpegComplet;
    } cas[] = {
        {"jpeg", Jpeg(), true, true},
        {"png", Encoder(Degrade(16, 12), "png"), true, false},
        {"bmp", Encoder(Degrade(16, 12), "bmp"), true, false},
        {"gif", PetitGif(), true, false},
        {"jpeg tronque", Jpeg(64, 48).left(Jpeg(64, 48).size() / 2), false, false},
        {"jpeg geant", JpegGeant(), false, true},
        {"texte", QByteArray("pas une image du tout"), false, false},
        {"vide", QByteArray(), false, false},
    };
    for (const Cas& c : cas) {
        QString erreur;
        const QImage i = DecoderImage(c.octets, &erreur);
        EXPECT_EQ(!i.isNull(), c.decodee) << c.nom << " " << erreur.toStdString();
        EXPECT_EQ(EstDonneeJPEG(c.octets), c.jpegComplet) << c.nom;
        // Whatever the source format, a decoded image comes out with three bytes per point, so
        // later code has one layout to handle. A refusal must fill in the error text.
        if (c.decodee) EXPECT_EQ(i.format(), QImage::Format_RGB888) << c.nom;
        else EXPECT_FALSE(erreur.isEmpty()) << c.nom;
    }
    QByteArray format;
    QSize taille;
    // The size has to be known before decoding: 60000 × 60000 points at three bytes each would
    // take 10.8 GB.
    ASSERT_TRUE(LireEnteteImage(JpegGeant(), format, taille));
    EXPECT_EQ(taille, QSize(60000, 60000)) << "the size is read from the header alone";
    QString erreur;
    DecoderImage(JpegGeant(), &erreur);
    EXPECT_TRUE(erreur.contains("trop grande")) << erreur.toStdString();
}

// The smaller of the two scale factors wins, so the image keeps its proportions and touches the
// frame on at least one side. For 640 × 480 in 525 × 343, the height limits: 343 / 480 × 640 =
// 457.3, giving 457. For 2000 × 100 the width limits: 525 / 2000 × 100 = 26.25, giving 26. An
// image of zero width gives 0 × 0 instead of a division by zero.
TEST(ImagesPhotos, AjusterTailleDansCadre) {
    struct Cas {
        int bw, bh, iw, ih, w, h;
    } cas[] = {
        {525, 343, 640, 480, 457, 343},
        {525, 343, 300, 600, 172, 343},
        {525, 343, 2000, 100, 525, 26},
        {100, 100, 0, 10, 0, 0},
    };
    for (const Cas& c : cas) {
        int w = -1, h = -1;
        AjusterTailleDansCadre(c.bw, c.bh, c.iw, c.ih, w, h);
        EXPECT_EQ(w, c.w) << c.iw << "x" << c.ih;
        EXPECT_EQ(h, c.h) << c.iw << "x" << c.ih;
    }
    // Halves go to the even neighbour, not upwards. The 300 × 600 case above also lands on a half:
    // 343 / 600 × 300 = 171.5, rounded to 172.
    EXPECT_EQ(ArrondiPair(2.5), 2);
    EXPECT_EQ(ArrondiPair(3.5), 4);
    EXPECT_EQ(ArrondiPair(-0.5), 0);
}

TEST(ImagesPhotos, QuartDeTourHoraire) {
    const QImage photo = Degrade(400, 300);
    QImage tournee = photo;
    // A negative angle turns clockwise, and the image is replaced in place, with its width and
    // height exchanged.
    TournerBitmap(tournee, float(-M_PI / 2));
    ASSERT_EQ(tournee.size(), QSize(300, 400));
    // Point (x, y) of the result comes from column y, row 300 - x of the source; (1, 0) therefore
    // shows (0, 299), the bottom left corner.
    for (int y : {0, 1, 150, 299, 399})
        for (int x : {1, 2, 150, 299}) ASSERT_EQ(tournee.pixelColor(x, y), photo.pixelColor(y, 300 - x)) << x << "," << y;
    // For x = 0 the formula asks for row 300, one past the last row 299, so the column is filled
    // with light grey.
    for (int y : {0, 200, 399}) EXPECT_EQ(tournee.pixelColor(0, y), QColor(192, 192, 192)) << "column 0 falls outside";
    // un quart de tour dans l'autre sens, puis retour : l'image d'origine
    QImage retour = tournee;
    TournerBitmap(retour, float(M_PI / 2));
    ASSERT_EQ(retour.size(), photo.size());
    // Only an inner point is compared, because the edge replaced by grey in the first turn cannot
    // be recovered by the second.
    EXPECT_EQ(retour.pixelColor(100, 100), photo.pixelColor(100, 100));
    QImage inchangee = photo;
    TournerBitmap(inchangee, 0.0f);
    EXPECT_EQ(inchangee, photo);
    // plus de 4096 lignes : chaque ligne est tournée
    QImage haute(4, 5000, QImage::Format_RGB888);
    haute.fill(QColor(10, 20, 30));
    // With a single flat colour, a row that was skipped would show up as a point of another
    // colour, whatever its place.
    TournerBitmap(haute, float(-M_PI / 2));
    ASSERT_EQ(haute.size(), QSize(5000, 4));
    EXPECT_EQ(haute.pixelColor(2500, 1), QColor(10, 20, 30));
    EXPECT_EQ(haute.pixelColor(4999, 2), QColor(10, 20, 30)) << "the last column, past row 4096 of the source";
}

// Both settings are percentages, 100 being neutral for brightness and 0 for contrast. Brightness
// multiplies: 200 × 1.5 = 300, held at 255. Contrast stretches the distance to 127: at 100 it
// doubles, so 100 becomes 127 - 2 × 27 = 73; at -100 it vanishes, so 10 becomes 127.
TEST(ImagesPhotos, LuminositeEtContraste) {
    struct Cas {
        int luminosite, contraste, avant, apres;
    } cas[] = {{150, 0, 200, 255}, {100, 100, 100, 73}, {100, 0, 77, 77}, {0, 0, 200, 0}, {100, -100, 10, 127}, {200, 100, 200, 255}};
    for (const Cas& c : cas) {
        QImage i(1, 1, QImage::Format_RGB888);
        i.fill(QColor(c.avant, c.avant, c.avant));
        const QImage r = AppliquerLuminositeContraste(i, c.luminosite / 100.0, c.contraste / 100.0);
        EXPECT_EQ(r.pixelColor(0, 0).red(), c.apres) << c.luminosite << "/" << c.contraste << " on " << c.avant;
    }
}

// Each test gets a fresh base holding one class, 6A, and real photo files under the data folder.
// Pupils are handled by record number, while their files are named by Ident, hence the conversion
// helper.
class Photos : public ::testing::Test {
public:
    uint32_t classe = 0;
    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        // This number is a level of the photo path, so it must agree with the 40213 written out in
        // Fichier and in the tests.
        Entete.IdentifiantBase = 40213;
        ASSERT_TRUE(CreerClasse("6A"));
        // Creation leaves the new record current, which is how its number is obtained; this must
        // be read before anything else moves the table.
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    void TearDown() override {
        // The photos are files outside the base, so closing it would leave them behind. A later
        // test using the same base number and Ident would then find them.
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        FermerBase();
    }
    // The new pupil is placed in the fixture's class and stays the current record. Inside the
    // fixture this name hides the record type, which is why some tests write tvl::Eleve.
    uint32_t Eleve(const std::string& nom, const std::string& prenom) {
        EXPECT_TRUE(CreerEleve(nom, prenom, classe, 40000));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    static uint32_t Ident(uint32_t eleve) { return EleveIdentParHandle(eleve); }
    static std::string Fichier(const char* qui, uint32_t ident) {
        return win::DataFolder() + "/PHOTO/40213/" + qui + "/" + std::to_string(ident) + ".jpg";
    }
    static QByteArray Contenu(const std::string& chemin) {
        QFile f(QString::fromStdString(chemin));
        // A missing file gives empty bytes, so comparing with an expected photo fails cleanly.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Le dossier d'échange des photos passe par les réglages de la base ; un bloc trop court rend le
// dossier du programme.
TEST(StockagePhotos, DossierDEchangeDansLesReglagesDeLaBase) {
    const auto& blocs = RegistreCoquille().BlocsParametres();
    const auto it = std::find_if(blocs.begin(), blocs.end(), [](const TBlocParametres& b) { return b.Cle == kBlocEchangePhotos; });
    ASSERT_NE(it, blocs.end());
    // The folder is a global setting shared with the other tests, so its value is kept here and
    // put back at the end.
    const std::string avant = RepertoireEchangePhotos;
    RepertoireEchangePhotos = "/srv/photos/rentree";
    rtl::MemoryStream flux;
    it->Ecrire(flux);
    // The block has a fixed size of one length byte plus 255 characters, whatever the text: a path
    // of 19 characters still takes 256 bytes.
    EXPECT_EQ(flux.Size(), 256);
    RepertoireEchangePhotos = std::string(300, 'x');
    rtl::MemoryStream long_;
    it->Ecrire(long_);
    EXPECT_EQ(long_.Size(), 256) << "255 characters at most";
    // Writing left the position at the end. The setting now holds 300 characters of x, so finding
    // the first path again proves that it came from the stream.
    flux.SetPosition(0);
    ASSERT_TRUE(it->Lire(flux, 1));
    EXPECT_EQ(RepertoireEchangePhotos, "/srv/photos/rentree");
    // The length byte announces 5 characters but only 2 follow. Reading must report failure and
    // still leave a usable folder, cut to the 255 characters the block can hold.
    rtl::MemoryStream court(std::vector<uint8_t>{5, 'a', 'b'});
    EXPECT_FALSE(it->Lire(court, 1));
    EXPECT_EQ(RepertoireEchangePhotos, win::ProgramFolder().substr(0, 255));
    RepertoireEchangePhotos = "ailleurs";
    it->ParDefaut();
    EXPECT_EQ(RepertoireEchangePhotos, win::ProgramFolder().substr(0, 255));
    RepertoireEchangePhotos = avant;
}

TEST_F(Photos, CheminsSousLeDossierDesDonnees) {
    const uint32_t e = Eleve("DURAND", "Marie");
    std::string chemin;
    CheminPhotoEleve(e, chemin);
    // The path is given without its extension, so the four characters of .jpg are removed from the
    // expected one.
    EXPECT_EQ(QFileInfo(QString::fromStdString(chemin)).absoluteFilePath().toStdString(),
              QFileInfo(QString::fromStdString(Fichier("ELEVES", Ident(e)))).absoluteFilePath().chopped(4).toStdString());
    std::string dossier;
    RepertoirePhotosProfesseurs(dossier);
    EXPECT_TRUE(QString::fromStdString(dossier).endsWith("PHOTO/40213/ENSEIGNANTS/")) << dossier;
    EXPECT_TRUE(EleveSansPhoto(e));
    // A false answer therefore does not prove that a photo exists; the record must be known to
    // exist first.
    EXPECT_FALSE(EleveSansPhoto(9999)) << "no record: not 'without photo'";
}

// Écrire : un JPEG complet est gardé tel quel ; ce qui n'en est pas un ne remplace rien.
TEST_F(Photos, EcritureEtLecture) {
    const uint32_t e = Eleve("DURAND", "Marie");
    const QByteArray jpeg = Jpeg(40, 30);
    TFluxMemoire f = Flux(jpeg);
    ASSERT_TRUE(EcrirePhotoEleve(e, f));
    EXPECT_EQ(Contenu(Fichier("ELEVES", Ident(e))), jpeg) << "stored byte for byte";
    EXPECT_FALSE(EleveSansPhoto(e));
    // The third case is the stored JPEG less its last 40 bytes: it starts correctly but has lost
    // its end marker.
    for (const QByteArray& mauvais : {Encoder(Degrade(8, 8), "png"), PetitGif(), jpeg.left(jpeg.size() - 40), QByteArray("x")}) {
        TFluxMemoire m = Flux(mauvais);
        EXPECT_FALSE(EcrirePhotoEleve(e, m));
        EXPECT_EQ(Contenu(Fichier("ELEVES", Ident(e))), jpeg) << "the former photo stays";
    }
    TFluxMemoire lu;
    lu.Ecrire("abc", 3);
    ASSERT_TRUE(LirePhotoEleve(e, lu));
    EXPECT_EQ(lu.EnOctets(), QByteArray("abc") + jpeg) << "written at the stream's position";
    EXPECT_EQ(PhotoEleveChargerJPEG(e).size(), QSize(40, 30));
    const std::vector<uint8_t> pourBulletin = PersonnesDonnees.PhotoEleveJPEG(e);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(pourBulletin.data()), qsizetype(pourBulletin.size())), jpeg)
        << "the bytes a printed report card is given";
    // Storing and reading photos must leave no entry on the command stack.
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);

    const uint32_t sans = Eleve("MARTIN", "Paul");
    TFluxMemoire vide = Flux("reste");
    // With a photo the bytes are added after what the stream holds; without one, even the earlier
    // content goes.
    LirePhotoEleve(sans, vide);
    EXPECT_EQ(vide.Taille(), 0u) << "no photo: the stream is cleared";
    EXPECT_TRUE(PhotoEleveChargerJPEG(sans).isNull());
    EXPECT_TRUE(PersonnesDonnees.PhotoEleveJPEG(sans).empty());

    // un fichier abîmé sur le disque : une image nulle, aucune exception
    QFile abime(QString::fromStdString(Fichier("ELEVES", Ident(sans))));
    // The damaged file is written directly because EcrirePhotoEleve would refuse it. Its folder
    // exists thanks to the photo stored earlier.
    ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
    abime.write(jpeg.left(jpeg.size() / 2));
    abime.close();
    EXPECT_TRUE(PhotoEleveChargerJPEG(sans).isNull());
}

TEST_F(Photos, DossierImpossibleGardeLaPhoto) {
    const uint32_t e = Eleve("DURAND", "Marie");
    // PHOTO/40213 est un fichier : ELEVES ne peut y être créé
    QDir().mkpath(QString::fromStdString(win::DataFolder()) + "/PHOTO");
    QFile bloque(QString::fromStdString(win::DataFolder()) + "/PHOTO/40213");
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    TFluxMemoire f = Flux(Jpeg());
    EXPECT_FALSE(EcrirePhotoEleve(e, f));
    EXPECT_TRUE(EleveSansPhoto(e));
    QFile::remove(bloque.fileName());
}

// Trois élèves dont seul le deuxième (dans l'ordre des noms) a une photo de 5000 octets.
TEST_F(Photos, LotDUneClasse) {
    // The pupils are created out of alphabetical order, so the batch can only match if it is
    // sorted by name and not by record.
    const uint32_t c = Eleve("CLEMENT", "Zoe");
    const uint32_t a = Eleve("ARNAUD", "Luc");
    const uint32_t b = Eleve("BERNARD", "Eva");
    const QByteArray photo = Rembourre(Jpeg(), 5000);
    TFluxMemoire f = Flux(photo);
    ASSERT_TRUE(EcrirePhotoEleve(b, f));
    TFluxMemoire lot;
    ASSERT_TRUE(LireToutesPhotosElevesClasse(classe, lot));
    // Each pupil takes a 4-byte Ident, an 8-byte length and then the photo, with length 0 when
    // there is none. The three entries thus start at 0, 12 and 12 + 5012 = 5024.
    ASSERT_EQ(lot.Taille(), 12u + 5012u + 12u);
    const QByteArray o = lot.EnOctets();
    // The fields are copied with memcpy because they follow each other without padding: the first
    // length starts at byte 4, which is not aligned for 8 bytes.
    auto ident = [&](int at) { uint32_t v; std::memcpy(&v, o.constData() + at, 4); return v; };
    auto longueur = [&](int at) { int64_t v; std::memcpy(&v, o.constData() + at, 8); return v; };
    EXPECT_EQ(ident(0), Ident(a));
    EXPECT_EQ(longueur(4), 0);
    EXPECT_EQ(ident(12), Ident(b));
    EXPECT_EQ(longueur(16), 5000);
    EXPECT_EQ(o.mid(24, 5000), photo);
    EXPECT_EQ(ident(5024), Ident(c));
    EXPECT_EQ(longueur(5028), 0);

    // parti en cours d'année : toujours dans le lot ; arrivé après le dernier jour de l'année : pas
    const double debut = PremiereDateAnneeRelations();
    // Class 0 means no class. ARNAUD keeps the first hundred days in 6A, which is enough to stay
    // in the batch.
    ASSERT_EQ(AffecterEleveALaClasse(a, 0, debut + 100, debut + 364), ResultatPlacement::Fait);
    const uint32_t tard = Eleve("DUPONT", "Max");
    // The helper has already placed this pupil in the class, so the whole year is cleared before
    // the placement that begins on day 365.
    ASSERT_EQ(AffecterEleveALaClasse(tard, 0, debut, debut + 364), ResultatPlacement::Fait);
    ASSERT_EQ(AffecterEleveALaClasse(tard, classe, debut + 365, debut + 400), ResultatPlacement::Fait);
    const std::vector<uint32_t> plusTard = ElevesDeClasseEntreDates(classe, debut + 365, debut + 400);
    // Without this check, a placement that had failed would also explain the pupil's absence from
    // the batch.
    ASSERT_NE(std::find(plusTard.begin(), plusTard.end(), tard), plusTard.end()) << "placed after the year";
    TFluxMemoire lot2;
    ASSERT_TRUE(LireToutesPhotosElevesClasse(classe, lot2));
    EXPECT_EQ(lot2.Taille(), 12u + 5012u + 12u);
    EXPECT_EQ(lot2.EnOctets(), o);
}

TEST_F(Photos, ExportsAuxNomsDeFichiers) {
    ASSERT_TRUE(CreerEleve("DURAND", "Marie", classe, 40000));
    const uint32_t d = StockageNumeroRecordCourant(UniteEleves().Table());
    tvl::Eleve image = EleveCourant();
    image.Prenom2.Affecter("Anne");
    ASSERT_TRUE(ModifierEleve(image, false));
    // The name is built from the current record, since the function receives no pupil; the table
    // is put back on the right one first.
    StockageAllerAuRecord(UniteEleves().Table(), d);
    struct Cas {
        int genre;
        std::string delimiteur, nom;
    } cas[] = {
        {1, ".", "DURAND.Marie Anne.jpg"},
        {2, ".", "Marie Anne.DURAND.jpg"},
        {1, "/../../", "DURAND_.._.._Marie Anne.jpg"},
        {1, "\\\n\t", "DURAND___Marie Anne.jpg"},
        {0, "", ""},
        {7, "", ""},
    };
    // Slashes, backslashes and control characters in the delimiter each become one underscore,
    // while dots stay: three such characters give three underscores. Kinds 0 and 7 give an empty
    // name, 0 because this pupil has no national number and 7 because it is no known kind.
    for (const Cas& c : cas) {
        std::string nom = "?";
        NomFichierExportPhotoEleve(c.genre, c.delimiteur, nom);
        EXPECT_EQ(nom, c.nom) << c.genre << " [" << c.delimiteur << "]";
    }
    TFluxMemoire f = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoEleve(d, f));
    QTemporaryDir racine;
    const std::string dossier = (racine.path() + "/export/photos").toStdString();
    int nombre = 0;
    // Neither export nor photos exists yet, so the export has to create both levels. Kept raw, the
    // delimiter would turn the file name into a path.
    EXPECT_TRUE(ExporterToutesPhotosElevesClasse(classe, dossier, 1, nombre, "/../"));
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(QDir(QString::fromStdString(dossier)).entryList(QDir::Files), QStringList{"DURAND_.._Marie Anne.jpg"});
    EXPECT_EQ(QDir(racine.path() + "/export").entryList(QDir::Files), QStringList{}) << "nothing outside the folder";
}

// Genre 0 : un élève sans numéro national arrête l'export ; les suivants ne sont pas écrits.
TEST_F(Photos, ExportArreteAuPremierEchec) {
    const uint32_t a = Eleve("ARNAUD", "Luc");
    const uint32_t b = Eleve("BERNARD", "Eva");
    const uint32_t c = Eleve("CLEMENT", "Zoe");
    for (uint32_t e : {a, b, c}) {
        TFluxMemoire f = Flux(Jpeg());
        ASSERT_TRUE(EcrirePhotoEleve(e, f));
    }
    // CLEMENT also gets a number, so the absence of 333.jpg can only come from the stop at
    // BERNARD. The count keeps the one file already written.
    for (uint32_t e : {a, c}) {
        StockageAllerAuRecord(UniteEleves().Table(), e);
        tvl::Eleve image = EleveCourant();
        image.NumeroNational.Affecter(e == a ? "111" : "333");
        ASSERT_TRUE(ModifierEleve(image, false));
    }
    QTemporaryDir dossier;
    int nombre = 0;
    EXPECT_FALSE(ExporterToutesPhotosElevesClasse(classe, dossier.path().toStdString(), 0, nombre, ""));
    EXPECT_EQ(nombre, 1);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"111.jpg"});
    nombre = 0;
    // A class without pupils is a success with nothing written, unlike the failure above.
    EXPECT_TRUE(ExporterToutesPhotosElevesClasse(0, dossier.path().toStdString(), 0, nombre, ""));
    EXPECT_EQ(nombre, 0);
}

TEST_F(Photos, ReductionA300000Octets) {
    const QByteArray petit = Jpeg(100, 80);
    // The limit is inclusive: exactly 300000 bytes come back untouched, padding included.
    QByteArray juste = Rembourre(petit, 300000);
    const QByteArray avant = juste;
    ASSERT_TRUE(ReduirePhotoJPEG(juste));
    EXPECT_EQ(juste, avant) << "300000 bytes: left unchanged";
    // One byte too many forces a new encoding at 90 %, so 100 × 80 becomes 90 × 72. The padding
    // disappears with it, which is why a single pass is enough.
    QByteArray trop = Rembourre(petit, 300001);
    ASSERT_TRUE(ReduirePhotoJPEG(trop));
    EXPECT_LE(trop.size(), 300000);
    EXPECT_EQ(DecoderImage(trop).size(), QSize(90, 72)) << "redrawn once at 90 %";
    // du bruit qui ne tient jamais : la réduction s'arrête à 10 %, l'image garde des points
    QImage bruit(1200, 1200, QImage::Format_RGB888);
    // A fixed seed gives the same noise on every run. The generator's bits 16 to 23 are used
    // because its low bits repeat after a short cycle.
    uint32_t graine = 1;
    for (int y = 0; y < bruit.height(); ++y)
        for (int x = 0; x < 3 * bruit.width(); ++x) bruit.scanLine(y)[x] = uint8_t((graine = graine * 1103515245u + 12345u) >> 16);
    QByteArray lourd = EncoderJPEG(bruit);
    ASSERT_GT(lourd.size(), 300000);
    ASSERT_TRUE(ReduirePhotoJPEG(lourd));
    const QImage fin = DecoderImage(lourd);
    EXPECT_FALSE(fin.isNull());
    EXPECT_GE(fin.width(), 1);
    // The size is just over the limit, so the data cannot be returned unchanged and must be
    // decoded, which fails.
    QByteArray pasImage = QByteArray(300001, 'x');
    EXPECT_FALSE(ReduirePhotoJPEG(pasImage));
}

// Supprimer un élève supprime sa photo ; un élève créé sous l'Ident d'une photo restée sur le disque
// ne la reçoit pas.
TEST_F(Photos, CreationEtSuppressionDUnEleve) {
    const uint32_t e = Eleve("DURAND", "Marie");
    // The path is worked out while the pupil still exists, because the Ident is looked up through
    // its record.
    const std::string fichier = Fichier("ELEVES", Ident(e));
    TFluxMemoire f = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoEleve(e, f));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(fichier)));
    // SupprimerEleve takes no argument and acts on the current record.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), e));
    SupprimerEleve();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fichier)));

    // The next Ident is the counter plus one; the equality checked after creation confirms that
    // the file was placed under the right name.
    const uint32_t suivant = UniteEleves().Compteur() + 1;
    QFile reste(QString::fromStdString(Fichier("ELEVES", suivant)));
    ASSERT_TRUE(reste.open(QIODevice::WriteOnly));
    reste.write(Jpeg());
    reste.close();
    const uint32_t nouveau = Eleve("MARTIN", "Paul");
    ASSERT_EQ(Ident(nouveau), suivant);
    EXPECT_FALSE(reste.exists()) << "a file left under the new Ident is deleted";
    EXPECT_TRUE(EleveSansPhoto(nouveau));
}

// Les tables voient les photos du magasin : seuls l'élève et le professeur sans photo sont extraits.
TEST_F(Photos, LesTablesVoientLesPhotos) {
    const uint32_t arnaud = Eleve("ARNAUD", "X"), bernard = Eleve("BERNARD", "X");
    ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
    const uint32_t martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("DURAND", "Anne"));
    const uint32_t durand = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    TFluxMemoire f = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoEleve(arnaud, f));
    TFluxMemoire g = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoProfesseur(martin, g));
    ElevesExtraireSansPhoto();
    for (auto [eleve, extrait] : {std::pair{arnaud, 0}, {bernard, 1}}) {
        // The extraction mark is read from the current record, so each pupil is selected first.
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        EXPECT_EQ(EleveCourant().Extrait, extrait) << eleve;
    }
    ExtraireProfesseursSansPhoto();
    EXPECT_FALSE(ProfesseurEstExtrait(martin));
    EXPECT_TRUE(ProfesseurEstExtrait(durand));
}

TEST_F(Photos, Suppressions) {
    std::vector<uint32_t> eleves;
    for (const char* n : {"ARNAUD", "BERNARD", "CLEMENT"}) eleves.push_back(Eleve(n, "X"));
    for (uint32_t e : eleves) {
        TFluxMemoire f = Flux(Jpeg());
        ASSERT_TRUE(EcrirePhotoEleve(e, f));
    }
    // BERNARD quitte la classe en cours d'année : ses photos partent avec celles de la classe
    const double debut = PremiereDateAnneeRelations();
    ASSERT_EQ(AffecterEleveALaClasse(eleves[1], 0, debut + 100, debut + 364), ResultatPlacement::Fait);
    LongSet vide{};
    LongSetInitialiser(vide);
    // An empty set counts as success for all five operations and must not be taken to mean
    // everything; the photo checked just after would otherwise be gone.
    for (bool (*operation)(const LongSet&) : {SupprimerPhotosTableauEleves, SupprimerPhotosTableauProfesseurs,
                                              SupprimerPhotosElevesTableauClasses, SupprimerPhotosElevesTableauGroupes,
                                              SupprimerPhotosProfesseursTableauClasses})
        EXPECT_TRUE(operation(vide));
    LongSetLiberer(vide);
    EXPECT_FALSE(EleveSansPhoto(eleves[0]));
    LongSet classes{};
    LongSetInitialiser(classes);
    LongSetAjouter(classe, classes);
    EXPECT_TRUE(SupprimerPhotosElevesTableauClasses(classes));
    for (uint32_t e : eleves) EXPECT_TRUE(EleveSansPhoto(e));
    LongSetLiberer(classes);
    StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
    // Here the result says whether a photo was deleted, so nothing to delete gives false, unlike
    // the operations on sets.
    EXPECT_FALSE(SupprimerPhotoEleveCourant()) << "no photo: nothing deleted";
    TFluxMemoire f = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoEleve(eleves[0], f));
    // The pupil is selected again because the deletion below works on the current record, whereas
    // SupprimerPhotoEleve takes a record number.
    StockageAllerAuRecord(UniteEleves().Table(), eleves[0]);
    EXPECT_TRUE(SupprimerPhotoEleveCourant());
    EXPECT_TRUE(EleveSansPhoto(eleves[0]));
    TFluxMemoire g = Flux(Jpeg());
    ASSERT_TRUE(EcrirePhotoEleve(eleves[1], g));
    EXPECT_TRUE(SupprimerPhotoEleve(eleves[1]));
    EXPECT_FALSE(SupprimerPhotoEleve(eleves[1])) << "already gone";
    EXPECT_TRUE(EleveSansPhoto(eleves[1]));
}

} // namespace
} // namespace tvl
