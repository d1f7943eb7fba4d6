/*
 * Keeps the news categories in a record table and their pictures as JPEG files, named after the
 * category's ident, in a folder beside the base. Image bytes pass through one bounded decoder and
 * are encoded again as JPEG before they are saved or sent. LireToutesImagesCategories writes the
 * pictures to a stream, each behind a 12-byte header, and ImagesCategoriesDuFlux reads that same
 * layout back. Changes to a field act on the current record, so the variants that take a number
 * move there first and keep the caller's position. InitialiserCategories must come before the
 * routines that reach the table.
 */
#include "tables/web/TvlCategories.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <filesystem>
#include <memory>
#include <system_error>

#include "foundation/QzDirectory.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "platform/windows/Folders.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexNomCategories = 3, kIndexCodeCategories = 4;
// The default categories' last: the information items' category when their layout has none.
constexpr const char* kCleCategorieParDefaut = "TvlInternetCategorieDivers";
// Bounds of an image taken from outside: what a news picture can reasonably be.
constexpr qint64 kTailleMaxImage = 16 * 1024 * 1024;
// Both bounds count: 6000 x 6000 respects the side but makes 36 million points and is refused,
// while 8000 x 4000 makes exactly 32 million and passes, for 128,000,000 bytes once decoded.
constexpr int kCoteMaxImage = 8000;
// Points in all: decoded in 32 bits they stay under the decoder's default bound of 128 Mo, so that a
// picture too large is told so rather than unreadable.
constexpr qint64 kPointsMaxImage = 32'000'000;
// The decoder's own allocation bound, in Mo, when nothing lower is set.
constexpr int kAllocationMaxImageMo = 256;

// The ident takes bytes 0 to 3, then come two short strings of 51 bytes each (4 to 54 and 55 to
// 105) and the two flags. The 108 bytes are full, so a new field would need another layout.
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

