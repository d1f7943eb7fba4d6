/*
 * Manages the report card templates: their disk images in every layout since the first, their
 * defaults, their creation, change and import, and the questions asked of them by class and
 * period. A record of an older layout is converted by laying its bytes over the image of a default
 * template, then reading that image like a current one. Most functions work on the current record
 * of the single unit, so a caller positions the table first or goes through a walk or
 * SurEnregistrement. Class and period lead to a template through RecupererBulletinPeriodeDeClasse,
 * where 0 means none. InitialiserBulletins builds the unit, then declares the import and installs
 * the hooks used by the marks code.
 */
#include "tables/notes/TvlBulletin.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/DeclarationsImport.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

namespace {

constexpr int kNumeroTableBulletin = 6;
constexpr int kCompteurBulletin = 4;
constexpr uint32_t kIndexNomBulletin = 2;
constexpr uint32_t kT = kTailleDisqueBulletin;
constexpr uint32_t kDecalageNom = offsetof(Bulletin, Nom);

std::unique_ptr<TUniteTable> UniteBulletin;

// Null before InitialiserBulletins and after FinaliserBulletins, which the public functions test
// to answer a neutral value. C_Bulletin has no such test and needs the unit.
TTableStockage* T_Bulletin() { return UniteBulletin ? UniteBulletin->Table() : nullptr; }
Bulletin& C_Bulletin() { return Courant<Bulletin>(*UniteBulletin); }

std::string NomStandard() { return TraduireCle("TvlBulletinStandard"); }

// Bytes are in the Latin-1 family, where E9 is the accented e. The literals are split after it
// because the next letters, c and f, are hexadecimal digits and would be taken into the escape.
constexpr const char* kLibellesOrientation[kNombreZonesOrientation] = {
    "", "Demande de la famille", "Demande de la famille", "Avis du conseil de classe", "D\xE9" "cision",
    "D\xE9" "cision d\xE9" "finitive", "Orientation effective"};

// ---------------------------------------------------------------- the current image

// Field by field at the disk offsets; the teachers flag is written as 1.
void CoderBulletin(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto* r = static_cast<const uint8_t*>(m);
    // The file key is the first 4 bytes in memory and is not stored, so a disk offset is the
    // memory offset less 4.
    std::memcpy(d, r + 4, kT);
    // Short strings keep nothing past their length.
    const auto& b = *static_cast<const Bulletin*>(m);
    // Each string is written again over the raw copy, which may hold remains of a longer text
    // after its end. A rubric takes 131 bytes: label 128, shown flag 1, periods 2. The third
    // teachers' rubric thus starts at 32 + 262 = 294.
    b.Nom.Ecrire(d + 4);
    for (int i = 0; i < kNombreRubriquesProfesseurs; ++i) b.Professeurs[i].Libelle.Ecrire(d + 32 + 131 * i);
    for (int i = 0; i < kNombreRubriquesPied; ++i) b.Pied[i].Libelle.Ecrire(d + 436 + 131 * i);
    b.FonctionSignataire.Ecrire(d + 1404);
    b.NomEntete.Ecrire(d + 1445);
    b.LibelleASSR.Ecrire(d + 1476);
    b.LibelleB2I.Ecrire(d + 1612);
    b.LibelleAFPS.Ecrire(d + 1744);
    // Alignment gaps: the name ends at 4 + 21 = 25 and the count starts at 28; the three teachers'
    // rubrics end at 32 + 393 = 425 and the next count starts at 428. Clearing them makes equal
    // templates give equal images.
    std::memset(d + 25, 0, 3);
    std::memset(d + 425, 0, 3);
    std::memset(d + 1398, 0, 2);
    d[1366] = 1;
}

// The image as it stands, strings cut to their capacity.
void LireImage(const uint8_t* d, Bulletin& b) {
    // The raw copy brings the numbers and flags; the strings are then read one by one so that a
    // length byte above the capacity cannot survive in memory. CleFichier is not touched and keeps
    // what the caller put there.
    std::memcpy(reinterpret_cast<uint8_t*>(&b) + 4, d, kT);
    b.Nom.Lire(d + 4);
    for (int i = 0; i < kNombreRubriquesProfesseurs; ++i) b.Professeurs[i].Libelle.Lire(d + 32 + 131 * i);
    for (int i = 0; i < kNombreRubriquesPied; ++i) b.Pied[i].Libelle.Lire(d + 436 + 131 * i);
    b.FonctionSignataire.Lire(d + 1404);
    b.NomEntete.Lire(d + 1445);
    b.LibelleASSR.Lire(d + 1476);
    b.LibelleB2I.Lire(d + 1612);
    b.LibelleAFPS.Lire(d + 1744);
    std::memset(b.Remplissage1, 0, sizeof b.Remplissage1);
    std::memset(b.Remplissage2, 0, sizeof b.Remplissage2);
    std::memset(b.Remplissage3, 0, sizeof b.Remplissage3);
}

bool DecoderCourantBulletin(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& b = *static_cast<Bulletin*>(m);
    LireImage(d, b);
    // The flag is forced on reading as it is on writing, whatever the file holds.
    b.Professeurs_ = 1;
    return true;
}

// ---------------------------------------------------------------- older images

// The work image of an older record: a new template's defaults as the save converter writes them,
// over which the old bytes are laid.
using Image = std::array<uint8_t, kT>;

// Goes through a real record and the encoder, so a default changed in BulletinInitialiserParDefaut
// also reaches the converted records. The record is zeroed first because the defaults do not set
// the rubric periods or EnteteParametres. The unit must exist, since its description is passed to
// the encoder.
Image ImageDeTravail() {
    Bulletin b;
    std::memset(&b, 0, sizeof b);
    BulletinInitialiserParDefaut(b);
    Image i{};
    CoderBulletin(&b, i.data(), UniteBulletin->Description());
    return i;
}

// A short string of the old record, at most `capacite` characters, into a field of the image.
void ChaineBulletin(Image& i, uint32_t nouveau, const uint8_t* o, uint32_t ancien, uint32_t capacite, uint32_t capaciteNouvelle) {
    // The stored length is not taken at its word: a length byte of 14 in a name field of 11 gives
    // 11 characters, so the copy stays inside the old field and the new one.
    const uint32_t n = std::min<uint32_t>({o[ancien], capacite, capaciteNouvelle});
    // The image already holds the default text, whose tail would otherwise remain after a shorter
    // one.
    std::memset(i.data() + nouveau, 0, capaciteNouvelle + 1);
    i[nouveau] = static_cast<uint8_t>(n);
    std::memcpy(i.data() + nouveau + 1, o + ancien + 1, n);
}

// n rubrics; with their periods or only label and flag.
void Rubriques(Image& i, uint32_t nouveau, const uint8_t* o, uint32_t ancien, int n, bool avecPeriodes) {
    // Copying 129 bytes leaves the two period bytes at the default template's zero. Labels are
    // copied raw here, and LireImage cuts their length at the end of the conversion.
    for (int k = 0; k < n; ++k) std::memcpy(i.data() + nouveau + 131 * k, o + ancien + 131 * k, avecPeriodes ? 131 : 129);
}

// Reads consecutive old bytes and scatters them: with kOctetsA from 1210, byte 1210 goes to 1362,
// 1211 to 1363 and 1212 to 1366. The order of the list is therefore part of the layout.
void Octets(Image& i, const uint8_t* o, uint32_t ancien, std::initializer_list<uint32_t> nouveaux) {
    for (uint32_t n : nouveaux) i[n] = o[ancien++];
}

// Both ends are included: 1341 to 1345 copies five bytes.
void PlageBulletin(Image& i, const uint8_t* o, uint32_t debut, uint32_t fin, uint32_t nouveau) {
    std::memcpy(i.data() + nouveau, o + debut, fin - debut + 1);
}

void Zero(Image& i, std::initializer_list<uint32_t> decalages) {
    for (uint32_t n : decalages) i[n] = 0;
}

void Mot(Image& i, uint32_t nouveau, const uint8_t* o, uint32_t ancien) { std::memcpy(i.data() + nouveau, o + ancien, 4); }

// Attestation labels, their flags and periods, the points and the first-aid attestation as a new
// template has them.
void Attestations(Image& i, bool routiere, bool informatique, bool secours) {
    // Each block is a label of 128 bytes, its flag and two periods, 131 in all; the first-aid
    // block has one more byte. They are taken from a fresh default image, so this has to run
    // before any old value is laid on the same bytes.
    const Image defaut = ImageDeTravail();
    if (routiere) std::memcpy(i.data() + 1476, defaut.data() + 1476, 131);
    if (informatique) std::memcpy(i.data() + 1612, defaut.data() + 1612, 131);
    if (secours) std::memcpy(i.data() + 1744, defaut.data() + 1744, 132);
}

// Ident, name, teachers' rubric count: common to the layouts before 6.0.0.0.
void DebutBulletin(Image& i, const uint8_t* o) {
    Mot(i, 0, o, 0);
    // The old name field holds 11 characters and ends at 15, so the count follows at 16 instead of
    // 28.
    ChaineBulletin(i, 4, o, 4, 11, 20);
    Mot(i, 28, o, 16);
}

// Below 3.0.0.0: teachers' and six footer rubrics with their periods, the counts.
void DebutAncienBulletin(Image& i, const uint8_t* o) {
    DebutBulletin(i, o);
    // Three rubrics from 20 end at 413, the counts sit at 416 and 420, and six rubrics from 424
    // end at 1210, where the option bytes begin. The seventh footer rubric has no source and keeps
    // its default.
    Rubriques(i, 32, o, 20, 3, true);
    Mot(i, 428, o, 416);
    Mot(i, 432, o, 420);
    Rubriques(i, 436, o, 424, 6, true);
}

// Destinations of the 13 option bytes found from 1210 to 1222 in layouts A, B and C.
constexpr std::initializer_list<uint32_t> kOctetsA = {1362, 1363, 1366, 1368, 1369, 1370, 1371, 1372, 1373, 1383, 1384, 1385, 1386};

void ToleranceEtEvolutionAZero(Image& i) {
    Zero(i, {1396, 1397});
    std::memset(i.data() + 1400, 0, 4);
}

// Last step of every older layout: the finished image is read by the same code as a current
// record, string cutting included.
bool Finir(const Image& i, void* m) {
    LireImage(i.data(), *static_cast<Bulletin*>(m));
    return true;
}

bool DecoderA(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutAncienBulletin(i, o);
    Octets(i, o, 1210, kOctetsA);
    // The signatory's title grew from 30 to 40 characters. Its old field of 31 bytes puts the
    // header name at 1223 + 31 = 1254.
    ChaineBulletin(i, 1404, o, 1223, 30, 40);
    ChaineBulletin(i, 1445, o, 1254, 30, 30);
    Zero(i, {1387, 1388});
    ToleranceEtEvolutionAZero(i);
    return Finir(i, m);
}

// B and C: A with the head teacher and date flags (and from C the council date) after the bytes.
bool DecoderBC(const uint8_t* o, void* m, bool conseil) {
    Image i = ImageDeTravail();
    DebutAncienBulletin(i, o);
    Octets(i, o, 1210, kOctetsA);
    i[1387] = o[1223];
    i[1388] = o[1224];
    // The council byte pushes the strings by one: title at 1225 and header name at 1256 without
    // it, 1226 and 1257 with it.
    const uint32_t fonction = conseil ? 1226 : 1225;
    if (conseil) i[1389] = o[1225];
    else i[1389] = 0;
    ChaineBulletin(i, 1404, o, fonction, 30, 40);
    ChaineBulletin(i, 1445, o, fonction + 31, 30, 30);
    Zero(i, {1393, 1394, 1395});
    ToleranceEtEvolutionAZero(i);
    Attestations(i, true, true, false);
    if (conseil) {
        Zero(i, {1364, 1365});
        i[1377] = 1;
    }
    return Finir(i, m);
}
bool DecoderB(const uint8_t* o, void* m, const DescriptionTable&) { return DecoderBC(o, m, false); }
bool DecoderC(const uint8_t* o, void* m, const DescriptionTable&) { return DecoderBC(o, m, true); }

bool DecoderD(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutAncienBulletin(i, o);
    // 19 consecutive bytes, 1210 to 1228, so the title starts at 1229.
    Octets(i, o, 1210, {1362, 1363, 1364, 1365, 1366, 1368, 1369, 1370, 1371, 1372, 1373, 1377, 1383, 1384, 1385, 1386, 1387, 1388, 1389});
    ChaineBulletin(i, 1404, o, 1229, 30, 40);
    ChaineBulletin(i, 1445, o, 1260, 30, 30);
    Zero(i, {1393, 1394, 1395});
    ToleranceEtEvolutionAZero(i);
    Attestations(i, true, true, false);
    return Finir(i, m);
}

// From 3.0.0.0: teachers' rubrics without their periods, the seven footer rubrics.
void DebutE(Image& i, const uint8_t* o) {
    DebutBulletin(i, o);
    // Seven footer rubrics from 424 end at 424 + 917 = 1341, where the options of layouts E to H
    // begin. The two counts at 428 and 432 are not read here and keep their defaults unless the
    // decoder copies them.
    Rubriques(i, 32, o, 20, 3, false);
    Rubriques(i, 436, o, 424, 7, true);
}

bool DecoderE(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutE(i, o);
    // Layout E holds no orientation flags, so the zones get the same values as a new template;
    // from F on they are read from the record.
    const uint8_t orientations[kNombreZonesOrientation] = {0, 1, 1, 1, 1, 0, 0};
    std::memcpy(i.data() + 1353, orientations, sizeof orientations);
    // The old options have gaps: 1346, 1353 and 1355 to 1357 are not carried over, and the image
    // keeps its defaults at the places left out.
    PlageBulletin(i, o, 1341, 1345, 1362);
    PlageBulletin(i, o, 1347, 1352, 1368);
    i[1377] = o[1354];
    PlageBulletin(i, o, 1358, 1364, 1383);
    i[1396] = o[1368];
    i[1397] = o[1369];
    ChaineBulletin(i, 1404, o, 1370, 30, 40);
    ChaineBulletin(i, 1445, o, 1401, 30, 30);
    Zero(i, {1393, 1394, 1395});
    std::memset(i.data() + 1400, 0, 4);
    Attestations(i, true, true, false);
    return Finir(i, m);
}

bool DecoderF(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutE(i, o);
    // The seven orientation flags. The options that follow land one byte further on, at 1361,
    // since 1360 has no source in this layout.
    PlageBulletin(i, o, 1341, 1347, 1353);
    PlageBulletin(i, o, 1348, 1353, 1361);
    PlageBulletin(i, o, 1355, 1360, 1368);
    i[1377] = o[1362];
    PlageBulletin(i, o, 1366, 1375, 1383);
    i[1396] = o[1376];
    i[1397] = o[1377];
    ChaineBulletin(i, 1404, o, 1378, 40, 40);
    ChaineBulletin(i, 1445, o, 1419, 30, 30);
    Zero(i, {1393, 1394, 1395});
    std::memset(i.data() + 1400, 0, 4);
    Attestations(i, true, true, false);
    return Finir(i, m);
}

// G and H: the options in one run, the tolerance and the two strings after them.
void DebutGH(Image& i, const uint8_t* o) {
    DebutE(i, o);
    PlageBulletin(i, o, 1341, 1347, 1353);
}

bool DecoderG(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutGH(i, o);
    Mot(i, 428, o, 416);
    Mot(i, 432, o, 420);
    // 32 options in one run, 1361 to 1392 in the image; the three bytes after them did not exist
    // yet and are zeroed below.
    PlageBulletin(i, o, 1348, 1379, 1361);
    i[1396] = o[1380];
    i[1397] = o[1381];
    Mot(i, 1400, o, 1384);
    ChaineBulletin(i, 1404, o, 1388, 40, 40);
    ChaineBulletin(i, 1445, o, 1429, 30, 30);
    Zero(i, {1393, 1394, 1395});
    Attestations(i, true, true, false);
    return Finir(i, m);
}

// In a per-table file (an older base opened for conversion) this image also gives the two
// counts, and the options that follow the road-safety label are cleared.
bool DecoderH(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutGH(i, o);
    if (DecodageDepuisFichierTable) {
        Mot(i, 428, o, 416);
        Mot(i, 432, o, 420);
    }
    i[1360] = 1;
    // Three bytes longer than in layout G, so 1393 to 1395 come from the record and are not
    // zeroed.
    PlageBulletin(i, o, 1348, 1382, 1361);
    i[1396] = o[1384];
    i[1397] = o[1385];
    Mot(i, 1400, o, 1388);
    ChaineBulletin(i, 1404, o, 1392, 40, 40);
    ChaineBulletin(i, 1445, o, 1433, 30, 30);
    Attestations(i, true, true, false);
    if (DecodageDepuisFichierTable) std::memset(i.data() + 1604, 0, 8);
    return Finir(i, m);
}

// From 6.0.0.0 the current offsets up to the header name; options shifted by one byte.
void DebutIJ(Image& i, const uint8_t* o) {
    Mot(i, 0, o, 0);
    ChaineBulletin(i, 4, o, 4, 20, 20);
    Mot(i, 28, o, 28);
    Rubriques(i, 32, o, 32, 3, false);
    Mot(i, 428, o, 428);
    Mot(i, 432, o, 432);
    Rubriques(i, 436, o, 436, 7, true);
    PlageBulletin(i, o, 1353, 1359, 1353);
    // The byte at 1360 has no source in these layouts and is set to 1. It shifts the options, so
    // old 1360 goes to 1361 and old 1394 to 1395, after which both sides share the same offsets.
    i[1360] = 1;
    PlageBulletin(i, o, 1360, 1394, 1361);
    i[1396] = o[1396];
    i[1397] = o[1397];
    Mot(i, 1400, o, 1400);
    ChaineBulletin(i, 1404, o, 1404, 40, 40);
    ChaineBulletin(i, 1445, o, 1445, 30, 30);
}

bool DecoderI(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutIJ(i, o);
    // The three attestations are reset before the flag and periods at 1604 to 1606 are read, as
    // the reset covers those bytes too. The label stays the default one.
    Attestations(i, true, true, true);
    i[1604] = o[1604];
    i[1605] = o[1605];
    i[1606] = o[1606];
    std::memset(i.data() + 1607, 0, 5);
    i[1743] = 0;
    return Finir(i, m);
}

bool DecoderJ(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    DebutIJ(i, o);
    Attestations(i, false, false, true);
    // Only the first-aid block was reset above; the two other labels are read from the record with
    // the flags that follow them.
    ChaineBulletin(i, 1476, o, 1476, 127, 127);
    PlageBulletin(i, o, 1604, 1611, 1604);
    ChaineBulletin(i, 1612, o, 1612, 127, 127);
    PlageBulletin(i, o, 1740, 1742, 1740);
    i[1743] = 0;
    return Finir(i, m);
}

// In a per-table file the pupil's-average flag is read as it stands.
bool DecoderK(const uint8_t* o, void* m, const DescriptionTable&) {
    Image i = ImageDeTravail();
    // The first 1744 bytes are laid out as in the current image, so they are copied whole; only
    // the first-aid block after them has to come from the defaults.
    std::memcpy(i.data(), o, 1744);
    if (!DecodageDepuisFichierTable) i[1360] = 1;
    Attestations(i, false, false, true);
    i[1875] = 0;
    return Finir(i, m);
}

// ---------------------------------------------------------------- table

void InitialiserChampsBulletin(void* m) { BulletinInitialiserParDefaut(*static_cast<Bulletin*>(m)); }

void DefinirIndexBulletin(TTableStockage* t) {
    const auto& b = *reinterpret_cast<const Bulletin*>(t);
    StockageDefinirIndex(t, kIndexNomBulletin, 1, true);
    StockageDefinirPartieCle(t, kIndexNomBulletin, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

bool ChercherNomBulletin(const ShortString<20>& nom) {
    // The key is written into the current buffer, so the name that was there is lost. A caller
    // still needing the current record copies it first.
    C_Bulletin().Nom = nom;
    return UniteBulletin->Chercher(kIndexNomBulletin);
}

// A template read from a teacher's file is matched by ident, then by name; one with no match is
// created with its name only. An ordinary load inserts it as it stands.
void InsererLuBulletin(void* m, uint32_t identFichier) {
    // Copied before anything else, because matching by name writes into the current buffer.
    const Bulletin lu = *static_cast<const Bulletin*>(m);
    if (ModeTransfert) {
        bool trouve = UniteBulletin->TrouverParIdent(lu.Ident);
        if (!trouve) trouve = ChercherNomBulletin(lu.Nom);
        // Whether found or just created, the template is now current, and its ident is paired with
        // the file's so that references can be translated.
        if (trouve || BulletinsCreer(lu.Nom.Texte())) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableBulletin, identFichier, C_Bulletin().Ident);
        return;
    }
    std::memcpy(UniteBulletin->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(T_Bulletin());
    VerifierChargementBase(".BUL");
}

// Another base's standard template is never brought over; a name taken gets "2_" before it.
bool IgnorerALImportBulletin(const void* lu) { return static_cast<const Bulletin*>(lu)->Nom.Texte() == NomStandard(); }
bool AjouterALImport(const void* lu) { return BulletinsImporterModele(*static_cast<const Bulletin*>(lu)); }

// The fields a new template takes from the record current when it is made.
Bulletin ModeleDeCreation() {
    Bulletin r;
    std::memset(&r, 0, sizeof r);
    // The defaults applied below overwrite nearly everything copied here; what passes from the
    // current template to the new one is EnteteParametres and the rubric periods.
    if (T_Bulletin() && UniteBulletin->Compter() > 0 && StockageNumeroRecordCourant(T_Bulletin()) != 0) r = C_Bulletin();
    // nothing to copy from (the standard template of a new base): the card is headed by the
    // school's letterhead of the settings, not by the placeholder name
    else r.EnteteParametres = 1;
    BulletinInitialiserParDefaut(r);
    // The copy must not keep the file key and ident of the record it came from.
    r.CleFichier = 0;
    r.Ident = 0;
    return r;
}

// A null key gives an empty label. The periods of the rubric are left as they are.
void LibelleRubrique(RubriqueBulletin& r, const char* cle, uint8_t affichee) {
    r.Libelle.Affecter(cle ? TraduireCle(cle) : std::string());
    r.Affichee = affichee;
}

// Runs the action with the template of the class and period current; False, without running it,
// when none is assigned.
bool SurClasse(uint32_t classe, uint32_t periode, const std::function<void()>& action) {
    const uint32_t bulletin = RecupererBulletinPeriodeDeClasse(classe, periode);
    return bulletin != 0 && SurEnregistrement(*UniteBulletin, bulletin, action);
}

// The marks code reaches the templates through these pointers. The three functions test
// T_Bulletin, so they still answer (an empty name, 0 and 1) once the unit is gone.
void InstallerCrochetsBulletin() {
    auto& n = NotesDonnees;
    n.NomMaquette = BulletinNom;
    n.ToleranceEvolutionDixiemes = BulletinToleranceClassePeriode;
    n.PremiereColonneAppreciation = BulletinPremiereAppreciationProfesseur;
}

} // namespace

DescriptionTable DescriptionBulletins() {
    DescriptionTable d;
    DecrireEnregistrement<Bulletin>(d);
    d.Tag = ".BUL";
    d.NumeroTable = kNumeroTableBulletin;
    d.EmplacementCompteur = kCompteurBulletin;
    d.OctetCommande = 0x10;
    d.TailleDisque = kT;
    // The per-table files of an older base are read in their own image only while it is converted
    // (Shift held at opening); the layouts before 5.0.0.0 only ever come in the single file.
    d.Dispositions = {
        {{0, 0, 0, 0}, 1288, DecoderA, false},    {{1, 0, 1, 0}, 1288, DecoderB, false},
        {{1, 0, 4, 0}, 1288, DecoderC, false},    {{2, 0, 0, 0}, 1292, DecoderD, false},
        {{3, 0, 0, 0}, 1432, DecoderE, false},    {{3, 0, 1, 0}, 1452, DecoderF, false},
        {{4, 0, 0, 0}, 1460, DecoderG, false},    {{5, 0, 0, 0}, 1464, DecoderH},
        {{6, 0, 0, 0}, 1740, DecoderI},           {{7, 0, 0, 0}, 1744, DecoderJ},
        {{8, 0, 0, 0}, 1744, DecoderK},           {{9, 0, 0, 0}, kT, DecoderCourantBulletin},
    };
    d.Coder = CoderBulletin;
    d.InitialiserChamps = InitialiserChampsBulletin;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexBulletin;
    d.IndexNom = kIndexNomBulletin;
    d.CreerParDefaut = BulletinsCreerParDefaut;
    d.InsererLu = InsererLuBulletin;
    return d;
}

// Sets everything a new template and a converted one start from, except the name, the identity,
// EnteteParametres and the rubric periods. ModeleDeCreation depends on these exceptions, and a
// field added to the record needs its default here to reach older files.
void BulletinInitialiserParDefaut(Bulletin& r) {
    LibelleRubrique(r.Professeurs[0], "TvlBulletinAppreciations", 1);
    LibelleRubrique(r.Professeurs[1], "TvlBulletinProgression", 0);
    LibelleRubrique(r.Professeurs[2], "TvlBulletinConseils", 0);
    LibelleRubrique(r.Pied[0], "TvlBulletinAssiduite", 0);
    LibelleRubrique(r.Pied[1], "TvlBulletinAutonomie", 0);
    LibelleRubrique(r.Pied[2], "TvlBulletinAppreciationGlobale", 1);
    LibelleRubrique(r.Pied[3], "TvlBulletinCommentaire1", 0);
    LibelleRubrique(r.Pied[4], "TvlBulletinCommentaire2", 0);
    LibelleRubrique(r.Pied[5], nullptr, 0);
    LibelleRubrique(r.Pied[6], "TvlBulletinAppreciationDuCPE", 1);
    r.NombreRubriquesProfesseurs = 3;
    r.NombreAncien1 = 3;
    // BornerValeursBulletin holds this count and NombreRubriquesProfesseurs to 3 at most, but
    // NombreAncien1 to 7.
    r.NombreAncien2 = 3;
    const uint8_t orientations[kNombreZonesOrientation] = {0, 1, 1, 1, 1, 0, 0};
    std::memcpy(r.Orientations, orientations, sizeof orientations);
    r.MoyenneEleve = 1;
    r.MoyenneClasse = 1;
    r.MoyennesExtremes = 1;
    r.NombreNotes = 0;
    r.MoyennesPeriodesPrecedentes = 0;
    r.MoyenneAnnuelle = 0;
    r.Professeurs_ = 1;
    r.HeuresHebdomadaires = 0;
    r.MoyenneGenerale = 1;
    r.Coefficients = 0;
    r.FonctionImprimee = 1;
    r.EffectifClasse = 1;
    r.Redoublant = 1;
    r.AbsencesEntete = 1;
    r.AbsencesVieScolaire = 0;
    r.AbsencesNonJustifieesEntete = 0;
    r.AbsencesNonJustifieesVieScolaire = 0;
    r.RetardsEntete = 1;
    r.RetardsVieScolaire = 0;
    r.RetardsNonJustifiesEntete = 0;
    r.RetardsNonJustifiesVieScolaire = 0;
    r.CoursManquesEntete = 0;
    r.CoursManquesVieScolaire = 0;
    r.DateNaissance = 1;
    r.AdresseResponsable = 1;
    r.Portrait = 1;
    r.Regime = 1;
    r.CodeMEF = 0;
    r.INE = 1;
    r.Rang = 0;
    r.EtablissementPrecedent = 0;
    r.Reserve1395 = 0;
    r.Evolution = 0;
    r.ReferenceEvolution = 0;
    r.ToleranceEvolution = 0;
    r.FonctionSignataire.Affecter(TraduireCle("TvlBulletinResponsable"));
    r.NomEntete.Affecter(TraduireCle("TvlBulletinEntete"));
    r.LibelleASSR.Affecter(TraduireCle("TvlBulletinAttestationSecuriteASSR1"));
    r.ASSR = 0;
    std::memset(r.PeriodesASSR, 0, 2);
    r.Photo = 0;
    r.Punitions = 0;
    r.Reserve1609 = 0;
    r.Sanctions = 0;
    r.Reserve1611 = 0;
    r.LibelleB2I.Affecter(TraduireCle("TvlBulletinB2I"));
    r.B2I = 0;
    std::memset(r.PeriodesB2I, 0, 2);
    r.PointsObtenus = 0;
    r.LibelleAFPS.Affecter(TraduireCle("TvlBulletinAFPS"));
    r.AFPS = 0;
    std::memset(r.PeriodesAFPS, 0, 2);
    r.Reserve1875 = 0;
}

TVL_DEFINIR_UNITE(Bulletin, Bulletins, BulletinCourant, *UniteBulletin)

uint32_t BulletinsNombre() { return UniteBulletin->Compter(); }
uint32_t BulletinsTailleEnOctets(uint32_t nombre) { return nombre * kT; }
bool BulletinsTrouverParCle(uint32_t cle) { return UniteBulletin->TrouverParCleFichier(cle); }

// The destination must offer kT bytes. The image is the one a save writes, without the file key.
void BulletinEcrireImage(const Bulletin& r, uint8_t* disque) {
    std::memset(disque, 0, kT);
    CoderBulletin(&r, disque, UniteBulletin->Description());
}

// The name is cut to the field's 20 characters. On success the new template is current, as
// InsererLuBulletin and BulletinsImporterModele expect.
bool BulletinsCreer(const std::string& nom) {
    Bulletin r = ModeleDeCreation();
    r.Nom.Affecter(nom);
    return UniteBulletin->Creer(&r, CM_CREER_BULLETIN);
}

bool BulletinModifier(const Bulletin& r) { return UniteBulletin->Modifier(&r, CM_MODIFIER_BULLETIN); }

bool BulletinRenommer(const std::string& nom) {
    ShortString<20> n;
    n.Affecter(nom);
    return UniteBulletin->ModifierChamp(CM_MODIFIER_NOM_BULLETIN, kDecalageNom, &n, sizeof n);
}

// The deletion takes the common path of a change, so it marks the base modified like the others.
void BulletinSupprimer() {
    // The standard template is kept whatever the caller asks; it is recognised by its translated
    // name, not by its number.
    if (!T_Bulletin() || BulletinEstStandard()) return;
    UniteBulletin->Supprimer(CM_SUPPRIMER_BULLETIN);
}

void BulletinsCreerParDefaut() {
    UniteBulletin->CreerParDefaut(CM_CREER_BULLETINS_PAR_DEFAUT, [] { BulletinsCreer(NomStandard()); });
}

// The option bytes and counts brought within their bounds; True when one was out of them.
bool BornerValeursBulletin(Bulletin& r) {
    bool change = false;
    // A value of 2 to 127 becomes 1, so a flag that was on stays on.
    const auto drapeau = [&](uint8_t& o) {
        const auto s = static_cast<int8_t>(o);
        if (s >= 2) {
            o = 1;
            change = true;
        }
    };
    drapeau(r.MoyenneEleve);
    for (auto& p : r.Professeurs) drapeau(p.Affichee);
    // An excessive tolerance goes back to 0, not to the limit: 70000 gives 0.
    if (r.ToleranceEvolution > 65535) {
        r.ToleranceEvolution = 0;
        change = true;
    }
    const auto borner = [&](int32_t& n, uint32_t max) {
        // The comparison is unsigned, so a negative count also counts as too large: -1 reads as
        // 4294967295 and becomes 3 for the teachers' rubrics.
        if (static_cast<uint32_t>(n) > max) {
            n = static_cast<int32_t>(max);
            change = true;
        }
    };
    borner(r.NombreRubriquesProfesseurs, 3);
    borner(r.NombreAncien1, 7);
    borner(r.NombreAncien2, 3);
    return change;
}

// Works on a copy, since the name may have to change. Creation gives the new record its name and
// defaults, then the modification writes the imported fields over it while it is current.
bool BulletinsImporterModele(const Bulletin& r) {
    Bulletin copie = r;
    // another base's values out of their bounds are refused, not repaired: the template is not its own
    if (BornerValeursBulletin(copie)) return false;
    if (ChercherNomBulletin(copie.Nom)) copie.Nom.Affecter(NomSecondExemplaire(copie.Nom.Texte()));
    if (!BulletinsCreer(copie.Nom.Texte())) return false;
    return BulletinModifier(copie);
}

// Answers an empty string when the import ran, and also when the layout has no decoder; otherwise
// a message to show. Records are decoded with the layout that UniteBulletin reports as the one
// read.
std::string BulletinsImporterDUneAutreBase(FluxBase& flux) {
    const DispositionDisque* disposition = UniteBulletin->DispositionLue();
    if (!disposition || !disposition->Decoder) return {};
    // Every record is read before any is taken, so a stream cut short changes nothing.
    std::vector<Bulletin> lus;
    std::vector<uint8_t> disque(disposition->Taille);
    bool premier = true;
    while (flux.Lire(disque.data(), disposition->Taille)) {
        // The first record of the stream is read to move past it and is not kept.
        if (premier) {
            premier = false;
            continue;
        }
        Bulletin b;
        // The decoders fill everything but the file key, so the record is initialised beforehand.
        UniteBulletin->InitialiserEnregistrement(&b);
        disposition->Decoder(disque.data(), &b, UniteBulletin->Description());
        lus.push_back(b);
    }
    uint8_t reste = 0;
    // A byte left after the last full record shows that the stream does not end on a record
    // boundary; nothing has been created at this point.
    if (flux.Lire(&reste, 1)) return TraduireCle("TvlBulletinImportTronque");
    for (const Bulletin& b : lus)
        if (b.Nom.Texte() != "Standard") BulletinsImporterModele(b);
    return {};
}

namespace {

// Walk step: 0 lets BulletinsParcourir go on. The record is written only if a value moved, which
// avoids marking sound templates as modified.
uint32_t VerifierValeurs(void*) {
    Bulletin r = C_Bulletin();
    if (BornerValeursBulletin(r)) BulletinModifier(r);
    return 0;
}

uint32_t ForcerEnseignants(void*) {
    if (C_Bulletin().Professeurs_ != 0) return 0;
    Bulletin r = C_Bulletin();
    r.Professeurs_ = 1;
    BulletinModifier(r);
    return 0;
}

} // namespace

// The two thresholds are independent: a 7.0 file gets both passes, an 8.5 file only the second,
// and a repair gets both whatever the version.
void BulletinsVerifierApresChargement(bool reparation) {
    if (!T_Bulletin()) return;
    if (EstVersionFichierAnterieure(8, 0, 0, 14) || reparation) BulletinsParcourir(VerifierValeurs, nullptr);
    if (EstVersionFichierAnterieure(9, 0, 0, 0) || reparation) BulletinsParcourir(ForcerEnseignants, nullptr);
}

bool BulletinEstStandard() { return T_Bulletin() && C_Bulletin().Nom.Texte() == NomStandard(); }

// Record number 1 counts as used even when no class refers to it.
bool BulletinEstUtilise() { return BulletinEstAffecte() || (T_Bulletin() && StockageNumeroRecordCourant(T_Bulletin()) == 1); }

bool BulletinEstAffecte() {
    if (!T_Bulletin()) return false;
    // The number is taken before the walk and passed by address, since a captureless callback
    // cannot hold it. The walk stops at the first class and period using this template.
    uint32_t numero = StockageNumeroRecordCourant(T_Bulletin());
    return RelationsPeriodeClasseParcourir(
        [](void* d) { return RelationPeriodeClasseCourante().Bulletin == *static_cast<uint32_t*>(d); }, &numero);
}

uint32_t BulletinToleranceClassePeriode(uint32_t classe, uint32_t periode) {
    if (!T_Bulletin()) return 0;
    TPositionSauvee position(T_Bulletin());
    const uint32_t bulletin = RecupererBulletinPeriodeDeClasse(classe, periode);
    // With no template assigned, or one that cannot be reached, the first in name order serves
    // instead; 0 is answered only if there is none. The saved position puts the cursor back on
    // every exit.
    if (bulletin == 0 || !StockageAllerAuRecord(T_Bulletin(), bulletin)) {
        if (!StockageAllerAuPremier(T_Bulletin(), kIndexNomBulletin)) return 0;
    }
    return C_Bulletin().ToleranceEvolution;
}

TNote BulletinToleranceClasse(uint32_t classe, const SelectionPeriode& selection) {
    const uint32_t tolerance = BulletinToleranceClassePeriode(classe, selection.Periode);
    // The tolerance is stored in tenths of a point: 15 gives 1.5.
    return tolerance == 0 ? TNote(0) : ReelEnNoteSignee(tolerance / 10.0);
}

// Shown flags count as one whatever byte they hold, so the answer stays within 0 to 3.
int BulletinNombreAppreciationsProfesseurs() {
    if (!T_Bulletin()) return 0;
    int n = 0;
    for (const auto& p : C_Bulletin().Professeurs) n += p.Affichee != 0;
    return n;
}

// Answers a column number from 1 to 3. It stays at 1 when the class has no template for the period
// or when the template shows no teachers' rubric.
int BulletinPremiereAppreciationProfesseur(uint32_t classe, uint32_t periode) {
    if (!T_Bulletin()) return 1;
    int premiere = 1;
    SurClasse(classe, periode, [&] {
        for (int k = 0; k < kNombreRubriquesProfesseurs; ++k)
            if (C_Bulletin().Professeurs[k].Affichee) {
                premiere = k + 1;
                return;
            }
    });
    return premiere;
}

// n counts from 1, as in BulletinPremiereAppreciationProfesseur; outside 1 to 3 the text comes
// back empty.
void BulletinLibelleAppreciationProfesseur(int n, std::string& texte) {
    texte.clear();
    if (T_Bulletin() && n >= 1 && n <= kNombreRubriquesProfesseurs) texte = C_Bulletin().Professeurs[n - 1].Libelle.Texte();
}

bool OrientationVisiblePourPeriode(uint32_t periode, int zone) {
    // The period's word packs a kind and a rank. Zones 1 and 3 open for kind 1 rank 1 or kind 2
    // rank 0, zones 2 and 4 for the rank above in each kind and for kind 3 at any rank. Kind 2
    // rank 1 thus shows zones 2 and 4 only; zones 0, 5 and 6 never show.
    const uint16_t mot = GenrePeriode(periode);
    const uint8_t genre = GenreDuMot(mot), rang = RangDuMot(mot);
    switch (zone) {
    case 1:
    case 3:
        return (genre == 1 && rang == 1) || (genre == 2 && rang == 0);
    case 2:
    case 4:
        return (genre == 1 && rang == 2) || (genre == 2 && rang == 1) || genre == 3;
    default:
        return false;
    }
}

bool BulletinZoneOrientationVisible(int zone, const SelectionPeriode& selection) {
    if (!T_Bulletin() || zone < 0 || zone >= kNombreZonesOrientation) return false;
    // Both conditions count: the template must enable the zone and the period must suit it. The
    // range test above has to come first, as zone indexes the array.
    return C_Bulletin().Orientations[zone] != 0 && OrientationVisiblePourPeriode(selection.Periode, zone);
}

std::string LibelleZoneOrientation(int zone) {
    return zone >= 0 && zone < kNombreZonesOrientation ? kLibellesOrientation[zone] : std::string();
}

void BulletinsDesElevesDuGroupe(LongSet& ensemble, const SelectionPeriode& selection) {
    // An already initialised set is kept and added to, so a caller can gather several selections
    // in one set.
    if (!ensemble.Valeurs) LongSetInitialiser(ensemble);
    std::vector<uint32_t> eleves;
    GroupeListerElevesEntreDates(eleves, selection.DateDebut, selection.DateFin);
    for (uint32_t eleve : eleves) {
        // Pupils of one group may come from different classes, so the class is looked up for each.
        // A pupil without a class in the dates, or whose class has no template for the period,
        // adds nothing.
        const uint32_t classe = LireClasseEleveEntreDates(eleve, selection.DateDebut, selection.DateFin);
        if (classe == 0) continue;
        const uint32_t bulletin = RecupererBulletinPeriodeDeClasse(classe, selection.Periode);
        if (bulletin != 0) LongSetAjouter(bulletin, ensemble);
    }
}

std::string BulletinNom(uint32_t numero) {
    std::string nom;
    if (T_Bulletin() && numero != 0) SurEnregistrement(*UniteBulletin, numero, [&] { nom = C_Bulletin().Nom.Texte(); });
    return nom;
}

bool BulletinsTrouverParNom(const std::string& nom) {
    if (!T_Bulletin()) return false;
    ShortString<20> cle;
    cle.Affecter(nom);
    return ChercherNomBulletin(cle);
}

// The callback may rewrite the template it is given: the next record is noted before.
uint32_t BulletinsParcourir(RappelBulletin rappel, void* donnees) {
    if (!T_Bulletin()) return 0;
    TPositionSauvee position(T_Bulletin());
    uint32_t resultat = 0;
    bool ok = StockageAllerAuPremier(T_Bulletin(), 0);
    while (ok && resultat == 0) {
        const uint32_t courant = StockageNumeroRecordCourant(T_Bulletin());
        const bool suivant = StockageAllerAuSuivant(T_Bulletin(), 0);
        const uint32_t numeroSuivant = suivant ? StockageNumeroRecordCourant(T_Bulletin()) : 0;
        // Looking for the next record moved the cursor, so it is brought back before the callback,
        // which works on the current template.
        StockageAllerAuRecord(T_Bulletin(), courant);
        resultat = rappel(donnees);
        // The walk resumes by record number, not from the cursor, which the callback may have
        // moved. A nonzero answer ends the loop and is returned.
        ok = suivant && StockageAllerAuRecord(T_Bulletin(), numeroSuivant);
    }
    return resultat;
}

// Step for BulletinsParcourir, like the next one. The change is made on a copy and passed to
// BulletinModifier, so it follows the same path as any other modification.
uint32_t BulletinAfficherMoyenneGenerale(void*) {
    Bulletin r = C_Bulletin();
    r.MoyenneGenerale = 1;
    BulletinModifier(r);
    return 0;
}

uint32_t BulletinMasquerMoyenneGenerale(void*) {
    Bulletin r = C_Bulletin();
    r.MoyenneGenerale = 0;
    BulletinModifier(r);
    return 0;
}

void InitialiserBulletins() {
    // The unit comes first: the import declaration takes a reference to it, and the decoders use
    // its description.
    ConstruireUnite(UniteBulletin, DescriptionBulletins());
    DeclarationImport import;
    import.IndexCle = 0;
    import.Ignorer = IgnorerALImportBulletin;
    import.Ajouter = AjouterALImport;
    import.CommandeCreation = CM_CREER_BULLETIN;
    import.CommandeModification = CM_MODIFIER_BULLETIN;
    DeclarerImport(*UniteBulletin, import);
    InstallerCrochetsBulletin();
}

void FinaliserBulletins() {
    // The import is withdrawn while the unit it refers to still exists; after the reset T_Bulletin
    // answers null.
    if (UniteBulletin) RetirerImport(*UniteBulletin);
    UniteBulletin.reset();
}

} // namespace tvl
