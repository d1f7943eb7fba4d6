// L'attribution des photos d'un dossier d'après les noms de fichiers et leur export : un dossier
// d'images venues d'ailleurs (JPEG, JPEG d'un octet sous et sur 300000 octets, GIF, bitmap, GIF qui
// annonce 30000 × 30000 points, JPEG coupé, fichier nommé ".jpg", homonymes, numéros nationaux),
// chaque issue vérifiée sur les fichiers du magasin ; l'export deux fois dans un même dossier.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "basefile/CreationBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "people/pupils/photos/AttributionPhotos.h"
#include "people/pupils/photos/EcnAttributionPhoto.h"
#include "people/pupils/photos/ImagesPhotos.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/windows/Folders.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

QByteArray EncoderAttribution(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer b(&octets);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    EXPECT_TRUE(w.write(image)) << format;
    return octets;
}

QImage ImageAttribution(int w, int h, int graine) {
    QImage i(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) i.setPixelColor(x, y, QColor((x * 7 + graine) % 256, (y * 5) % 256, (x + y + graine) % 256));
    return i;
}

QByteArray JpegAttribution(int graine) { return EncoderAttribution(ImageAttribution(20, 16, graine), "jpeg"); }

// Des octets nuls après le marqueur de fin : un JPEG complet à la taille voulue.
QByteArray JpegDeTaille(qsizetype taille, int graine) {
    QByteArray j = JpegAttribution(graine);
    j.append(QByteArray(taille - j.size(), '\0'));
    return j;
}

