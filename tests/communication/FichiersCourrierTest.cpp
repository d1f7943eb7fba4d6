// The letter files: the version 9 header byte for byte, one hand-made file of each older version read
// and converted, files cut short refused, and the names of templates and archives.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>
#include <vector>

#include "communication/letters/FichiersCourrier.h"

namespace tvl {
namespace {

// Writes the low byte first by shifting, so the result doesn't depend on the host's byte order.
// The cast to unsigned gives a negative value its two's complement bytes: -1 becomes FF FF FF FF.
// The string must already hold p + 4 bytes, since nothing here makes it grow.
void PoserI32(std::string& o, size_t p, int32_t v) {
    for (int i = 0; i < 4; ++i) o[p + i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
// Copies the bit pattern of the double into an integer with memcpy, which avoids an aliasing
// violation, then stores it low byte first like PoserI32.
void PoserF64(std::string& o, size_t p, double d) {
    uint64_t v;
    std::memcpy(&v, &d, 8);
    for (int i = 0; i < 8; ++i) o[p + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
// A length byte followed by the characters, with no terminator: "MARTIN" at 268 fills 268 to 274.
// The text must fit in 255 bytes for its length to fit in that byte, and the buffer must already
// reach p + 1 + size.
void PoserCourt(std::string& o, size_t p, const std::string& s) {
    o[p] = static_cast<char>(s.size());
    std::memcpy(o.data() + p + 1, s.data(), s.size());
}

// Both casts to uint8_t matter: where char is signed, a byte such as E9 would be negative and
// index before the digit table.
std::string Hex(const std::string& o, size_t p, size_t n) {
    static const char* c = "0123456789ABCDEF";
    std::string h;
    for (size_t i = p; i < p + n; ++i) {
        h += c[static_cast<uint8_t>(o[i]) >> 4];
        h += c[static_cast<uint8_t>(o[i]) & 15];
    }
    return h;
}

TEST(FichiersCourrier, EnteteVersionNeufOctetParOctet) {
    EnteteCourrier e;
    e.AdresseConvertie = 1;
    e.TexteReserve = "R";
    // Four different bytes, so the expected "04030201" at offset 264 proves the byte order and not
    // just the value.
    e.NombreReserve = 0x01020304;
    e.NomEleve = "DUPONT";
    // The literal is split because a hexadecimal escape takes every hex digit that follows:
    // unsplit, the "a" would join E9. The name is three single-byte characters, hence the length
    // 03 in the expected bytes.
    e.PrenomEleve = "L\xE9" "a";
    e.DateNaissanceEleve = 36526; // 1er janvier 2000
    // The half is half a day, so the fraction of the double has to survive as well: 46000.5 is
    // 40E6761000000000, stored reversed in the table.
    e.DateCourrier = 46000.5;
    e.LibelleLettreType = "Retenue";
    e.Categorie = 4;
    e.EnteteEtablissement = 1;
    e.Numerote = 1;
    e.CadreAdresse = 1;
    e.NumeroDestinataire = 2;
    e.DateTampon = 46001.25;
    e.LettreTypeUtilisateur = 1;
    const std::string o = EcrireEnteteCourrier(e);
    ASSERT_EQ(o.size(), 400u);
    // Every byte not listed here is zero.
    const struct {
        // Offset of the field in the header; hex holds two digits per byte, so its length halved
        // is the field's size. Neighbouring one-byte fields share a row, as "0401" at 361 does for
        // the category and the flag after it.
        size_t position;
        std::string hex;
    } reference[] = {
        {0, "09000000"},           {4, "01000000"},          {8, "0152"},
        {264, "04030201"},         {268, "064455504F4E54"},  {294, "034CE961"},
        {320, "00000000C0D5E140"}, {328, "000000001076E640"}, {336, "07526574656E7565"},
        {361, "0401"},             {366, "0101"},            {372, "02000000"},
        {384, "000000002876E640"}, {392, "01"},
    };
    // Built from the same table over zeros. The comparison inside the loop names the offset of a
    // wrong field; the one after it catches a stray byte in the gaps between fields.
    std::string attendu(400, '\0');
    for (const auto& r : reference) {
        EXPECT_EQ(Hex(o, r.position, r.hex.size() / 2), r.hex) << "offset " << r.position;
        for (size_t i = 0; i < r.hex.size() / 2; ++i) attendu[r.position + i] = static_cast<char>(std::stoi(r.hex.substr(2 * i, 2), nullptr, 16));
    }
    EXPECT_EQ(o, attendu);
    // Read back as written.
    const LectureCourrier l = LireOctetsCourrier(o + "{\\rtf1 x}");
    ASSERT_TRUE(l);
    // Encoding the header that was read compares all the stored fields at once, without listing
    // them again.
    EXPECT_EQ(EcrireEnteteCourrier(l.Entete), o);
    EXPECT_EQ(l.Rtf, "{\\rtf1 x}");
    EXPECT_EQ(l.Conversion, ConversionCourrier::Aucune);
}

// A file of an older version as it was written: its header size, the fields where that version
// kept them, n records of 20 bytes, then the text.
std::string FichierAncien(int32_t version, uint8_t categorie, const std::string& libelle, int32_t n) {
    // Versions 1 and 2 have 376 bytes of header, 3 to 6 have 384, and 7 onwards 400.
    const size_t taille = version <= 2 ? 376 : version <= 6 ? 384 : 400;
    std::string o(taille, '\0');
    PoserI32(o, 0, version);
    // Version 1 keeps the first name at 289 instead of 294 and gets no label at all: the libelle
    // argument is ignored, which is why its case expects an empty one.
    if (version == 1) {
        PoserCourt(o, 268, "MARTIN");
        PoserCourt(o, 289, "Paul");
    } else {
        PoserCourt(o, 268, "MARTIN");
        PoserCourt(o, 294, "Paul");
        PoserCourt(o, 336, libelle);
    }
    PoserF64(o, 320, 37000);
    o[361] = static_cast<char>(categorie);
    // Offset 372 changes meaning with the version: a record count up to 6, the recipient number
    // from 7 on. The recipient sits at 376 in versions 3 to 6 and is absent before, where the
    // tests expect 1.
    if (version <= 6) {
        PoserI32(o, 372, n);
        if (version > 2) PoserI32(o, 376, 2);
        // n must not be negative here, as the conversion to size_t would ask for a huge string.
        // Tests wanting a bad count build the file with 0 and patch offset 372 afterwards.
        o += std::string(static_cast<size_t>(n) * 20, 'x');
    } else {
        PoserI32(o, 372, 2);
        PoserF64(o, 384, 123.5);
        // Version 7 alone has a single block of 20 bytes between its 400-byte header and the text,
        // whatever n is.
        if (version == 7) o += std::string(20, 'x');
    }
    return o + "{\\rtf1 texte}";
}

TEST(FichiersCourrier, ChaqueVersionAncienneLueEtConvertie) {
    // The first three columns build the file, the others are what must be read. Category 3 becomes
    // 10 in version 7, but in version 8 the label decides: "Retenue" gives 4, "Autre" gives 8.
    // Category 2 stays 2 even under the label "Autre".
    const struct {
        int32_t version;
        uint8_t categorie;
        std::string libelle;
        uint8_t categorieLue;
        int32_t destinataire;
        double tampon;
        ConversionCourrier conversion;
        std::string libelleLu;
    } cas[] = {
        {1, 1, "", 1, 1, 0, ConversionCourrier::AdresseAuto, ""},
        {2, 5, "Convocation", 10, 1, 0, ConversionCourrier::AdresseAuto, "Convocation"},
        {4, 2, "Absence", 2, 2, 0, ConversionCourrier::AdresseAuto, "Absence"},
        {6, 9, "Sanction", 10, 2, 0, ConversionCourrier::AdresseAuto, "Sanction"},
        {7, 3, "Punition", 10, 2, 123.5, ConversionCourrier::AdresseAuto, "Punition"},
        {8, 3, "Retenue", 4, 2, 123.5, ConversionCourrier::Aucune, "Retenue"},
        {8, 3, "Autre", 8, 2, 123.5, ConversionCourrier::Aucune, "Autre"},
        {8, 2, "Autre", 2, 2, 123.5, ConversionCourrier::Aucune, "Autre"},
        {8, 0, "site internet", 12, 2, 123.5, ConversionCourrier::Aucune, "site internet"},
        {8, 0, "TIG", 6, 2, 123.5, ConversionCourrier::Aucune, "TIG"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.version);
        const LectureCourrier l = LireOctetsCourrier(FichierAncien(c.version, c.categorie, c.libelle, 3));
        ASSERT_TRUE(l) << static_cast<int>(l.Refus);
        EXPECT_EQ(l.VersionLue, c.version);
        EXPECT_EQ(l.Entete.NomEleve, "MARTIN");
        EXPECT_EQ(l.Entete.PrenomEleve, "Paul");
        EXPECT_EQ(l.Entete.DateNaissanceEleve, 37000);
        EXPECT_EQ(l.Entete.LibelleLettreType, c.libelleLu);
        EXPECT_EQ(l.Entete.Categorie, c.categorieLue);
        EXPECT_EQ(l.Entete.NumeroDestinataire, c.destinataire);
        EXPECT_EQ(l.Entete.DateTampon, c.tampon);
        // FichierAncien leaves this flag unset, so the 1 comes from the reader.
        EXPECT_EQ(l.Entete.LettreTypeUtilisateur, 1);
        EXPECT_EQ(l.Conversion, c.conversion);
        // Proves that the records were skipped exactly: with n at 3, versions up to 6 have 60
        // bytes before the text.
        EXPECT_EQ(l.Rtf, "{\\rtf1 texte}");
    }
}

TEST(FichiersCourrier, VersionNeufNonConvertieDemandeSesJetons) {
    std::string o(400, '\0');
    PoserI32(o, 0, 9);
    // The address flag at 4 is what sets this file apart from the converted one of the first test,
    // which asks for no conversion. Reading reports the conversion needed and leaves the flag at
    // 0.
    PoserI32(o, 4, 0);
    o[361] = 11;
    const LectureCourrier l = LireOctetsCourrier(o + "{\\rtf1 x}");
    ASSERT_TRUE(l);
    EXPECT_EQ(l.Conversion, ConversionCourrier::JetonsAdresse);
    EXPECT_EQ(l.Entete.LettreTypeUtilisateur, 1);
    EXPECT_EQ(l.Entete.AdresseConvertie, 0);
}

TEST(FichiersCourrier, FichiersCoupesRefuses) {
    const std::string v1 = FichierAncien(1, 0, "", 2);
    std::string compteDemesure = FichierAncien(3, 0, "L", 0);
    // Multiplied by the 20 bytes of a record, this count exceeds 32 bits, so a size check done in
    // 32-bit arithmetic could wrap and accept the file.
    PoserI32(compteDemesure, 372, 0x7FFFFFFF);
    std::string compteNegatif = FichierAncien(3, 0, "L", 0);
    PoserI32(compteNegatif, 372, -1);
    const std::string v9 = FichierAncien(9, 0, "L", 0);
    // Each cut falls in a different zone. 376 + 30 stops midway through the second record; 410
    // leaves version 7 ten of its 20 bytes. Version 9 cut at 400 is truncated, whereas at 402 it
    // has two bytes that don't make a text, a distinct refusal. The three-byte string gives its
    // length because the zeros would otherwise end it.
    const struct {
        const char* nom;
        std::string octets;
        RefusCourrier refus;
    } cas[] = {
        {"vide", "", RefusCourrier::Tronque},
        {"trois octets", std::string("\x09\0\0", 3), RefusCourrier::Tronque},
        {"version 1 de 375 octets", v1.substr(0, 375), RefusCourrier::Tronque},
        {"version 1 coupee dans ses enregistrements", v1.substr(0, 376 + 30), RefusCourrier::Tronque},
        {"compte plus grand que le fichier", compteDemesure, RefusCourrier::Tronque},
        {"compte negatif", compteNegatif, RefusCourrier::Tronque},
        {"version 9 de 399 octets", v9.substr(0, 399), RefusCourrier::Tronque},
        {"version 9 sans texte", v9.substr(0, 400), RefusCourrier::Tronque},
        {"version 9 coupee dans le texte", v9.substr(0, 402), RefusCourrier::PasDeTexte},
        {"version 7 sans ses 20 octets", FichierAncien(7, 0, "L", 0).substr(0, 410), RefusCourrier::Tronque},
    };
    for (const auto& c : cas) EXPECT_EQ(LireOctetsCourrier(c.octets).Refus, c.refus) << c.nom;
    // The header alone is enough when the text is not wanted, never less.
    EXPECT_TRUE(LireOctetsCourrier(v9.substr(0, 400), true));
    // Version 1 needs 376 bytes, so 375 is refused even when only the header is wanted.
    EXPECT_FALSE(LireOctetsCourrier(v1.substr(0, 375), true));
}

TEST(FichiersCourrier, NomsDesLettresTypes) {
    // Short names keep at most eight characters before the extension: rank 0 cuts the label at 8,
    // later ranks at 5, which leaves room for a dash and two digits. Long names keep the whole
    // label and add only the rank.
    const struct {
        std::string libelle;
        int rang;
        bool court;
        std::string nom;
    } cas[] = {
        {"Convocation parents", 0, true, "Convocat.COU"},
        {"Convocation parents", 1, true, "Convo-1.COU"},
        {"Convocation parents", 2, true, "Convo-2.COU"},
        {"Convocation parents", 0, false, "Convocation parents.COU"},
        {"Convocation parents", 1, false, "Convocation parents-1.COU"},
        {"Exactement", 0, true, "Exacteme.COU"},
        {"Huit car", 0, true, "Huit car.COU"},
        {"Court", 1, true, "Court-1.COU"},
        {"Court", 2, true, "Court-2.COU"},
    };
    for (const auto& c : cas) EXPECT_EQ(CandidatNomLettreType(c.libelle, c.rang, c.court), c.nom) << c.libelle << " " << c.rang;
    // A label never names a file outside the folder, nor an archive.
    for (const std::string libelle : {"../../etc/passwd", "a/b", "..", "00000001.ACO"}) {
        const std::string nom = CandidatNomLettreType(libelle, 0, false);
        EXPECT_TRUE(EstNomLettreTypeSur(nom)) << nom;
        EXPECT_FALSE(EstNomArchiveCourrier(nom)) << nom;
    }
}

TEST(FichiersCourrier, UnNomPrisNEstJamaisReprisEtLaCentiemeFoisRienNEstLibre) {
    QTemporaryDir dossier;
    const std::string d = dossier.path().toStdString() + "/";
    EXPECT_EQ(NomLettreTypeLibre(d, "Convocation parents", true), "Convocat.COU");
    // The temporary QFile closes at the end of the statement and leaves an empty file, which is
    // enough to take the name.
    QFile(dossier.filePath("convocat.cou")).open(QIODevice::WriteOnly);
    EXPECT_EQ(NomLettreTypeLibre(d, "Convocation parents", true), "Convo-1.COU") << "a name is taken whatever its case";
    // Takes ranks 0 to 99, that is "Lettre.COU" then "Lettre-1.COU" to "Lettre-99.COU". No further
    // rank is tried: the result is an empty string, which a caller must test before using it as a
    // file name.
    for (int i = 0; i < 100; ++i) QFile(dossier.filePath(QString::fromStdString(CandidatNomLettreType("Lettre", i, false)))).open(QIODevice::WriteOnly);
    EXPECT_EQ(NomLettreTypeLibre(d, "Lettre", false), "");
}

TEST(FichiersCourrier, NumerosEtNomsDArchives) {
    QTemporaryDir dossier;
    const std::string d = dossier.path().toStdString() + "/";
    EXPECT_EQ(ProchainNumeroArchive(d, ".ACP"), 1u);
    // Only 7 and 12 count for .ACO: the others have another extension, a lower-case one, or a stem
    // that isn't eight digits. The next number is the highest plus one, 13, and not the first gap.
    for (const char* n : {"00000007.ACO", "00000012.ACO", "readme.ACO", "99999999.ACP", "123.ACO", "00000040.aco"})
        QFile(dossier.filePath(n)).open(QIODevice::WriteOnly);
    EXPECT_EQ(ProchainNumeroArchive(d, ".ACO"), 13u);
    std::string texte = "13";
    CompleterZeros(texte);
    EXPECT_EQ(texte, "00000013");

    // An archive name is exactly eight digits and a known upper-case extension. Two of the refused
    // names have the right length or ending but contain a slash, so they can't lead to another
    // folder.
    const struct {
        const char* nom;
        bool archive;
    } noms[] = {
        {"00000001.ACO", true}, {"12345678.ACI", true},  {"00000001.ACX", false}, {"00000001.aco", false},
        {"1234567.ACO", false}, {"123456789.ACO", false}, {"../0000001.ACO", false}, {"0000000/.ACO", false},
        {"abcdefgh.ACP", false}, {".ACO", false},
    };
    for (const auto& n : noms) EXPECT_EQ(EstNomArchiveCourrier(n.nom), n.archive) << n.nom;
    // 10 and 19 lie just outside the categories with their own extension and, like 200, fall back
    // to .ACO. 13 and 16 share .ACM.
    const struct {
        uint8_t categorie;
        const char* extension;
    } extensions[] = {{0, ".ACO"}, {10, ".ACO"}, {19, ".ACO"}, {11, ".ACP"}, {12, ".ACR"}, {13, ".ACM"},
                      {16, ".ACM"}, {17, ".ACN"}, {18, ".ACI"}, {200, ".ACO"}};
    for (const auto& e : extensions) EXPECT_EQ(ExtensionArchiveCategorie(e.categorie), e.extension) << int(e.categorie);
}

TEST(FichiersCourrier, CreationExclusiveNeRemplaceJamais) {
    QTemporaryDir dossier;
    const std::string chemin = dossier.path().toStdString() + "/00000001.ACO";
    bool existe = false;
    ASSERT_TRUE(CreerFichierExclusif(chemin, "premier", existe));
    EXPECT_FALSE(CreerFichierExclusif(chemin, "second", existe));
    // The flag lets a caller tell a name already taken, where another number can be tried, from a
    // failed write.
    EXPECT_TRUE(existe);
    std::string lu;
    ASSERT_TRUE(LireFichierEntier(chemin, lu));
    EXPECT_EQ(lu, "premier");
    // Nothing left beside it.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace tvl
