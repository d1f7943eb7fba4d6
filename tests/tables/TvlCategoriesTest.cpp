#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "foundation/QzDirectory.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/web/TvlCategories.h"

using namespace tvl;

namespace {

class Categories : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        CategoriesDefinirTable();
        FichierBaseDonnees.NumeroIdentificationBaseCourante = [] { return uint16_t(4321); };
    }
    void TearDown() override {
        for (auto* f : {&DossierImagesCategoriesBase, &DossierImagesCategoriesDefaut}) {
            std::string d;
            f(d);
            TDirectory::Supprimer(d, true);
        }
        essai::RendreBase();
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
    EXPECT_EQ(CategorieCourante().Nom.Texte(), "Divers");
    ASSERT_TRUE(CategoriesTrouverParIdent(2));
    EXPECT_EQ(CategorieCourante().Nom.Texte(), "\xC9v\xE9nements sportifs");
    EXPECT_EQ(CategorieCourante().Code.Texte(), CategorieCourante().Nom.Texte());
    EXPECT_TRUE(CategorieAvecReponse(Numero()));

    // A school's category coded by its ident.
    UniteCategories().Compteur() = 11;
    ASSERT_TRUE(CreerCategorie("Voyages", false, false, false));
    EXPECT_EQ(CategorieCourante().Code.Texte(), "12");
    EXPECT_FALSE(CategorieAvecReponse(Numero()));
    EXPECT_FALSE(CreerCategorie("12", true, true, true)) << "the code 12 is taken";
    EXPECT_TRUE(ModifierPublieeCategorieDe(Numero(), true));
    EXPECT_FALSE(ModifierPublieeCategorieDe(999, true));
    EXPECT_TRUE(ModifierNomCategorie("Voyages scolaires"));
    EXPECT_EQ(CategorieCourante().Code.Texte(), "12") << "the code never changes";
}

// The default category is read in the base: categories made one by one, as a loaded base has them,
// name it as well as the defaults' creation does; without it there is none. The cursor stays.
TEST_F(Categories, ParDefautLueDansLaBase) {
    EXPECT_EQ(CategorieParDefaut(), 0u);
    ASSERT_TRUE(CreerCategorie("Sorties", true, true, true));
    EXPECT_EQ(CategorieParDefaut(), 0u);
    ASSERT_TRUE(CreerCategorie(TraduireCle("TvlInternetCategorieDivers"), true, true, true));
    const uint32_t divers = Numero();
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
    EXPECT_NE(base.find("/Image/CategorieDesActualites/4321/"), std::string::npos);

    // No image anywhere: 12 bytes a category.
    FluxBaseMemoire vide;
    EXPECT_TRUE(LireToutesImagesCategories(vide));
    ASSERT_EQ(vide.Octets().size(), 24u);
    EXPECT_EQ(LireU32(vide.Octets().data()), 1u);
    EXPECT_EQ(LireU32(vide.Octets().data() + 4), 0u);

    // An image in both folders is taken from the base's, found whatever its letters' case.
    Deposer(defaut, "1.jpg", Jpeg(Qt::red));
    Deposer(base, "1.JPG", Jpeg(Qt::blue));
    FluxBaseMemoire flux;
    LireToutesImagesCategories(flux);
    const auto& o = flux.Octets();
    const uint64_t n = LireU32(o.data() + 4) | uint64_t(LireU32(o.data() + 8)) << 32;
    ASSERT_GT(n, 0u);
    ASSERT_EQ(o.size(), 12 + n + 12);
    QImage lue;
    ASSERT_TRUE(lue.loadFromData(o.data() + 12, int(n), "JPEG"));
    EXPECT_GT(qBlue(lue.pixel(2, 2)), 200);

    // Written from a stream: kept only when it decodes as a JPEG image.
    const QByteArray jpeg = Jpeg(Qt::green);
    FluxBaseMemoire image(std::vector<uint8_t>(jpeg.begin(), jpeg.end()));
    std::string chemin;
    ASSERT_TRUE(EcrireImageCategorie(a, image));
    CheminImageCategorie(a, chemin);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(chemin + ".jpg")));
    std::vector<uint8_t> abime(jpeg.begin(), jpeg.begin() + 40);
    abime.resize(400, 0xFF);
    FluxBaseMemoire mauvais(abime);
    QFile::remove(QString::fromStdString(chemin + ".jpg"));
    EXPECT_TRUE(EcrireImageCategorie(a, mauvais));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(chemin + ".jpg")));
}

} // namespace