// Un GIF d'un point, écrit à la main (le codec n'écrit pas de GIF).
QByteArray PetitGifAttribution() {
    const unsigned char g[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xFF,
                               0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C,
                               0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return QByteArray(reinterpret_cast<const char*>(g), sizeof g);
}

// Un GIF d'un point dont l'écran logique et l'image annoncent 30000 × 30000 points.
QByteArray GifGeant() {
    const unsigned char g[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x30, 0x75, 0x30, 0x75, 0x80, 0x00, 0x00, 0xFF,
                               0xFF, 0xFF, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x30, 0x75, 0x30, 0x75,
                               0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return QByteArray(reinterpret_cast<const char*>(g), sizeof g);
}

QByteArray LireAttribution(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireAttribution(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(octets), octets.size());
}

class AttributionPhotosDossier : public ::testing::Test {
public:
    uint32_t classe = 0;
    QTemporaryDir dossier;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        Entete.IdentifiantBase = 40217;
        ASSERT_TRUE(CreerClasse("6A"));
        classe = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    void TearDown() override {
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        FermerBase();
    }
    uint32_t Eleve(const std::string& nom, const std::string& prenom, const std::string& prenom2 = {},
                   const std::string& numero = {}, double naissance = 40000) {
        EXPECT_TRUE(CreerEleve(nom, prenom, classe, naissance)) << nom << " " << prenom;
        const uint32_t e = StockageNumeroRecordCourant(UniteEleves().Table());
        tvl::Eleve image = EleveCourant();
        image.Prenom2.Affecter(prenom2);
        image.Prenom3.Affecter("");
        image.NumeroNational.Affecter(numero);
        EXPECT_TRUE(ModifierEleve(image, false));
        return e;
    }
    void Fichier(const char* nom, const QByteArray& octets) { EcrireAttribution(dossier.filePath(nom), octets); }
    ParametresPhotos Parametres(int syntaxe, bool professeurs = false) {
        ParametresPhotos p;
        p.Professeurs = professeurs;
        p.Syntaxe = syntaxe;
        p.Dossier = dossier.path().toStdString() + "/";
        p.Personnes = PersonnesPhotos(professeurs, false, kDonneesPhotoTous, {});
        return p;
    }
    static QByteArray Photo(uint32_t eleve) {
        TFluxMemoire f;
        LirePhotoEleve(eleve, f);
        return f.EnOctets();
    }
};

// Le dossier entier, nom puis prénoms : chaque élève et ce que le magasin garde de lui.
TEST_F(AttributionPhotosDossier, ChaqueFichierSelonSonContenu) {
    const QByteArray jpeg = JpegAttribution(1), sous = JpegDeTaille(299999, 2), sur = JpegDeTaille(300001, 3);
    const QByteArray gif = PetitGifAttribution();
    const QByteArray bmp = EncoderAttribution(ImageAttribution(12, 10, 5), "bmp");
    const QByteArray coupe = JpegAttribution(6).left(JpegAttribution(6).size() / 2);
    Fichier("DUPONT.Jean Paul.jpg", jpeg);
    Fichier("DUPONT.Jean Paul.jpeg", JpegAttribution(9));  // .jpg d'abord
    Fichier("MARTIN.Luc.jpg", sous);
    Fichier("PETIT.Zoe.jpg", sur);
    Fichier("ROUX.Eva.gif", gif);
    Fichier("BLANC.Noe.bmp", bmp);
    Fichier("GEANT.Max.gif", GifGeant());
    Fichier("COUPE.Lea.jpg", coupe);
    Fichier("FAUX.Ana.gif", jpeg);  // un JPEG sous l'extension d'un GIF
    Fichier("LEROY.Paul.jpg", JpegAttribution(7));  // le nom et le premier prénom
    Fichier("BERNARD.Tom.jpg", JpegAttribution(8));  // deux élèves de ce nom
    Fichier("MOREAU.Ines.jpg", JpegAttribution(10)); // MOREAU Ines et Moreau ines : homonymes du nom court
    Fichier(".jpg", JpegAttribution(11));

    struct Attendu {
        uint32_t eleve;
        const char* qui;
        QByteArray photo;  // vide : sans photo ; "reduite" : réduite sous la borne ; "converti" : à la taille
        QSize taille = {};
    };
    const uint32_t dupont = Eleve("DUPONT", "Jean", "Paul");
    const uint32_t martin = Eleve("MARTIN", "Luc");
    const uint32_t petit = Eleve("PETIT", "Zoe");
    const uint32_t roux = Eleve("ROUX", "Eva");
    const uint32_t blanc = Eleve("BLANC", "Noe");
    const uint32_t geant = Eleve("GEANT", "Max");
    const uint32_t coupeE = Eleve("COUPE", "Lea");
    const uint32_t faux = Eleve("FAUX", "Ana");
    const uint32_t leroy = Eleve("LEROY", "Paul", "Henri");
    const uint32_t bernard1 = Eleve("BERNARD", "Tom", {}, {}, 40000);
    const uint32_t bernard2 = Eleve("BERNARD", "Tom", {}, {}, 40100);
    const uint32_t moreau1 = Eleve("MOREAU", "Ines", "Marie");
    const uint32_t moreau2 = Eleve("Moreau", "ines", "Claire", {}, 40200);
    const uint32_t absent = Eleve("ABSENT", "Rose");

    ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
    const CompteRenduPhotos c = AttribuerPhotos(p);

    const Attendu attendus[] = {
        {dupont, "the .jpg file before the .jpeg one, kept as it is", jpeg},
        {martin, "one byte under the limit: kept as it is", sous},
        {petit, "one byte over the limit: reduced", "reduite"},
        {roux, "a GIF converted", "converti", QSize(1, 1)},
        {blanc, "a bitmap converted", "converti", QSize(12, 10)},
        {geant, "a GIF declaring 30000 x 30000 points: refused", {}},
        {coupeE, "a cut JPEG: refused", {}},
        {faux, "content not of its extension: refused", {}},
        {leroy, "name and first given name in the second pass", JpegAttribution(7)},
        {bernard1, "namesake with another birth date", {}},
        {bernard2, "namesake with another birth date", {}},
        {moreau1, "short-name namesake, case apart", {}},
        {moreau2, "short-name namesake, case apart", {}},
        {absent, "no file", {}},
    };
    for (const Attendu& a : attendus) {
        SCOPED_TRACE(a.qui);
        const QByteArray stockee = Photo(a.eleve);
        if (a.photo.isEmpty()) {
            EXPECT_TRUE(EleveSansPhoto(a.eleve));
        } else if (a.photo == "reduite") {
            EXPECT_TRUE(EstDonneeJPEG(stockee));
            EXPECT_LE(stockee.size(), 300000);
            EXPECT_NE(stockee, sur);
        } else if (a.photo == "converti") {
            EXPECT_TRUE(EstDonneeJPEG(stockee));
            EXPECT_EQ(DecoderImage(stockee).size(), a.taille);
        } else {
            EXPECT_EQ(stockee, a.photo);
        }
    }
    EXPECT_EQ(c.Attribuees, 6);
    EXPECT_EQ(c.Reduites, 1);
    std::vector<std::string> refuses = c.Refuses;
    std::sort(refuses.begin(), refuses.end());
    EXPECT_EQ(refuses, (std::vector<std::string>{"COUPE.Lea.jpg", "FAUX.Ana.gif", "GEANT.Max.gif"}));
    std::vector<std::string> homonymes = c.Homonymes;
    std::sort(homonymes.begin(), homonymes.end());
    EXPECT_EQ(homonymes, (std::vector<std::string>{"BERNARD Tom", "BERNARD Tom"}));
    EXPECT_TRUE(c.SansNom.empty());
    EXPECT_FALSE(c.Interrompu);

    // le compte rendu les nomme
    const std::string texte = TexteCompteRenduPhotos(c, false);
    for (const char* nom : {"COUPE.Lea.jpg", "GEANT.Max.gif", "BERNARD Tom"}) EXPECT_NE(texte.find(nom), std::string::npos) << nom;

    // prénoms puis nom, délimiteur "_" : le fichier de l'autre syntaxe ne sert pas
    Fichier("Rose_ABSENT.jpg", JpegAttribution(12));
    Fichier("ABSENT_Rose.jpg", JpegAttribution(13));
    p.Syntaxe = kSyntaxePhotoPrenomsNom;
    p.Delimiteur = "_";
    EXPECT_EQ(AttribuerPhotos(p).Attribuees, 1);
    EXPECT_EQ(Photo(absent), JpegAttribution(12));
}

// Numéro national : le fichier du numéro ; un élève sans numéro n'est pas cherché sous ".jpg" mais
// listé ; pas de seconde passe ; les historiques passés.
TEST_F(AttributionPhotosDossier, NumeroNational) {
    Fichier("123456789AB.jpg", JpegAttribution(1));
    Fichier(".jpg", JpegAttribution(2));
    Fichier("SANS.Numero.jpg", JpegAttribution(3));
    Fichier("987654321CD.jpg", JpegAttribution(4));
    const uint32_t avec = Eleve("AVEC", "Numero", {}, "123456789AB");
    const uint32_t sans = Eleve("SANS", "Numero");
    const uint32_t historique = Eleve("HISTO", "Rique", {}, "987654321CD");
    ASSERT_TRUE(SurEleve(historique, [] { ModifierHistoriqueEleve(true); }));
    const CompteRenduPhotos c = AttribuerPhotos(Parametres(kSyntaxePhotoNumeroNational));
    EXPECT_EQ(c.Attribuees, 1);
    EXPECT_EQ(Photo(avec), JpegAttribution(1));
    EXPECT_TRUE(EleveSansPhoto(sans));
    EXPECT_TRUE(EleveSansPhoto(historique));
    EXPECT_EQ(c.SansNom, std::vector<std::string>{"SANS Numero"});
}

// Les professeurs : nom puis prénom, homonymes sans photo ; une interruption arrête le reste.
TEST_F(AttributionPhotosDossier, ProfesseursEtInterruption) {
    ASSERT_TRUE(CreerProfesseur("BLANC", "Luc"));
    const uint32_t blanc = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    ASSERT_TRUE(CreerProfesseur("ROUX", "Ana"));
    const uint32_t roux = StockageNumeroRecordCourant(UniteProfesseurs().Table());
    Fichier("BLANC.Luc.jpg", JpegAttribution(1));
    Fichier("ROUX.Ana.bmp", EncoderAttribution(ImageAttribution(8, 8, 2), "bmp"));
    ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms, true);
    EXPECT_NE(std::find(p.Personnes.begin(), p.Personnes.end(), roux), p.Personnes.end());
    p.Personnes = {blanc, roux};
    int appels = 0;
    const CompteRenduPhotos arrete = AttribuerPhotos(p, [&](uint32_t, uint32_t) { return ++appels < 2; });
    EXPECT_TRUE(arrete.Interrompu);
    EXPECT_EQ(arrete.Attribuees, 1);
    EXPECT_TRUE(ProfesseurSansPhoto(roux));
    const CompteRenduPhotos c = AttribuerPhotos(p);
    EXPECT_EQ(c.Attribuees, 2);
    TFluxMemoire f;
    LirePhotoProfesseur(blanc, f);
    EXPECT_EQ(f.EnOctets(), JpegAttribution(1));
    EXPECT_FALSE(ProfesseurSansPhoto(roux));
}

// Ce que le magasin des élèves tient : chaque entrée de son dossier, un fichier avec ses octets.
std::map<QString, QByteArray> MagasinAttribution() {
    std::string d;
    RepertoirePhotosEleves(d);
    std::map<QString, QByteArray> r;
    QDirIterator it(QString::fromStdString(d), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString chemin = it.next();
        r[chemin] = it.fileInfo().isDir() ? QByteArray("<dossier>") : LireAttribution(chemin);
    }
    return r;
}

bool ResteACoteAttribution(const std::map<QString, QByteArray>& magasin) {
    return std::any_of(magasin.begin(), magasin.end(), [](const auto& e) { return e.first.contains(".tmp"); });
}

// Un dossier plus long que l'avance des fils, chaque sorte de fichier mêlée aux autres : lus dans
// plusieurs fils, le magasin et le compte rendu sont ceux d'un passage un à un, listes dans le même
// ordre. Une photo déjà rangée reste entière quand le nouveau fichier est refusé ou ne peut prendre
// sa place.
TEST_F(AttributionPhotosDossier, PlusieursFilsCommeUnAUn) {
    enum Sorte { Bon, Gif, Coupe, TropGros, Court, Homonyme, Absent, Occupe, Sortes };
    std::vector<uint32_t> eleves;
    std::map<uint32_t, QByteArray> anciennes;
    for (int i = 0; i < 60; ++i) {
        const std::string nom = "NOM" + std::to_string(i);
        const Sorte sorte = Sorte(i % Sortes);
        const uint32_t e = Eleve(sorte == Homonyme ? "HOMONYME" : nom, "Prenom", "Second", {}, 40000 + i);
        eleves.push_back(e);
        const std::string fichier = nom + ".Prenom Second";
        switch (sorte) {
        case Bon: Fichier((fichier + ".jpg").c_str(), JpegAttribution(i)); break;
        case Gif: Fichier((fichier + ".gif").c_str(), PetitGifAttribution()); break;
        case Coupe: Fichier((fichier + ".jpg").c_str(), JpegAttribution(i).left(200)); break;
        case TropGros: Fichier((fichier + ".jpeg").c_str(), JpegDeTaille(300001, i)); break;
        case Court: Fichier((nom + ".Prenom.bmp").c_str(), EncoderAttribution(ImageAttribution(6, 5, i), "bmp")); break;
        case Homonyme: Fichier("HOMONYME.Prenom Second.jpg", JpegAttribution(i)); break;
        case Absent: break;
        case Occupe: {
            Fichier((fichier + ".jpg").c_str(), JpegAttribution(i));
            std::string chemin;
            CheminPhotoEleve(e, chemin);
            ASSERT_TRUE(QDir().mkpath(QString::fromStdString(chemin) + ".jpg"));
            break;
        }
        case Sortes: break;
        }
        // un élève sur trois a déjà une photo
        if (i % 3 == 0 && sorte != Occupe) {
            anciennes[e] = JpegAttribution(1000 + i);
            TFluxMemoire f;
            f.Ecrire(anciennes[e].constData(), size_t(anciennes[e].size()));
            ASSERT_TRUE(EcrirePhotoEleve(e, f));
        }
    }
    const std::map<QString, QByteArray> avant = MagasinAttribution();

    ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
    p.Fils = 1;
    std::vector<uint32_t> jaugeUnAUn;
    const CompteRenduPhotos unAUn = AttribuerPhotos(p, [&](uint32_t rang, uint32_t) {
        jaugeUnAUn.push_back(rang);
        return true;
    });
    const std::map<QString, QByteArray> apresUnAUn = MagasinAttribution();
    EXPECT_FALSE(ResteACoteAttribution(apresUnAUn));

    for (int fils : {4, 0}) {
        SCOPED_TRACE(fils);
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        std::string magasin;
        RepertoirePhotosEleves(magasin);
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(magasin)));
        for (const auto& [chemin, octets] : avant) {
            if (octets == "<dossier>") ASSERT_TRUE(QDir().mkpath(chemin));
            else EcrireAttribution(chemin, octets);
        }
        p.Fils = fils;
        std::vector<uint32_t> jauge;
        const CompteRenduPhotos c = AttribuerPhotos(p, [&](uint32_t rang, uint32_t) {
            jauge.push_back(rang);
            return true;
        });
        EXPECT_EQ(MagasinAttribution(), apresUnAUn);
        EXPECT_EQ(c.Attribuees, unAUn.Attribuees);
        EXPECT_EQ(c.Reduites, unAUn.Reduites);
        EXPECT_EQ(c.Refuses, unAUn.Refuses);
        EXPECT_EQ(c.Homonymes, unAUn.Homonymes);
        EXPECT_EQ(c.SansNom, unAUn.SansNom);
        EXPECT_EQ(TexteCompteRenduPhotos(c, false), TexteCompteRenduPhotos(unAUn, false));
        EXPECT_EQ(jauge, jaugeUnAUn);
    }

    // ce que le passage un à un a fait de chacun
    const uint32_t total = uint32_t(eleves.size()) * 2;
    ASSERT_EQ(jaugeUnAUn.size(), total);
    for (uint32_t r = 0; r < total; ++r) EXPECT_EQ(jaugeUnAUn[r], r);
    for (int i = 0; i < int(eleves.size()); ++i) {
        const uint32_t e = eleves[i];
        const Sorte sorte = Sorte(i % Sortes);
        SCOPED_TRACE(i);
        const QByteArray photo = Photo(e);
        switch (sorte) {
        case Bon: EXPECT_EQ(photo, JpegAttribution(i)); break;
        case Gif: EXPECT_EQ(DecoderImage(photo).size(), QSize(1, 1)); break;
        case TropGros: EXPECT_TRUE(EstDonneeJPEG(photo) && photo.size() <= 300000); break;
        case Court: EXPECT_EQ(DecoderImage(photo).size(), QSize(6, 5)); break;
        case Coupe:
        case Homonyme:
        case Absent:
            // refusé, sans fichier ou homonyme : l'ancienne photo entière, ou toujours aucune
            if (anciennes.count(e)) EXPECT_EQ(photo, anciennes[e]);
            else EXPECT_TRUE(EleveSansPhoto(e));
            break;
        case Occupe: {
            std::string chemin;
            CheminPhotoEleve(e, chemin);
            EXPECT_TRUE(QFileInfo(QString::fromStdString(chemin) + ".jpg").isDir());
            break;
        }
        case Sortes: break;
        }
    }
    // 60 élèves, 8 sortes : 8 de chaque sorte pour les quatre premières, 7 pour les suivantes
    EXPECT_EQ(unAUn.Attribuees, 8 + 8 + 8 + 7);
    EXPECT_EQ(unAUn.Reduites, 8);
    EXPECT_EQ(unAUn.Homonymes.size(), 7u);
    // listés dans l'ordre des élèves du traitement
    std::vector<std::string> refusesAttendus;
    for (uint32_t e : p.Personnes) {
        const auto i = std::find(eleves.begin(), eleves.end(), e) - eleves.begin();
        if (i % Sortes == Coupe || i % Sortes == Occupe) refusesAttendus.push_back("NOM" + std::to_string(i) + ".Prenom Second.jpg");
    }
    EXPECT_EQ(unAUn.Refuses, refusesAttendus);
}