// Name and code are each unique. Two categories left with an empty code would clash in the second
// index, which is why CompleterCode fills it.
void DefinirIndexCategories(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Categorie>(t);
    StockageDefinirIndex(t, kIndexNomCategories, 1, true);
    StockageDefinirPartieCle(t, kIndexNomCategories, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexCodeCategories, 1, true);
    StockageDefinirPartieCle(t, kIndexCodeCategories, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

// Needs the ident, so it is hooked on ApresIdent rather than called by CreerCategorie. Ident 12
// without a code gives the code "12"; a code already given is kept.
void CompleterCode(void* m) {
    auto& r = *static_cast<Categorie*>(m);
    if (r.Code.Longueur == 0) r.Code.Affecter(std::to_string(r.Ident));
}

std::unique_ptr<TUniteTable> Unite_Categories;

QString EnQString(const std::string& s) { return QString::fromStdU16String(win::Cp1252ToUtf16(s)); }

// The decoder's bound is Qt's global: lowered to ours, never raised over a lower one.
void BornerAllocationCategories() {
    // For Qt a limit of 0 means no limit at all, so it is replaced too: 0 or 512 becomes 256,
    // while 128 stays.
    const int limite = QImageReader::allocationLimit();
    if (limite == 0 || limite > kAllocationMaxImageMo) QImageReader::setAllocationLimit(kAllocationMaxImageMo);
}

// In entropy-coded data a 0xFF is always followed by 0x00 or a restart marker: the data after the
// last start of scan must hold the end-of-image marker, or they were cut.
bool JpegCompletCategories(const QByteArray& octets) {
    const auto* p = reinterpret_cast<const uint8_t*>(octets.constData());
    const qsizetype n = octets.size();
    // Positions of the last start of scan and the last end of image, -1 for none. An embedded
    // thumbnail has its own markers, so an end alone proves nothing: with a thumbnail ending at
    // 900 and the main scan starting at 1500, the file is complete only if another end follows
    // 1500.
    qsizetype balayage = -1, fin = -1;
    for (qsizetype i = 2; i + 1 < n; ++i) {
        if (p[i] != 0xFF) continue;
        if (p[i + 1] == 0xDA) balayage = i;
        else if (p[i + 1] == 0xD9) fin = i;
    }
    return balayage >= 0 && fin > balayage;
}

// Decodes an image of one of the given formats, by its content, with bounds on the input and on the
// picture; a null image and the reason when it fails.
EtatImageCategorie DecoderCategories(const QByteArray& octets, std::initializer_list<const char*> formats, QImage& image) {
    // Cleared first, so that each early return leaves a null image and not the caller's previous
    // one.
    image = QImage();
    if (octets.isEmpty()) return EtatImageCategorie::Illisible;
    if (octets.size() > kTailleMaxImage) return EtatImageCategorie::TropGrande;
    BornerAllocationCategories();
    QByteArray copie(octets);
    QBuffer source(&copie);
    source.open(QIODevice::ReadOnly);
    QImageReader lecteur(&source);
    lecteur.setDecideFormatFromContent(true);
    // Orientation data are not applied: a picture turned by a quarter would come out with width
    // and height swapped and fail the comparison with the announced size after reading.
    lecteur.setAutoTransform(false);
    const QByteArray format = lecteur.format();
    if (format.isEmpty()) return EtatImageCategorie::Illisible;
    bool connu = false;
    for (const char* f : formats) connu = connu || format == f;
    if (!connu) return EtatImageCategorie::FormatRefuse;
    // The size comes from the header, before the points are decoded, so an oversized picture is
    // refused without allocating it. A picture that announces no size is refused as unreadable.
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty()) return EtatImageCategorie::Illisible;
    if (taille.width() > kCoteMaxImage || taille.height() > kCoteMaxImage || qint64(taille.width()) * taille.height() > kPointsMaxImage)
        return EtatImageCategorie::TropGrande;
    if (format == "jpeg" && !JpegCompletCategories(octets)) return EtatImageCategorie::Tronquee;
    if (!lecteur.read(&image) || image.isNull() || image.size() != taille) {
        image = QImage();
        return EtatImageCategorie::Illisible;
    }
    return EtatImageCategorie::Gardee;
}

QImage DecoderJpeg(const QByteArray& octets) {
    QImage image;
    DecoderCategories(octets, {"jpeg"}, image);
    return image;
}

QImage DecoderJpeg(QIODevice& source) {
    if (source.size() <= 0 || source.size() > kTailleMaxImage) return {};
    return DecoderJpeg(source.readAll());
}

// A JPEG has no transparency: the image is laid on white first.
QByteArray EncoderJpeg(const QImage& image) {
    QImage pleine = image;
    if (image.hasAlphaChannel()) {
        // A new QImage has undefined contents, hence the fill before drawing. The painter lives
        // only in this block, so it has finished with the image before the encoder reads it.
        pleine = QImage(image.size(), QImage::Format_RGB32);
        pleine.fill(Qt::white);
        QPainter peintre(&pleine);
        peintre.drawImage(0, 0, image);
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    if (!ecrivain.write(pleine)) return {};
    return octets;
}

// The image saved as the category's picture file, written beside then renamed: a failed write
// leaves the previous image.
bool SauverImageCategories(uint32_t numero, const QImage& image) {
    std::string dossier;
    DossierImagesCategoriesBase(dossier);
    // Comes back empty for number 0, a category not found or no open base, and the save then gives
    // up before creating the folder. The path has no extension; it is added when the file is
    // opened.
    std::string chemin;
    CheminImageCategorie(numero, chemin);
    if (dossier.empty() || chemin.empty() || !TDirectory::Creer(dossier)) return false;
    const QByteArray jpeg = EncoderJpeg(image);
    QSaveFile fichier(EnQString(chemin + ".jpg"));
    if (jpeg.isEmpty() || !fichier.open(QIODevice::WriteOnly) || fichier.write(jpeg) != jpeg.size()) return false;
    return fichier.commit();
}

// The file of a name in a folder, found whatever the case of its letters; empty when none.
QString TrouverCategories(const std::string& dossier, const QString& nom) {
    // The listing is compared by hand so that "12.JPG" is found for ident 12 even where the file
    // system distinguishes case.
    const QDir d(EnQString(dossier));
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return {};
}

// The base's own folder first; then, for a base whose images were kept before they lay beside it,
// the folder of its number, only read; then the program's.
QString FichierImage(uint32_t ident) {
    const QString nom = QString::number(ident) + QStringLiteral(".jpg");
    std::string base, ancien, defaut;
    DossierImagesCategoriesBase(base);
    if (!base.empty()) DossierImagesCategoriesAncien(ancien);
    DossierImagesCategoriesDefaut(defaut);
    for (const std::string* dossier : {&base, &ancien, &defaut}) {
        if (dossier->empty()) continue;
        const QString chemin = TrouverCategories(*dossier, nom);
        if (!chemin.isEmpty()) return chemin;
    }
    return {};
}

// Writes the ident on 4 bytes, the length on 8 bytes, low byte first, then the JPEG. For 300 bytes
// the length starts 0x2C, 0x01 and the rest is zero. A category with no picture, or one that
// cannot be decoded, still gets its header with length 0, so the reader stays in step.
void EcrireRecordImage(FluxBase& flux, uint32_t ident) {
    uint8_t entete[12] = {};
    EcrireU32(ident, entete);
    QByteArray octets;
    const QString chemin = FichierImage(ident);
    if (!chemin.isEmpty()) {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::ReadOnly) && fichier.size() <= kTailleMaxImage) {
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
TVL_DEFINIR_UNITE(Categorie, Categories, CategorieActualitesCourante, *Unite_Categories)

// No emptiness test: a category whose name exists is refused by the unique name index.
void CreerCategoriesParDefaut() {
    // The command is named and one bracket opened around the whole series of creations. Their
    // results are ignored, so a refused name does not prevent the following ones.
    TCommandeEnCours cmd(CM_CREER_INTERNETCATEGORIE_PAR_DEFAUT);
    TCrochetTable crochet;
    for (const char* cle : {"TvlInternetCategorieSorties", "TvlInternetCategorieEvenementsSportifs",
                            "TvlInternetCategorieEvenementsArtistiques", kCleCategorieParDefaut})
        CreerCategorie(TraduireCle(cle), true, true, true);
}

// Read from the base each time, so that a base reopened or another station's gives it too.
uint32_t CategorieParDefaut() {
    if (!Unite_Categories || !Unite_Categories->Table()) return 0;
    // The category is recognised by its name in the current translation, letter for letter. Once
    // it is renamed or deleted, nothing matches and the result is 0.
    const std::string nom = TraduireCle(kCleCategorieParDefaut);
    TPositionSauvee position(Unite_Categories->Table());
    uint32_t trouvee = 0;
    ParcourirNumeros(Unite_Categories->Table(), [&] {
        if (CategorieActualitesCourante().Nom.Texte() != nom) return false;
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

// Changes the current category's name only: a code copied from the name at creation keeps the old
// text.
bool ModifierNomCategorie(const std::string& nom) {
    ShortString<50> v;
    v.Affecter(nom);
    return Unite_Categories->ModifierChamp(CM_MODIFIER_NOM_INTERNETCATEGORIE, offsetof(Categorie, Nom), &v, sizeof v);
}

bool ModifierPublieeCategorie(bool publiee) {
    const uint8_t v = publiee ? 1 : 0;
    return Unite_Categories->ModifierChamp(CM_MODIFIER_PUBLIEE_INTERNETCATEGORIE, offsetof(Categorie, Publiee), &v, 1);
}

// The order of the tests matters: the change acts on the current record, so it must not run when
// the move failed, or the caller's own category would be changed.
bool ModifierPublieeCategorieDe(uint32_t numero, bool publiee) {
    TPositionSauvee position(Unite_Categories->Table());
    return numero != 0 && StockageAllerAuRecord(Unite_Categories->Table(), numero) && ModifierPublieeCategorie(publiee);
}

bool CategorieAvecReponse(uint32_t numero) {
    TPositionSauvee position(Unite_Categories->Table());
    return numero != 0 && StockageAllerAuRecord(Unite_Categories->Table(), numero) && CategorieActualitesCourante().AvecReponse != 0;
}

bool CategoriesParcourir(RappelCategorie rappel, void* donnees) {
    return ParcourirNumeros(Unite_Categories->Table(), [&] { return rappel(donnees); });
}

std::vector<LigneCategorieActualites> LignesCategories() {
    std::vector<LigneCategorieActualites> lignes;
    if (!Unite_Categories || !Unite_Categories->Table()) return lignes;
    TPositionSauvee position(Unite_Categories->Table());
    ParcourirNumeros(Unite_Categories->Table(), [&] {
        const Categorie& c = CategorieActualitesCourante();
        lignes.push_back({StockageNumeroRecordCourant(Unite_Categories->Table()), c.Ident, c.Nom.Texte(), c.Publiee != 0});
        return false;
    });
    return lignes;
}

RenommageCategorie RenommerCategorieDe(uint32_t numero, const std::string& nom) {
    // The name takes the field's own type first, so that the emptiness test and the comparisons
    // below bear on the text that would be stored.
    ShortString<50> v;
    v.Affecter(nom);
    if (numero == 0 || v.Longueur == 0 || !Unite_Categories || !Unite_Categories->Table()) return RenommageCategorie::Impossible;
    TPositionSauvee position(Unite_Categories->Table());
    bool prise = false;
    ParcourirNumeros(Unite_Categories->Table(), [&] {
        // The category itself is left out of the search, so changing only the case, "Sorties" to
        // "SORTIES", is allowed. Another category with the same letters in any case stops the walk
        // and gives NomPris.
        prise = StockageNumeroRecordCourant(Unite_Categories->Table()) != numero &&
                win::CompareIgnoreCase1252(CategorieActualitesCourante().Nom.Texte(), v.Texte()) == 0;
        return prise;
    });
    if (prise) return RenommageCategorie::NomPris;
    if (!StockageAllerAuRecord(Unite_Categories->Table(), numero)) return RenommageCategorie::Impossible;
    if (CategorieActualitesCourante().Nom.Texte() == v.Texte()) return RenommageCategorie::Fait;
    // the unique name index still refuses a name that another station gave meanwhile
    return ModifierNomCategorie(v.Texte()) ? RenommageCategorie::Fait : RenommageCategorie::NomPris;
}

void DossierImagesCategoriesDefaut(std::string& chemin) {
    chemin = win::DataFolder() + "/Image/CategorieDesActualites/Defaut/";
}

void DossierImagesCategoriesAncien(std::string& chemin) {
    chemin = win::DataFolder() + "/Image/CategorieDesActualites/" + std::to_string(FichierBaseDonnees.NumeroIdentificationBaseCourante()) + "/";
}

// Only the last extension is removed: "/data/ecole.2024.dat" gives
// "/data/ecole.2024.CategoriesActualites/", so neighbouring bases keep separate folders. The final
// slash is needed, since CheminImageCategorie appends the ident directly. An empty path gives an
// empty folder, which callers test.
std::string DossierImagesCategoriesDeBase(const std::string& cheminBase) {
    if (cheminBase.empty()) return {};
    const QFileInfo base(win::ToQString(cheminBase));
    return win::FromQString(base.absolutePath()) + "/" + win::FromQString(base.completeBaseName()) + ".CategoriesActualites/";
}

void DossierImagesCategoriesBase(std::string& chemin) { chemin = DossierImagesCategoriesDeBase(CheminBase); }

bool CopierImagesCategories(const std::string& ancienneBase, const std::string& nouvelleBase) {
    namespace fs = std::filesystem;
    const std::string de = DossierImagesCategoriesDeBase(ancienneBase), vers = DossierImagesCategoriesDeBase(nouvelleBase);
    std::error_code ec;
    const fs::path source(win::NativePath(de)), cible(win::NativePath(vers));
    if (de.empty() || vers.empty() || !fs::is_directory(source, ec)) return true;
    // When both paths lead to the same folder there is nothing to do, and copying a file onto
    // itself would be an error. A target that does not exist yet is not a failure: the iterator
    // below sets ec afresh.
    if (fs::equivalent(source, cible, ec)) return true;
    bool ok = true;
    for (auto it = fs::directory_iterator(source, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ef;
        if (!it->is_regular_file(ef)) continue;
        // The folder is created only once there is a file to copy. The error code is tested, not
        // the result, which is false when the folder already exists. A file that fails makes the
        // final answer false, but the others are still copied; files already in the target under
        // other names remain.
        fs::create_directories(cible, ef);
        if (ef || !fs::copy_file(it->path(), cible / it->path().filename(), fs::copy_options::overwrite_existing, ef) || ef)
            ok = false;
    }
    return ok && !ec;
}

// The file is named after the ident, not the record number passed in, so the record must be read
// to build the path.
void CheminImageCategorie(uint32_t numero, std::string& chemin) {
    chemin.clear();
    TPositionSauvee position(Unite_Categories->Table());
    if (numero == 0 || !StockageAllerAuRecord(Unite_Categories->Table(), numero)) return;
    DossierImagesCategoriesBase(chemin);
    if (!chemin.empty()) chemin += std::to_string(CategorieActualitesCourante().Ident);
}

// Image operations touch no record: their command is named, no bracket is opened.
bool LireToutesImagesCategories(FluxBase& flux) {
    TCommandeEnCours cmd(CM_LIRE_TOUTES_IMAGES_INTERNETCATEGORIE);
    TPositionSauvee position(Unite_Categories->Table());
    for (bool ok = StockageAllerAuPremier(Unite_Categories->Table(), kIndexNomCategories); ok;
         ok = StockageAllerAuSuivant(Unite_Categories->Table(), kIndexNomCategories))
        EcrireRecordImage(flux, CategorieActualitesCourante().Ident);
    return true;
}

std::vector<ImageCategorie> ImagesCategoriesDuFlux(const std::vector<uint8_t>& flux) {
    std::vector<ImageCategorie> images;
    size_t position = 0;
    // Position never passes the end, since both advances are checked first, so this unsigned
    // subtraction cannot wrap. A 312-byte stream with a length of 300 gives one picture and stops
    // with nothing left; a tail shorter than a header is ignored.
    while (flux.size() - position >= 12) {
        const uint8_t* entete = flux.data() + position;
        const uint32_t ident = LireU32(entete);
        uint64_t taille = 0;
        for (int i = 0; i < 8; ++i) taille |= uint64_t(entete[4 + i]) << (8 * i);
        position += 12;
        // A length beyond what remains means a cut stream: reading stops, and the pictures already
        // decoded are returned. A picture that is whole but undecodable is only skipped, and
        // reading goes on after it.
        if (taille > flux.size() - position) break;
        if (taille > 0) {
            const QByteArray octets(reinterpret_cast<const char*>(flux.data() + position), qsizetype(taille));
            QImage image = DecoderJpeg(octets);
            if (!image.isNull()) images.push_back({ident, std::move(image)});
        }
        position += size_t(taille);
    }
    return images;
}

EtatImageCategorie DecoderImageCategorie(const QByteArray& octets, QImage& image) {
    return DecoderCategories(octets, {"jpeg", "gif", "bmp"}, image);
}

EtatImageCategorie EnregistrerFichierImageCategorie(uint32_t numero, const std::string& chemin) {
    TCommandeEnCours cmd(CM_ECRIRE_IMAGE_INTERNETCATEGORIE);
    const QString nom = EnQString(chemin);
    // A PNG is refused here by its extension, before the file is opened. One renamed to .jpg is
    // refused later by the decoder, which looks at the content and does not have that format in
    // its list.
    if (QFileInfo(nom).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0) return EtatImageCategorie::FormatRefuse;
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly)) return EtatImageCategorie::Illisible;
    // Tested before readAll, because the decoder's own size test comes only once the bytes are in
    // memory.
    if (fichier.size() > kTailleMaxImage) return EtatImageCategorie::TropGrande;
    QImage image;
    const EtatImageCategorie etat = DecoderImageCategorie(fichier.readAll(), image);
    if (etat != EtatImageCategorie::Gardee) return etat;
    return SauverImageCategories(numero, image) ? EtatImageCategorie::Gardee : EtatImageCategorie::NonEnregistree;
}

// Accepts JPEG bytes only, unlike the file variant, which also takes GIF and BMP. The answer is
// false both for an undecodable picture and for a failed save.
bool EcrireImageCategorie(uint32_t numero, FluxBaseMemoire& flux) {
    TCommandeEnCours cmd(CM_ECRIRE_IMAGE_INTERNETCATEGORIE);
    const QByteArray octets(reinterpret_cast<const char*>(flux.Octets().data()), static_cast<qsizetype>(flux.Octets().size()));
    const QImage image = DecoderJpeg(octets);
    return !image.isNull() && SauverImageCategories(numero, image);
}

void InitialiserCategories() {
    ConstruireUnite(Unite_Categories, DescriptionCategories());
}

// After this LignesCategories gives an empty list, CategorieParDefaut gives 0 and
// RenommerCategorieDe gives Impossible, since they test the unit.
void FinaliserCategories() { Unite_Categories.reset(); }

} // namespace tvl
