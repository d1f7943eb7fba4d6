/*
 * Checks the news categories: their names and codes, the choice of the default one, renaming, and
 * above all their pictures, kept as JPEG files named after the category's ident. Pictures are
 * looked up beside the base file, then in a folder tied to the base's number, then in the
 * program's default folder, and are sent as a stream of blocks made of an ident, a size and the
 * data. CheminBase and the number given by the fixture's callback decide these folders, so a test
 * changes base by changing them. Pictures are compared by the colour at a pixel, with a tolerance,
 * because JPEG does not keep colours exactly.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "foundation/QzDirectory.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/web/TvlCategories.h"

using namespace tvl;

namespace {

// Each test gets a base path in a temporary folder of its own, so pictures kept beside the base
// never meet those of another test.
class Categories : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        CategoriesDefinirTable();
        // A fixed number makes the folder tied to it predictable; a test replaces this callback to
        // pass for another base.
        FichierBaseDonnees.NumeroIdentificationBaseCourante = [] { return uint16_t(4321); };
        ASSERT_TRUE(dossier.isValid());
        CheminBase = BaseDans("ecole", "College.TVL");
    }
    void TearDown() override {
        // The default pictures folder is not inside the temporary one, so it has to be removed by
        // hand, or its pictures would be found by the next test.
        std::string d;
        DossierImagesCategoriesDefaut(d);
        TDirectory::Supprimer(d, true);
        CheminBase.clear();
        essai::RendreBase();
    }
    // Qt deletes this folder and its content when the fixture is destroyed, after TearDown has
    // run.
    QTemporaryDir dossier;
    // A base file's path in a sub-folder of the test's folder, the sub-folder made.
    std::string BaseDans(const std::string& sousDossier, const std::string& nom) const {
        // Only the folder is made. The base file itself is never written, since the picture
        // functions tested here need just its path.
        QDir().mkpath(dossier.filePath(QString::fromStdString(sousDossier)));
        return dossier.filePath(QString::fromStdString(sousDossier + "/" + nom)).toStdString();
    }
    static QByteArray Jpeg(QColor couleur) {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(couleur);
        QByteArray octets;
        QBuffer b(&octets);
        b.open(QIODevice::WriteOnly);
        image.save(&b, "JPEG");
        return octets;
    }
    // The folder must end with a slash, as the file name is simply appended to it. A failed
    // assertion here returns from the helper and marks the test as failed without stopping it.
    static void Deposer(const std::string& dossier, const std::string& nom, const QByteArray& octets) {
        ASSERT_TRUE(TDirectory::Creer(dossier));
        QFile f(QString::fromStdString(dossier + nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    static uint32_t Numero() { return StockageNumeroRecordCourant(UniteCategories().Table()); }
};

TEST_F(Categories, DefautsEtCodes) {
    CreerCategoriesParDefaut();
    CreerCategoriesParDefaut();
    ASSERT_EQ(CategoriesCompter(), 4u);
    ASSERT_NE(CategorieParDefaut(), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCategories().Table(), CategorieParDefaut()));
    EXPECT_EQ(CategorieActualitesCourante().Nom.Texte(), "Divers");
    ASSERT_TRUE(CategoriesTrouverParIdent(2));
    EXPECT_EQ(CategorieActualitesCourante().Nom.Texte(), "\xC9v\xE9nements sportifs");
    // The categories created by default have their name as code, whereas one created by the school
    // gets its ident as text.
    EXPECT_EQ(CategorieActualitesCourante().Code.Texte(), CategorieActualitesCourante().Nom.Texte());
    EXPECT_TRUE(CategorieAvecReponse(Numero()));

    // A school's category coded by its ident.
    UniteCategories().Compteur() = 11;
    // With the counter at 11 the new category receives ident 12, hence the code "12" checked
    // below.
    ASSERT_TRUE(CreerCategorie("Voyages", false, false, false));
    EXPECT_EQ(CategorieActualitesCourante().Code.Texte(), "12");
    EXPECT_FALSE(CategorieAvecReponse(Numero()));
    // A new name is also compared with the existing codes: no category is called "12", yet the
    // name is refused because Voyages has that code.
    EXPECT_FALSE(CreerCategorie("12", true, true, true)) << "the code 12 is taken";
    // Numero() still gives Voyages, the refused creation having left the cursor on it; the call
    // with 999 fails because no such record exists.
    EXPECT_TRUE(ModifierPublieeCategorieDe(Numero(), true));
    EXPECT_FALSE(ModifierPublieeCategorieDe(999, true));
    EXPECT_TRUE(ModifierNomCategorie("Voyages scolaires"));
    EXPECT_EQ(CategorieActualitesCourante().Code.Texte(), "12") << "the code never changes";
}

// The default category is read in the base: categories made one by one, as a loaded base has them,
// name it as well as the defaults' creation does; without it there is none. The cursor stays.
TEST_F(Categories, ParDefautLueDansLaBase) {
    EXPECT_EQ(CategorieParDefaut(), 0u);
    ASSERT_TRUE(CreerCategorie("Sorties", true, true, true));
    EXPECT_EQ(CategorieParDefaut(), 0u);
    // The name comes from the same translation key the search relies on, so the test holds
    // whatever the text of the translation.
    ASSERT_TRUE(CreerCategorie(TraduireCle("TvlInternetCategorieDivers"), true, true, true));
    const uint32_t divers = Numero();
    // A further category moves the cursor away from the default one, so the answer below cannot
    // come from the current record.
    ASSERT_TRUE(CreerCategorie("Voyages", false, false, false));
    const uint32_t voyages = Numero();
    EXPECT_EQ(CategorieParDefaut(), divers);
    EXPECT_EQ(Numero(), voyages);
}

TEST_F(Categories, Images) {
    ASSERT_TRUE(CreerCategorie("A", true, true, true));
    const uint32_t a = Numero();
    ASSERT_TRUE(CreerCategorie("B", true, true, true));
    std::string base, defaut;
    DossierImagesCategoriesBase(base);
    DossierImagesCategoriesDefaut(defaut);
    EXPECT_EQ(base, dossier.filePath("ecole").toStdString() + "/College.CategoriesActualites/") << "beside the base, named after it";

    // No image anywhere: 12 bytes a category.
    FluxBaseMemoire vide;
    // Each category sends a header even without a picture: 4 bytes of ident and 8 of size, so two
    // categories make 24 bytes, with a size of 0.
    EXPECT_TRUE(LireToutesImagesCategories(vide));
    ASSERT_EQ(vide.Octets().size(), 24u);
    EXPECT_EQ(LireU32(vide.Octets().data()), 1u);
    EXPECT_EQ(LireU32(vide.Octets().data() + 4), 0u);

    // An image in both folders is taken from the base's, found whatever its letters' case.
    Deposer(defaut, "1.jpg", Jpeg(Qt::red));
    // The two folders hold different colours, red in the default one and blue here, so the colour
    // read back tells which file was taken.
    Deposer(base, "1.JPG", Jpeg(Qt::blue));
    FluxBaseMemoire flux;
    LireToutesImagesCategories(flux);
    const auto& o = flux.Octets();
    // The size takes 8 bytes, low half first, so the two 32-bit halves are joined with the second
    // shifted up by 32.
    const uint64_t n = LireU32(o.data() + 4) | uint64_t(LireU32(o.data() + 8)) << 32;
    ASSERT_GT(n, 0u);
    // The stream holds the first header, its n bytes of picture, then the bare header of category
    // B, which has none.
    ASSERT_EQ(o.size(), 12 + n + 12);
    QImage lue;
    ASSERT_TRUE(lue.loadFromData(o.data() + 12, int(n), "JPEG"));
    EXPECT_GT(qBlue(lue.pixel(2, 2)), 200);

    // Written from a stream: kept only when it decodes as a JPEG image.
    const QByteArray jpeg = Jpeg(Qt::green);
    FluxBaseMemoire image(std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
    std::string chemin;
    ASSERT_TRUE(EcrireImageCategorie(a, image));
    // The path given has no extension, so the caller adds ".jpg" to reach the file.
    CheminImageCategorie(a, chemin);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chemin + ".jpg")));
    // The first 40 bytes are those of a real JPEG and the rest is filler up to 400, so the data
    // start like a picture but cannot be decoded.
    std::vector<uint8_t> abime(jpeg.begin(), jpeg.begin() + 40);
    abime.resize(400, 0xFF);
    FluxBaseMemoire mauvais(abime);
    // The good picture is removed first; otherwise its file would still be there and the check
    // that nothing was written would prove nothing.
    QFile::remove(QString::fromStdString(chemin + ".jpg"));
    EXPECT_FALSE(EcrireImageCategorie(a, mauvais)) << "a picture not kept is not told as written";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".jpg")));
}

// ---- Renaming ------------------------------------------------------------------------------------

// A name another category has is refused whatever the case of its letters; the category's own name
// in other letters is taken.
TEST_F(Categories, RenommageRefuseLeNomDUneAutre) {
    CreerCategoriesParDefaut();
    const std::vector<LigneCategorieActualites> lignes = LignesCategories();
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(lignes[0].Nom, "Sorties");
    // Divers is the last of the four defaults. Its record number is kept because the renames below
    // will change its name.
    const uint32_t divers = lignes[3].Numero;
    struct Cas {
        std::string nom;
        RenommageCategorie attendu;
        std::string nomApres;
    };
    // The cases run in turn on the same category, so the refused ones come first and must leave
    // "Divers" in place. "Sortie" is accepted, being only the start of a taken name, and 60
    // letters are cut to 50.
    const std::vector<Cas> cas = {
        {"Sorties", RenommageCategorie::NomPris, "Divers"},
        {"SORTIES", RenommageCategorie::NomPris, "Divers"},
        {"sorties", RenommageCategorie::NomPris, "Divers"},
        {"\xC9V\xC9NEMENTS SPORTIFS", RenommageCategorie::NomPris, "Divers"},
        {"", RenommageCategorie::Impossible, "Divers"},
        {"DIVERS", RenommageCategorie::Fait, "DIVERS"},
        {"Sortie", RenommageCategorie::Fait, "Sortie"},
        {std::string(60, 'x'), RenommageCategorie::Fait, std::string(50, 'x')},
    };
    for (const Cas& c : cas) {
        // The results are compared as integers so that a failure prints readable values.
        EXPECT_EQ(int(RenommerCategorieDe(divers, c.nom)), int(c.attendu)) << c.nom;
        // The list is read again after each rename and the category is still looked for at index
        // 3: the order does not depend on the names.
        EXPECT_EQ(LignesCategories()[3].Nom, c.nomApres) << c.nom;
    }
    EXPECT_EQ(RenommerCategorieDe(999, "Ailleurs"), RenommageCategorie::Impossible);
    EXPECT_EQ(LignesCategories()[0].Nom, "Sorties") << "the others untouched";
}

// ---- Image files ---------------------------------------------------------------------------------

QByteArray OctetsImage(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    // The format has to be named, because a buffer has no file extension from which Qt could
    // choose one.
    image.save(&b, format);
    return octets;
}

QImage Uni(int l, int h, QColor couleur) {
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// A 1 x 1 GIF whose one pixel is red; transparent when asked.
QByteArray GifRouge(bool transparent) {
    // The two forms of the picture differ by a single byte, the one computed from the parameter.
    const unsigned char octets[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                                    0x21, 0xF9, 4, uint8_t(transparent ? 1 : 0), 0, 0, 0, 0,
                                    0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 1, 0, 0x3B};
    // The length is passed because the data contain zero bytes, at which a plain C string would
    // end. QByteArray copies them, so the local array may go.
    return QByteArray(reinterpret_cast<const char*>(octets), int(sizeof octets));
}

// A JPEG whose frame header announces that size, with the data of a small one.
QByteArray JpegAnnoncant(int largeur, int hauteur) {
    QByteArray octets = OctetsImage(Uni(16, 16, Qt::gray), "JPEG");
    // FF C0 marks the frame header of a baseline JPEG, in which the height and then the width
    // follow, each on two bytes with the high one first. A width of 8001 is written as 31 and 65,
    // since 31 * 256 + 65 = 8001.
    const int sof = octets.indexOf(QByteArray("\xFF\xC0", 2));
    // An empty result would be reported as unreadable and not as too large, so the cases that use
    // it would fail visibly instead of passing by accident.
    if (sof < 0) return {};
    octets[sof + 5] = char(hauteur >> 8);
    octets[sof + 6] = char(hauteur & 0xFF);
    octets[sof + 7] = char(largeur >> 8);
    octets[sof + 8] = char(largeur & 0xFF);
    return octets;
}

// A JPEG of noise (its data long enough to be cut) whose second half is gone.
QByteArray JpegCoupe() {
    // Noise compresses badly, so half of the file is enough to keep the headers while a large part
    // of the pixel data is missing.
    QImage bruit(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) bruit.setPixel(x, y, qRgb((x * 37 + y * 91) % 256, (x * y) % 256, (x + y * 13) % 256));
    const QByteArray entier = OctetsImage(bruit, "JPEG");
    return entier.left(entier.size() / 2);
}

// The format is imposed, so a file that exists but is not a JPEG gives an invalid colour, just
// like a missing one; Proche then answers false.
QColor CouleurAuCentre(const std::string& chemin) {
    QImage image;
    if (!image.load(QString::fromStdString(chemin), "JPEG")) return {};
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Each channel may differ by up to 39, as JPEG compression shifts even a plain colour slightly.
// Only the first colour is tested for validity, so the one read from a file goes there.
bool Proche(const QColor& a, const QColor& b) {
    return a.isValid() && std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 && std::abs(a.blue() - b.blue()) < 40;
}

// The file chosen is decoded by its content: JPEG, GIF and bitmap are taken and saved in JPEG; a
// ".png", another kind of image, a cut JPEG, a giant one and what is no image keep the old picture.
TEST_F(Categories, FichiersImageChoisis) {
    ASSERT_TRUE(CreerCategorie("A", true, true, true));
    const uint32_t a = Numero();
    std::string chemin;
    CheminImageCategorie(a, chemin);
    // The saved picture has this one path whatever the type of the file chosen, a GIF or bitmap
    // being converted to JPEG on the way.
    const std::string image = chemin + ".jpg";
    struct Cas {
        const char* nom;
        QByteArray octets;
        EtatImageCategorie attendu;
        QColor couleur;  // of the saved picture when kept
    };
    // The size limits are met from several sides: 8001 x 10 is too wide, 7000 x 6000 has 42
    // million pixels though each side passes, 8000 x 4000 with 32 million is kept, and a file of
    // 17 MB is refused for its weight. Misnamed files show that the content decides, and the
    // transparent GIF must come out white.
    const std::vector<Cas> cas = {
        {"vert.jpg", OctetsImage(Uni(30, 20, Qt::green), "JPEG"), EtatImageCategorie::Gardee, Qt::green},
        {"VERT.JPEG", OctetsImage(Uni(30, 20, Qt::darkGreen), "JPEG"), EtatImageCategorie::Gardee, Qt::darkGreen},
        {"rouge.gif", GifRouge(false), EtatImageCategorie::Gardee, Qt::red},
        {"transparent.gif", GifRouge(true), EtatImageCategorie::Gardee, Qt::white},
        {"jaune.bmp", OctetsImage(Uni(12, 40, Qt::yellow), "BMP"), EtatImageCategorie::Gardee, Qt::yellow},
        {"bmp-nomme.jpg", OctetsImage(Uni(12, 12, Qt::cyan), "BMP"), EtatImageCategorie::Gardee, Qt::cyan},
        {"magenta.png", OctetsImage(Uni(10, 10, Qt::magenta), "PNG"), EtatImageCategorie::FormatRefuse, {}},
        {"png-nomme.jpg", OctetsImage(Uni(10, 10, Qt::magenta), "PNG"), EtatImageCategorie::FormatRefuse, {}},
        {"coupe.jpg", JpegCoupe(), EtatImageCategorie::Tronquee, {}},
        {"geante.jpg", JpegAnnoncant(20000, 20000), EtatImageCategorie::TropGrande, {}},
        {"large.jpg", JpegAnnoncant(8001, 10), EtatImageCategorie::TropGrande, {}},
        {"7000x6000.jpg", JpegAnnoncant(7000, 6000), EtatImageCategorie::TropGrande, {}},
        {"8000x4000.jpg", OctetsImage(Uni(8000, 4000, Qt::darkCyan), "JPEG"), EtatImageCategorie::Gardee, Qt::darkCyan},
        {"lourde.bmp", QByteArray(17 * 1024 * 1024, 'B'), EtatImageCategorie::TropGrande, {}},
        {"texte.jpg", QByteArray("Bonjour, ceci n'est pas une image."), EtatImageCategorie::Illisible, {}},
        {"vide.jpg", QByteArray(), EtatImageCategorie::Illisible, {}},
    };
    for (const Cas& c : cas) {
        // the picture before: blue
        const QByteArray bleu = OctetsImage(Uni(8, 8, Qt::blue), "JPEG");
        FluxBaseMemoire avant(std::vector<uint8_t>(bleu.begin(), bleu.end()));
        // The blue picture is written again for each case, so a refused file is judged against a
        // known state and not against what the previous case saved.
        ASSERT_TRUE(EcrireImageCategorie(a, avant));
        const std::string fichier = dossier.filePath(c.nom).toStdString();
        Deposer(dossier.path().toStdString() + "/", c.nom, c.octets);
        EXPECT_EQ(int(EnregistrerFichierImageCategorie(a, fichier)), int(c.attendu)) << c.nom;
        // The colour is read from the category's own file and not from the one chosen, so this
        // checks what was really stored or kept.
        const QColor apres = CouleurAuCentre(image);
        if (c.attendu == EtatImageCategorie::Gardee) EXPECT_TRUE(Proche(apres, c.couleur)) << c.nom << ": " << apres.name().toStdString();
        else EXPECT_TRUE(Proche(apres, Qt::blue)) << c.nom << ": the old picture stays, " << apres.name().toStdString();
    }
    EXPECT_EQ(EnregistrerFichierImageCategorie(a, dossier.filePath("absent.jpg").toStdString()), EtatImageCategorie::Illisible);
    const std::string valide = dossier.filePath("vert.jpg").toStdString();
    // The file is a valid picture, left in the folder by the first case of the loop, so only the
    // missing category can explain the refusal.
    EXPECT_EQ(EnregistrerFichierImageCategorie(999, valide), EtatImageCategorie::NonEnregistree) << "no such category";
    // Without a base path there is no folder of its own to write into, and the function must say
    // so even for a good picture and an existing category.
    CheminBase.clear();
    EXPECT_EQ(EnregistrerFichierImageCategorie(a, valide), EtatImageCategorie::NonEnregistree) << "no base file to lie beside";
}

// ---- Where the images lie --------------------------------------------------------------------------

// Two copies of a base hold the same number in their header: each keeps its own images, beside its
// file; a base saved under another name takes its images along.
TEST_F(Categories, DeuxCopiesNePartagentPasLeursImages) {
    ASSERT_TRUE(CreerCategorie("A", true, true, true));
    const uint32_t a = Numero();
    const QByteArray vert = OctetsImage(Uni(8, 8, Qt::green), "JPEG");
    FluxBaseMemoire image(std::vector<uint8_t>(vert.begin(), vert.end()));
    ASSERT_TRUE(EcrireImageCategorie(a, image));
    // Returns the low half of the first block's size, which is 0 when the category has no picture
    // for the base now named by CheminBase.
    const auto tailleImage = [] {
        FluxBaseMemoire flux;
        LireToutesImagesCategories(flux);
        const auto& o = flux.Octets();
        return o.size() >= 12 ? LireU32(o.data() + 4) : 0u;
    };
    ASSERT_GT(tailleImage(), 0u);
    const std::string college = CheminBase;
    // The first copy has the same file name in another folder, the second another name in the same
    // folder, so both the folder and the name have to separate the pictures.
    for (const std::string& copie : {BaseDans("copie", "College.TVL"), BaseDans("ecole", "Copie.TVL")}) {
        CheminBase = copie;
        EXPECT_EQ(tailleImage(), 0u) << copie << " does not see the other copy's image";
    }
    CheminBase = BaseDans("copie", "College.TVL");
    const QByteArray rouge = OctetsImage(Uni(8, 8, Qt::red), "JPEG");
    FluxBaseMemoire autre(std::vector<uint8_t>(rouge.begin(), rouge.end()));
    // The second copy gets a red picture for the same ident. If the two bases shared a folder, the
    // green one would be overwritten, which the return to the first base then checks.
    ASSERT_TRUE(EcrireImageCategorie(a, autre));
    CheminBase = college;
    std::string chemin;
    CheminImageCategorie(a, chemin);
    EXPECT_TRUE(Proche(CouleurAuCentre(chemin + ".jpg"), Qt::green)) << "the first copy keeps its own";

    // saved under another name: the images go with it
    const std::string nouvelle = BaseDans("ailleurs", "Lycee.TVL");
    // Both paths are passed explicitly, so the copy does not depend on CheminBase, which is
    // switched to the new base only afterwards.
    EXPECT_TRUE(CopierImagesCategories(college, nouvelle));
    CheminBase = nouvelle;
    CheminImageCategorie(a, chemin);
    EXPECT_TRUE(Proche(CouleurAuCentre(chemin + ".jpg"), Qt::green));
    // Having nothing to copy counts as a success, so saving a base that never had pictures is not
    // reported as a failure.
    EXPECT_TRUE(CopierImagesCategories(BaseDans("rien", "Vide.TVL"), nouvelle)) << "a base without images copies nothing";
}

// A base whose images were kept in the folder of its number, before they lay beside it, still shows
// them: each image is read from its own folder first, then from that one, then from the program's.
// A new picture goes beside the base and the old folder is left as it was; a base of another number
// does not read it.
TEST_F(Categories, UneBaseDAvantGardeSesImages) {
    // The three categories receive idents 1, 2 and 3, the names of the picture files placed below.
    ASSERT_TRUE(CreerCategorie("A", true, true, true));
    const uint32_t a = Numero();
    ASSERT_TRUE(CreerCategorie("B", true, true, true));
    ASSERT_TRUE(CreerCategorie("C", true, true, true));
    std::string ancien, base, defaut;
    DossierImagesCategoriesAncien(ancien);
    DossierImagesCategoriesBase(base);
    DossierImagesCategoriesDefaut(defaut);
    ASSERT_NE(ancien, base);
    // The old folder is outside the temporary one and TearDown does not remove it. A destructor
    // does so even when a fatal assertion leaves the test early.
    struct Efface {
        std::string d;
        ~Efface() { TDirectory::Supprimer(d, true); }
    } efface{ancien};
    // Picture 1 exists in the old folder only, 2 in the old folder and beside the base, and 3 in
    // the default folder only, so each step of the search decides one result.
    Deposer(ancien, "1.jpg", OctetsImage(Uni(8, 8, Qt::green), "JPEG"));
    Deposer(ancien, "2.JPG", OctetsImage(Uni(8, 8, Qt::green), "JPEG"));
    Deposer(base, "2.jpg", OctetsImage(Uni(8, 8, Qt::blue), "JPEG"));
    Deposer(defaut, "3.jpg", OctetsImage(Uni(8, 8, Qt::red), "JPEG"));
    // Sends all the pictures to a stream and reads them back, keeping the ident and centre colour
    // of each. A category without a picture does not appear in the list.
    const auto couleurs = [] {
        FluxBaseMemoire flux;
        LireToutesImagesCategories(flux);
        std::vector<std::pair<uint32_t, QColor>> lues;
        for (const ImageCategorie& i : ImagesCategoriesDuFlux(flux.Octets()))
            lues.emplace_back(i.Ident, i.Image.pixelColor(i.Image.width() / 2, i.Image.height() / 2));
        return lues;
    };
    struct Attendu {
        uint32_t ident;
        QColor couleur;
        const char* quoi;
    };
    const auto verifier = [&](const std::vector<Attendu>& attendus, const std::string& quand) {
        const auto lues = couleurs();
        // The sizes must agree before the loop indexes both lists. On a mismatch the assertion
        // leaves this lambda, and the test goes on with its next step.
        ASSERT_EQ(lues.size(), attendus.size()) << quand;
        for (size_t i = 0; i < lues.size(); ++i) {
            EXPECT_EQ(lues[i].first, attendus[i].ident) << quand << ": " << attendus[i].quoi;
            EXPECT_TRUE(Proche(lues[i].second, attendus[i].couleur)) << quand << ": " << attendus[i].quoi;
        }
    };
    verifier({{1, Qt::green, "from the old folder"}, {2, Qt::blue, "its own folder first"}, {3, Qt::red, "the program's last"}},
             "before");

    const QByteArray jaune = OctetsImage(Uni(8, 8, Qt::yellow), "JPEG");
    FluxBaseMemoire image(std::vector<uint8_t>(jaune.begin(), jaune.end()));
    ASSERT_TRUE(EcrireImageCategorie(a, image));
    std::string chemin;
    CheminImageCategorie(a, chemin);
    EXPECT_EQ(chemin, base + "1");
    // Writing goes beside the base even when the picture shown until then came from the old
    // folder, so the green file must still be there.
    EXPECT_TRUE(Proche(CouleurAuCentre(ancien + "1.jpg"), Qt::green)) << "the old folder is never written";
    verifier({{1, Qt::yellow, "the new picture"}, {2, Qt::blue, "own"}, {3, Qt::red, "program's"}}, "after a new picture");

    FichierBaseDonnees.NumeroIdentificationBaseCourante = [] { return uint16_t(4322); };
    // The number and the path change together: a new path alone would still find the old folder
    // through the number 4321.
    CheminBase = BaseDans("autre", "Autre.TVL");
    verifier({{3, Qt::red, "another number reads only the program's"}}, "another base");
    CheminBase.clear();
    // The number is set back to that of the old folder while no base is open, which shows that
    // without a base path the number alone does not lead there.
    FichierBaseDonnees.NumeroIdentificationBaseCourante = [] { return uint16_t(4321); };
    verifier({{3, Qt::red, "no base: the program's only"}}, "no base");
}

// ---- The images stream -----------------------------------------------------------------------------

void AjouterBloc(std::vector<uint8_t>& flux, uint32_t ident, const QByteArray& donnees, uint64_t taille) {
    // The announced size is a parameter apart from the data, so a test can build a block that
    // claims more than it holds.
    uint8_t entete[12] = {};
    EcrireU32(ident, entete);
    // The size is written on 8 bytes, lowest first: 300 gives 44, then 1, then six zeros.
    for (int i = 0; i < 8; ++i) entete[4 + i] = uint8_t(taille >> (8 * i));
    flux.insert(flux.end(), entete, entete + 12);
    flux.insert(flux.end(), donnees.begin(), donnees.end());
}

// Every block is read, not only the first four; a block without data or whose data are no JPEG
// gives no image; a block longer than what is left ends the reading.
TEST_F(Categories, FluxDesImagesLuEnEntier) {
    const QByteArray jpeg = OctetsImage(Uni(6, 4, Qt::green), "JPEG");
    std::vector<uint8_t> flux;
    AjouterBloc(flux, 1, jpeg, uint64_t(jpeg.size()));
    AjouterBloc(flux, 2, jpeg, uint64_t(jpeg.size()));
    // Empty and undecodable blocks are placed in the middle, so the reader has to step over them
    // by their size to reach blocks 5 and 6.
    AjouterBloc(flux, 3, {}, 0);
    AjouterBloc(flux, 4, QByteArray("pas une image"), 13);
    AjouterBloc(flux, 5, jpeg, uint64_t(jpeg.size()));
    AjouterBloc(flux, 6, jpeg, uint64_t(jpeg.size()));
    std::vector<uint32_t> idents;
    for (const ImageCategorie& i : ImagesCategoriesDuFlux(flux)) {
        idents.push_back(i.Ident);
        EXPECT_EQ(i.Image.size(), QSize(6, 4));
    }
    EXPECT_EQ(idents, (std::vector<uint32_t>{1, 2, 5, 6}));

    // The claimed size is far beyond the 10 bytes present, and its low 32 bits are all zero: a
    // reader that dropped the high half would take the block for an empty one. Block 8 is valid
    // but must not be reached, so the count stays at 4.
    AjouterBloc(flux, 7, jpeg.left(10), uint64_t(1) << 40);
    AjouterBloc(flux, 8, jpeg, uint64_t(jpeg.size()));
    EXPECT_EQ(ImagesCategoriesDuFlux(flux).size(), 4u) << "nothing past a block that does not fit";
    flux.resize(flux.size() - 3);
    // Five bytes are fewer than the 12 of a header, so the reader must stop before reading an
    // ident or a size.
    EXPECT_EQ(ImagesCategoriesDuFlux({flux.begin(), flux.begin() + 5}).size(), 0u) << "a header cut short";
}

} // namespace