// Une interruption au milieu d'un passage à plusieurs fils : les élèves d'avant ont leur photo,
// aucun de ceux d'après, même ceux dont le fichier était déjà lu et écrit à côté, et rien ne reste
// à côté dans le magasin.
TEST_F(AttributionPhotosDossier, InterruptionAvecPlusieursFils) {
    std::vector<uint32_t> eleves;
    for (int i = 0; i < 30; ++i) {
        const std::string nom = "NOM" + std::to_string(i);
        eleves.push_back(Eleve(nom, "Prenom"));
        Fichier((nom + ".Prenom.jpg").c_str(), JpegAttribution(i));
    }
    for (uint32_t arret : {0u, 1u, 10u, 29u}) {
        SCOPED_TRACE(arret);
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
        p.Fils = 4;
        const CompteRenduPhotos c = AttribuerPhotos(p, [&](uint32_t rang, uint32_t) { return rang < arret; });
        EXPECT_TRUE(c.Interrompu);
        EXPECT_EQ(c.Attribuees, int(arret));
        for (uint32_t i = 0; i < eleves.size(); ++i) {
            if (i < arret) EXPECT_EQ(Photo(eleves[i]), JpegAttribution(int(i))) << i;
            else EXPECT_TRUE(EleveSansPhoto(eleves[i])) << i;
        }
        EXPECT_FALSE(ResteACoteAttribution(MagasinAttribution()));
    }
}

