#include "tables/web/TvlCategories.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <memory>

#include "foundation/QzDirectory.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomCategories = 3, kIndexCodeCategories = 4;
// The default categories' last: the information items' category when their layout has none.
constexpr const char* kCleCategorieParDefaut = "TvlInternetCategorieDivers";
// Bounds of an image taken from outside: what a news picture can reasonably be.
constexpr qint64 kTailleMaxImage = 16 * 1024 * 1024;
constexpr int kCoteMaxImage = 8000;

bool DecoderCategories(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Categorie*>(m);
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.Code.Lire(d + 55);
    r.AvecReponse = d[106];
    r.Publiee = d[107];
    return true;
}

void CoderCategories(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Categorie*>(m);
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    r.Code.Ecrire(d + 55);
    d[106] = r.AvecReponse;
    d[107] = r.Publiee;
}

void DefinirIndexCategories(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Categorie>(t);
    StockageDefinirIndex(t, kIndexNomCategories, 1, true);
    StockageDefinirPartieCle(t, kIndexNomCategories, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCodeCategories, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeCategories, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

void CompleterCode(void* m) {
    auto& r = *static_cast<Categorie*>(m);
    if (r.Code.Longueur == 0) r.Code.Affecter(std::to_string(r.Ident));
}

std::unique_ptr<TUniteTable> Unite_Categories;

QString EnQString(const std::string& s) { return QString::fromStdU16String(win::Cp1252ToUtf16(s)); }

// Decodes a JPEG image with bounds on the input and on the picture; a null image when it fails.
QImage DecoderJpeg(QIODevice& source) {
    if (source.size() <= 0 || source.size() > kTailleMaxImage) return {};
    QImageReader lecteur(&source, "jpeg");
    lecteur.setAutoTransform(false);
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.width() > kCoteMaxImage || taille.height() > kCoteMaxImage) return {};
    QImage image;
    if (!lecteur.read(&image)) return {};
    return image;
}

QByteArray EncoderJpeg(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    if (!ecrivain.write(image)) return {};
    return octets;
}

// The file of a name in a folder, found whatever the case of its letters; empty when none.
QString TrouverCategories(const std::string& dossier, const QString& nom) {
    const QDir d(EnQString(dossier));
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return {};
}

QString FichierImage(uint32_t ident) {
    const QString nom = QString::number(ident) + QStringLiteral(".jpg");
    std::string base, defaut;
    DossierImagesCategoriesBase(base);
    DossierImagesCategoriesDefaut(defaut);
    QString chemin = TrouverCategories(base, nom);
    return chemin.isEmpty() ? TrouverCategories(defaut, nom) : chemin;
}

void EcrireRecordImage(FluxBase& flux, uint32_t ident) {
    uint8_t entete[12] = {};
    EcrireU32(ident, entete);
    QByteArray octets;
    const QString chemin = FichierImage(ident);
    if (!chemin.isEmpty()) {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::ReadOnly)) {
            const QImage image = DecoderJpeg(fichier);
            if (!image.isNull()) octets = EncoderJpeg(image);
        }
    }
    const uint64_t taille = static_cast<uint64_t>(octets.size());
    for (int i = 0; i < 8; ++i) entete[4 + i] = static_cast<uint8_t>(taille >> (8 * i));
    flux.Ecrire(entete, 12);
    if (taille) flux.Ecrire(octets.constData(), static_cast<uint32_t>(taille));
}

} // namespace

DescriptionTable DescriptionCategories() {
    DescriptionTable d;
    DecrireEnregistrement<Categorie>(d);
    d.Tag = ".ICA";
    d.NumeroTable = 109;
    d.EmplacementCompteur = 129;
    d.OctetCommande = 0x73;
    d.TailleDisque = 108;
    d.Dispositions = {{{0, 0, 0, 0}, 108, DecoderCategories}};
    d.Coder = CoderCategories;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexCategories;
    d.IndexCleFichier = 2;
    d.CreerParDefaut = CreerCategoriesParDefaut;
    d.ApresIdent = CompleterCode;
    d.FusionEnTransfert = false;
    return d;
}

void CategoriesMettreAJourApresChargement() {}
TVL_DEFINIR_UNITE(Categorie, Categories, CategorieCourante, *Unite_Categories)

// No emptiness test: a category whose name exists is refused by the unique name index.
void CreerCategoriesParDefaut() {
    TCommandeEnCours cmd(CM_CREER_INTERNETCATEGORIE_PAR_DEFAUT);
    TCrochetTable crochet;
    for (const char* cle : {"TvlInternetCategorieSorties", "TvlInternetCategorieEvenementsSportifs",
                            "TvlInternetCategorieEvenementsArtistiques", kCleCategorieParDefaut})
        CreerCategorie(TraduireCle(cle), true, true, true);
}

// Read from the base each time, so that a base reopened or another station's gives it too.
uint32_t CategorieParDefaut() {
    if (!Unite_Categories || !Unite_Categories->Table()) return 0;
    const std::string nom = TraduireCle(kCleCategorieParDefaut);
    TPositionSauvee position(Unite_Categories->Table());
    uint32_t trouvee = 0;
    ParcourirNumeros(Unite_Categories->Table(), [&] {
        if (CategorieCourante().Nom.Texte() != nom) return false;
        trouvee = StockageNumeroRecordCourant(Unite_Categories->Table());
        return true;
    });
    return trouvee;
}

bool CreerCategorie(const std::string& nom, bool avecReponse, bool publiee, bool codeDuNom) {
    Categorie r;
    CategoriesInitialiserEnregistrement(r);
    r.Nom.Affecter(nom);
    r.AvecReponse = avecReponse ? 1 : 0;
    r.Publiee = publiee ? 1 : 0;
    // Without a code, the creation gives the decimal text of the new ident (CompleterCode).
    if (codeDuNom) r.Code = r.Nom;
    return Unite_Categories->Creer(&r, CM_CREER_INTERNETCATEGORIE);
}

bool ModifierNomCategorie(const std::string& nom) {
    ShortString<50> v;
    v.Affecter(nom);
    return Unite_Categories->ModifierChamp(CM_MODIFIER_NOM_INTERNETCATEGORIE, offsetof(Categorie, Nom), &v, sizeof v);
}

bool ModifierPublieeCategorie(bool publiee) {
    const uint8_t v = publiee ? 1 : 0;
    return Unite_Categories->ModifierChamp(CM_MODIFIER_PUBLIEE_INTERNETCATEGORIE, offsetof(Categorie, Publiee), &v, 1);
}

bool ModifierPublieeCategorieDe(uint32_t numero, bool publiee) {
    TPositionSauvee position(Unite_Categories->Table());
    return numero != 0 && StockageAllerAuRecord(Unite_Categories->Table(), numero) && ModifierPublieeCategorie(publiee);
}

bool CategorieAvecReponse(uint32_t numero) {
    TPositionSauvee position(Unite_Categories->Table());
    return numero != 0 && StockageAllerAuRecord(Unite_Categories->Table(), numero) && CategorieCourante().AvecReponse != 0;
}

bool CategoriesParcourir(RappelCategorie rappel, void* donnees) {
    return ParcourirNumeros(Unite_Categories->Table(), [&] { return rappel(donnees); });
}

void DossierImagesCategoriesDefaut(std::string& chemin) {
    chemin = win::DataFolder() + "/Image/CategorieDesActualites/Defaut/";
}

void DossierImagesCategoriesBase(std::string& chemin) {
    chemin = win::DataFolder() + "/Image/CategorieDesActualites/" + std::to_string(FichierBaseDonnees.NumeroIdentificationBaseCourante()) + "/";
}

void CheminImageCategorie(uint32_t numero, std::string& chemin) {
    chemin.clear();
    TPositionSauvee position(Unite_Categories->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_Categories->Table(), numero)) return;
    DossierImagesCategoriesBase(chemin);
    chemin += std::to_string(CategorieCourante().Ident);
}

// Image operations touch no record: their command is named, no bracket is opened.
bool LireToutesImagesCategories(FluxBase& flux) {
    TCommandeEnCours cmd(CM_LIRE_TOUTES_IMAGES_INTERNETCATEGORIE);
    TPositionSauvee position(Unite_Categories->Table());
    for (bool ok = StockageAllerAuPremier(Unite_Categories->Table(), kIndexNomCategories); ok;
         ok = StockageAllerAuSuivant(Unite_Categories->Table(), kIndexNomCategories))
        EcrireRecordImage(flux, CategorieCourante().Ident);
    return true;
}

bool EcrireImageCategorie(uint32_t numero, FluxBaseMemoire& flux) {
    TCommandeEnCours cmd(CM_ECRIRE_IMAGE_INTERNETCATEGORIE);
    std::string dossier;
    DossierImagesCategoriesBase(dossier);
    if (!TDirectory::Creer(dossier)) return false;
    std::string chemin;
    CheminImageCategorie(numero, chemin);
    if (chemin.empty()) return true;
    QByteArray octets(reinterpret_cast<const char*>(flux.Octets().data()), static_cast<qsizetype>(flux.Octets().size()));
    QBuffer source(&octets);
    source.open(QIODevice::ReadOnly);
    const QImage image = DecoderJpeg(source);
    if (image.isNull()) return true;
    const QByteArray jpeg = EncoderJpeg(image);
    // Written beside, then renamed: a failed write leaves the previous image.
    QSaveFile fichier(EnQString(chemin + ".jpg"));
    if (jpeg.isEmpty() || !fichier.open(QIODevice::WriteOnly) || fichier.write(jpeg) != jpeg.size()) return true;
    fichier.commit();
    return true;
}

void InitialiserCategories() {
    ConstruireUnite(Unite_Categories, DescriptionCategories());
}

void FinaliserCategories() { Unite_Categories.reset(); }

} // namespace tvl