// Les noms viennent de la base, saisis ou importés : un nom de base qui, joint au dossier choisi,
// en sortirait (séparateur, "..") ou qui tient un caractère de commande n'est pas cherché. L'élève
// est listé comme ceux qui n'ont pas de nom, rien n'est lu hors du dossier ni rangé.
TEST_F(AttributionPhotosDossier, NomQuiSortiraitDuDossier) {
    // le dossier choisi est un sous-dossier : les fichiers à côté de lui sont dehors
    ASSERT_TRUE(QDir(dossier.path()).mkdir("choisi"));
    const QString choisi = dossier.filePath("choisi") + "/";
    const std::map<QString, QByteArray> dehors = {
        {dossier.filePath("DEHORS.Max.jpg"), JpegAttribution(1)},
        {dossier.filePath("DEHORS.Max Leo.jpg"), JpegAttribution(2)},
        {dossier.filePath("LOIN.jpg"), JpegAttribution(3)},
    };
    for (const auto& [chemin, octets] : dehors) EcrireAttribution(chemin, octets);
    EcrireAttribution(choisi + "A\\B.Max.jpg", JpegAttribution(4));
    EcrireAttribution(choisi + "TAB\tX.Max.jpg", JpegAttribution(5));
    EcrireAttribution(choisi + "...jpg", JpegAttribution(6));
    EcrireAttribution(choisi + "SAGE.Max.jpg", JpegAttribution(7));
    EcrireAttribution(choisi + "11.jpg", JpegAttribution(8));

    const uint32_t dehors1 = Eleve("../DEHORS", "Max", {}, "../LOIN");
    const uint32_t dehors2 = Eleve("../DEHORS", "Max", "Leo", "..", 40100);
    const uint32_t antislash = Eleve("A\\B", "Max");
    const uint32_t commande = Eleve("TAB\tX", "Max");
    const uint32_t sage = Eleve("SAGE", "Max", {}, "11");

    struct Cas {
        int syntaxe;
        std::vector<std::string> listes;  // les élèves listés, dans leur ordre
    } const cas[] = {
        {kSyntaxePhotoNomPrenoms, {"../DEHORS Max", "../DEHORS Max Leo", "A\\B Max", "TAB\tX Max"}},
        {kSyntaxePhotoNumeroNational, {"../DEHORS Max", "../DEHORS Max Leo", "A\\B Max", "TAB\tX Max"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.syntaxe);
        QDir(QString::fromStdString(win::DataFolder()) + "/PHOTO").removeRecursively();
        for (int fils : {1, 4}) {
            ParametresPhotos p = Parametres(c.syntaxe);
            p.Dossier = choisi.toStdString();
            p.Fils = fils;
            const CompteRenduPhotos r = AttribuerPhotos(p);
            EXPECT_EQ(r.Attribuees, 1);
            EXPECT_EQ(r.SansNom, c.listes);
            EXPECT_TRUE(r.Refuses.empty());
            EXPECT_TRUE(r.Homonymes.empty());
            for (uint32_t e : {dehors1, dehors2, antislash, commande}) EXPECT_TRUE(EleveSansPhoto(e)) << e;
            EXPECT_EQ(Photo(sage), JpegAttribution(c.syntaxe == kSyntaxePhotoNumeroNational ? 8 : 7));
            EXPECT_EQ(MagasinAttribution().size(), 1u);
        }
        EXPECT_EQ(NomFichierPhotoEleve(dehors1, c.syntaxe, "."), "");
    }
    for (const auto& [chemin, octets] : dehors) EXPECT_EQ(LireAttribution(chemin), octets) << chemin.toStdString();
    EXPECT_EQ(NomFichierPhotoEleve(sage, kSyntaxePhotoNomPrenoms, "."), "SAGE.Max");
}

TEST(AttributionPhotos, Delimiteurs) {
    for (const char* refuse : {"\\", "/", ":", "*", "?", "\"", "<", ">", "|", "\t", "", ".."})
        EXPECT_FALSE(DelimiteurPhotoAutorise(refuse)) << "[" << refuse << "]";
    for (const char* admis : {".", "_", "-", " ", "+", "\xE9"}) EXPECT_TRUE(DelimiteurPhotoAutorise(admis)) << "[" << admis << "]";
}

// Deux exports dans le même dossier : chaque fichier est la photo entière ; un fichier qui ne peut
// être écrit est listé et ce qui occupait son nom reste tel quel ; un élève sans numéro national est
// listé sans arrêter les autres.
TEST_F(AttributionPhotosDossier, ExportDeuxFoisDansUnDossier) {
    const uint32_t a = Eleve("ARNAUD", "Luc", "Marc", "111");
    const uint32_t b = Eleve("BERNARD", "Eva", {}, "");
    const uint32_t c = Eleve("CLEMENT", "Zoe", {}, "333");
    std::map<uint32_t, QByteArray> photos;
    int graine = 1;
    for (uint32_t e : {a, b, c}) {
        photos[e] = JpegAttribution(graine++);
        TFluxMemoire f;
        f.Ecrire(photos[e].constData(), size_t(photos[e].size()));
        ASSERT_TRUE(EcrirePhotoEleve(e, f));
    }
    QTemporaryDir sortie;
    ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
    p.Dossier = sortie.path().toStdString();
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        const CompteRenduPhotos r = ExporterPhotos(p);
        EXPECT_EQ(r.Attribuees, 3);
        EXPECT_EQ(LireAttribution(sortie.filePath("ARNAUD.Luc Marc.jpg")), photos[a]);
        EXPECT_EQ(LireAttribution(sortie.filePath("BERNARD.Eva.jpg")), photos[b]);
        EXPECT_EQ(LireAttribution(sortie.filePath("CLEMENT.Zoe.jpg")), photos[c]);
        EXPECT_EQ(QDir(sortie.path()).entryList(QDir::Files).size(), 3) << "no temporary file left";
    }
    // une photo changée remplace l'ancienne entière
    const QByteArray nouvelle = JpegAttribution(40);
    TFluxMemoire f;
    f.Ecrire(nouvelle.constData(), size_t(nouvelle.size()));
    ASSERT_TRUE(EcrirePhotoEleve(a, f));
    // un dossier occupe le nom de CLEMENT : il ne peut être remplacé
    ASSERT_TRUE(QFile::remove(sortie.filePath("CLEMENT.Zoe.jpg")));
    ASSERT_TRUE(QDir(sortie.path()).mkdir("CLEMENT.Zoe.jpg"));
    EcrireAttribution(sortie.filePath("CLEMENT.Zoe.jpg/garde.txt"), "garde");
    const CompteRenduPhotos r = ExporterPhotos(p);
    EXPECT_EQ(r.Attribuees, 2);
    EXPECT_EQ(r.Refuses, std::vector<std::string>{"CLEMENT.Zoe.jpg"});
    EXPECT_EQ(LireAttribution(sortie.filePath("ARNAUD.Luc Marc.jpg")), nouvelle);
    EXPECT_EQ(LireAttribution(sortie.filePath("CLEMENT.Zoe.jpg/garde.txt")), QByteArray("garde"));

    // numéro national, par la classe : BERNARD, sans numéro, est listé, CLEMENT écrit après lui
    QTemporaryDir numeros;
    p.Dossier = numeros.path().toStdString();
    p.Syntaxe = kSyntaxePhotoNumeroNational;
    const CompteRenduPhotos n = ExporterPhotosEnsembles(false, {classe}, p);
    EXPECT_EQ(n.Attribuees, 2);
    EXPECT_EQ(n.SansNom, std::vector<std::string>{"BERNARD Eva"});
    QStringList fichiers = QDir(numeros.path()).entryList(QDir::Files);
    fichiers.sort();
    EXPECT_EQ(fichiers, (QStringList{"111.jpg", "333.jpg"}));
    EXPECT_EQ(LireAttribution(numeros.filePath("333.jpg")), photos[c]);

    // personne sans photo : rien d'exporté
    for (uint32_t e : {a, b, c}) SupprimerPhotoEleve(e);
    QTemporaryDir vide;
    p.Dossier = vide.path().toStdString();
    const CompteRenduPhotos rien = ExporterPhotos(p);
    EXPECT_EQ(rien.Attribuees, 0);
    EXPECT_NE(TexteCompteRenduPhotos(rien, true).find("Aucune photo export"), std::string::npos);
}

// Deux élèves de mêmes nom et prénoms, sans numéro national, exportés par leur nom : un seul fichier,
// la photo du premier ; le second est listé, pas écrit, et le compte est celui des fichiers écrits.
// Par la classe aussi, les noms étant retenus d'une classe à l'autre : un élève que deux classes du
// lancement tiennent n'est écrit et compté qu'une fois.
TEST_F(AttributionPhotosDossier, ExportHomonymes) {
    const uint32_t premier = Eleve("BERNARD", "Tom", {}, {}, 40000);
    const uint32_t second = Eleve("BERNARD", "Tom", {}, {}, 40100);
    const uint32_t autre = Eleve("CLEMENT", "Zoe");
    std::map<uint32_t, QByteArray> photos;
    int graine = 1;
    for (uint32_t e : {premier, second, autre}) {
        photos[e] = JpegAttribution(graine++);
        TFluxMemoire f;
        f.Ecrire(photos[e].constData(), size_t(photos[e].size()));
        ASSERT_TRUE(EcrirePhotoEleve(e, f));
    }
    const std::function<CompteRenduPhotos(const ParametresPhotos&)> lancements[] = {
        [](const ParametresPhotos& p) { return ExporterPhotos(p); },
        [this](const ParametresPhotos& p) { return ExporterPhotosEnsembles(false, {classe}, p); },
        [this](const ParametresPhotos& p) { return ExporterPhotosEnsembles(false, {classe, classe}, p); },
    };
    for (size_t i = 0; i < std::size(lancements); ++i) {
        SCOPED_TRACE(i);
        QTemporaryDir sortie;
        ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
        p.Dossier = sortie.path().toStdString();
        const CompteRenduPhotos r = lancements[i](p);
        EXPECT_EQ(r.Attribuees, 2);
        EXPECT_EQ(r.Homonymes, std::vector<std::string>{"BERNARD Tom"});
        EXPECT_TRUE(r.Refuses.empty());
        EXPECT_TRUE(r.SansNom.empty());
        QStringList fichiers = QDir(sortie.path()).entryList(QDir::Files);
        fichiers.sort();
        EXPECT_EQ(fichiers, (QStringList{"BERNARD.Tom.jpg", "CLEMENT.Zoe.jpg"}));
        // tous deux dans l'ordre des enregistrements ; par la classe, dans celui des noms, égaux ici
        const QByteArray bernard = LireAttribution(sortie.filePath("BERNARD.Tom.jpg"));
        if (i == 0) EXPECT_EQ(bernard, photos[premier]);
        else EXPECT_TRUE(bernard == photos[premier] || bernard == photos[second]);
        EXPECT_EQ(LireAttribution(sortie.filePath("CLEMENT.Zoe.jpg")), photos[autre]);
        const std::string texte = TexteCompteRenduPhotos(r, true);
        EXPECT_EQ(texte.rfind("2 photos export", 0), 0u) << texte;
        EXPECT_NE(texte.find("Homonymes non export"), std::string::npos) << texte;
        EXPECT_NE(texte.find("BERNARD Tom"), std::string::npos) << texte;
    }

    // le magasin appelé seul pour une classe : le second est écarté, ou arrête l'export
    {
        QTemporaryDir sortie;
        int nombre = 0;
        std::vector<std::string> ecartes;
        EXPECT_TRUE(ExporterToutesPhotosElevesClasse(classe, sortie.path().toStdString(), 1, nombre, ".", &ecartes));
        EXPECT_EQ(nombre, 2);
        EXPECT_EQ(ecartes, std::vector<std::string>{"BERNARD Tom"});
        QTemporaryDir arret;
        nombre = 0;
        EXPECT_FALSE(ExporterToutesPhotosElevesClasse(classe, arret.path().toStdString(), 1, nombre, "."));
        EXPECT_EQ(nombre, 1);
        EXPECT_EQ(QDir(arret.path()).entryList(QDir::Files), QStringList{"BERNARD.Tom.jpg"});
    }

    // le seul BERNARD qui a une photo : un fichier, compté une fois
    SupprimerPhotoEleve(autre);
    SupprimerPhotoEleve(premier);
    QTemporaryDir sortie;
    ParametresPhotos p = Parametres(kSyntaxePhotoNomPrenoms);
    p.Dossier = sortie.path().toStdString();
    const CompteRenduPhotos r = ExporterPhotos(p);
    EXPECT_EQ(r.Attribuees, 1);
    EXPECT_TRUE(r.Homonymes.empty());
    EXPECT_EQ(QDir(sortie.path()).entryList(QDir::Files), QStringList{"BERNARD.Tom.jpg"});
    EXPECT_EQ(LireAttribution(sortie.filePath("BERNARD.Tom.jpg")), photos[second]);
}

} // namespace
} // namespace tvl
