// The disk records of the reference tables of people, places and messages, written by hand from
// their layouts: each read in the version that holds it, then written again in the current one.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "tables/OctetsHex.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/TvlInformationBase.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/services/TvlSurMatiere.h"

using namespace tvl;

namespace {

using essai::Disque;

// Lays the records end to end with no count and no separator, as a table's section is read: the
// number of records reaches Charger by its own argument.
std::vector<uint8_t> JoindreReferentielsOctets(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> o;
    for (const auto& p : parts) o.insert(o.end(), p.begin(), p.end());
    return o;
}

// One row of the table-driven test. Lu is read as Version and holds Nombre records; Ecrit is what
// the table must give back afterwards. The two differ when the layout is older, a value is cleaned
// on reading, or two records merge.
struct Cas {
    const char* Nom;
    const char* Tag;
    VersionFichier Version;
    std::vector<uint8_t> Lu;
    uint32_t Nombre;
    std::vector<uint8_t> Ecrit; // in the current layout, by ascending Ident
    // Runs between the load and the save, so it sees the records in memory. A null one is skipped
    // where comparing the bytes written is enough.
    std::function<void()> Verifier;
};

// Reads a length-prefixed text straight from the unit's buffer, which TrouverParIdent fills first.
// The offset is that of the memory record, four bytes further than on disk in these rows: the
// label of .CIV is at 4 on disk and at 8 here. The length byte is capped by the capacity so that a
// bad one cannot read into the next fields.
std::string TexteReferentiels(const char* tag, uint32_t ident, size_t decalage, size_t capacite) {
    TUniteTable& u = *UniteParTag(tag);
    if (!u.TrouverParIdent(ident)) return "<absent>";
    const uint8_t* m = u.Tampon() + decalage;
    return std::string(reinterpret_cast<const char*>(m + 1), std::min<size_t>(m[0], capacite));
}

// Texts that fill a field to its last byte, so that a field one byte short or a wrong offset
// shows. With k30 at offset 8 the length byte is at 8 and the text runs from 9 to 38, just before
// the next label at 39.
const std::string k20(20, 'v'), k25(25, 'w'), k30(30, 'x');

// Besides the layouts, the rows pin what reading does to values. For .STY, a 6.0.7 record keeps
// addressee 2 and gets 1 in its last byte, while addressee 0 becomes 1 with a last byte of 0; the
// 0x55 on disk is ignored. In a 6.0.4 record addressee 3 is read as 1 and the last byte as 0.
std::vector<Cas> TousLesCas() {
    const VersionFichier v9{9, 0, 1, 6};
    return {
        {"CiviliteCourante", ".CIV", v9, Disque(28).U32(0, 7).Chaine(4, "Mme"), 1, Disque(28).U32(0, 7).Chaine(4, "Mme"),
         [] { EXPECT_EQ(TexteReferentiels(".CIV", 7, 8, 20), "Mme"); }},
        // A length byte above the capacity is cut to it.
        {"CiviliteLongueurCoupee", ".CIV", v9,
         Disque(28).U32(0, 2).Octet(4, 0xFF).Octets(5, std::vector<uint8_t>(20, 'a')).Octets(25, {9, 9, 9}), 1,
         Disque(28).U32(0, 2).Chaine(4, std::string(20, 'a')),
         [] { EXPECT_EQ(TexteReferentiels(".CIV", 2, 8, 20), std::string(20, 'a')); }},
        {"PaysCourant", ".PAY", v9, Disque(72).U32(0, 3).Chaine(4, "100").Chaine(8, k30).Chaine(39, "Fran\xE7" "aise"), 1,
         Disque(72).U32(0, 3).Chaine(4, "100").Chaine(8, k30).Chaine(39, "Fran\xE7" "aise"),
         [] { EXPECT_EQ(TexteReferentiels(".PAY", 3, 43, 30), "Fran\xE7" "aise"); }},
        {"PaysAvant3", ".PAY", {2, 5, 0, 0}, Disque(52).U32(0, 4).Chaine(4, "216").Chaine(8, k20).Chaine(29, "Japonaise"),
         1, Disque(72).U32(0, 4).Chaine(4, "216").Chaine(8, k20).Chaine(39, "Japonaise"),
         [] {
             // The old 52-byte record has its labels at 8 and 29, the current 72-byte one at 8 and
             // 39. The first label only gains room, but the second has to move, hence a check on
             // each.
             EXPECT_EQ(TexteReferentiels(".PAY", 4, 12, 30), k20);
             EXPECT_EQ(TexteReferentiels(".PAY", 4, 43, 30), "Japonaise");
         }},
        {"Etablissement", ".ETA", v9,
         Disque(84).U32(0, 9).Chaine(4, "0691234A").Chaine(13, "LYC").Chaine(20, "Ampere").Chaine(51, "Lyon"), 1,
         Disque(84).U32(0, 9).Chaine(4, "0691234A").Chaine(13, "LYC").Chaine(20, "Ampere").Chaine(51, "Lyon"),
         [] { EXPECT_EQ(TexteReferentiels(".ETA", 9, 55, 30), "Lyon"); }},
        {"RegimeCourant", ".RGM", v9, Disque(44).U32(0, 5).Chaine(4, "Interne").Octet(40, 3).Octet(41, 1), 1,
         Disque(44).U32(0, 5).Chaine(4, "Interne").Octet(40, 3).Octet(41, 1),
         [] {
             // The search makes the record current; RegimeEleveCourant would otherwise show
             // whatever the buffer last held.
             ASSERT_TRUE(RegimesEleveTrouverParIdent(5));
             EXPECT_EQ(RegimeEleveCourant().Internat, 1);
         }},
        // Before 9.0 the boarding byte means nothing; two records of one label give one regime with
        // the first one's ident and the second one's kind.
        {"RegimesAvant9", ".RGM", {8, 0, 2, 0},
         JoindreReferentielsOctets({Disque(44).U32(0, 5).Chaine(4, "Externe").Octet(40, 0).Octet(41, 7),
                  Disque(44).U32(0, 6).Chaine(4, "EXTERNE").Octet(40, 1).Octet(41, 7)}),
         2, Disque(44).U32(0, 5).Chaine(4, "EXTERNE").Octet(40, 1),
         [] {
             // Two records are read but one is left: "Externe" and "EXTERNE" are the same label.
             // The survivor keeps ident 5 and takes the second record's spelling and kind 1, and
             // the 7 in both boarding bytes is read as 0.
             EXPECT_EQ(RegimesEleveCompter(), 1u);
             ASSERT_TRUE(RegimesEleveTrouverParIdent(5));
             EXPECT_EQ(RegimeEleveCourant().Genre, 1);
             EXPECT_EQ(RegimeEleveCourant().Internat, 0);
         }},
        {"Filiere", ".FIL", v9,
         Disque(168).U32(0, 40).Octet(4, 2).Chaine(5, std::string(80, 'f')).Chaine(86, "deux").Octet(167, 1), 1,
         Disque(168).U32(0, 40).Octet(4, 2).Chaine(5, std::string(80, 'f')).Chaine(86, "deux").Octet(167, 1),
         [] {
             // The first label uses its 80 characters, bytes 5 to 85 with its length, so the
             // second one at 86 follows with no gap.
             ASSERT_TRUE(FilieresTrouverParIdent(40));
             EXPECT_EQ(FiliereCourante().Libelle2.Texte(), "deux");
         }},
        // The last byte of a module means nothing and is written as zero.
        {"Mef", ".MEF", v9, Disque(60).U32(0, 8).Chaine(4, "247").Chaine(11, "31122").Chaine(18, "2NDE GT").Octet(59, 0xEE),
         1, Disque(60).U32(0, 8).Chaine(4, "247").Chaine(11, "31122").Chaine(18, "2NDE GT"),
         [] { EXPECT_EQ(TexteReferentiels(".MEF", 8, 22, 40), "2NDE GT"); }},
        {"SMSTypeCourant", ".STY", v9,
         Disque(188).U32(0, 1).Chaine(4, "Convocation").Chaine(25, std::string(160, 't')).Octet(186, 3).Octet(187, 1), 1,
         Disque(188).U32(0, 1).Chaine(4, "Convocation").Chaine(25, std::string(160, 't')).Octet(186, 3).Octet(187, 1),
         [] {
             ASSERT_TRUE(ChercherSMSTypeParIdent(1));
             EXPECT_EQ(SMSTypeCourant().Destinataire, 3);
         }},
        {"SMSTypeVersion6", ".STY", {6, 0, 7, 0},
         JoindreReferentielsOctets({Disque(188).U32(0, 1).Chaine(4, "A").Chaine(25, "a").Octet(186, 2).Octet(187, 0x55),
                  Disque(188).U32(0, 2).Chaine(4, "B").Chaine(25, "b").Octet(186, 0).Octet(187, 0x55)}),
         2,
         JoindreReferentielsOctets({Disque(188).U32(0, 1).Chaine(4, "A").Chaine(25, "a").Octet(186, 2).Octet(187, 1),
                  Disque(188).U32(0, 2).Chaine(4, "B").Chaine(25, "b").Octet(186, 1).Octet(187, 0)}),
         nullptr},
        {"SMSTypeAvant605", ".STY", {6, 0, 4, 9}, Disque(188).U32(0, 1).Chaine(4, "A").Octet(186, 3).Octet(187, 1), 1,
         Disque(188).U32(0, 1).Chaine(4, "A").Octet(186, 1).Octet(187, 0), nullptr},
        {"DepartementCourant", ".DEP", v9, Disque(40).U32(0, 12).Chaine(4, "2B").Chaine(7, k30), 1,
         Disque(40).U32(0, 12).Chaine(4, "2B").Chaine(7, k30), nullptr},
        {"DepartementAvant3", ".DEP", {2, 0, 0, 0}, Disque(28).U32(0, 12).Chaine(4, "69").Chaine(7, k20), 1,
         Disque(40).U32(0, 12).Chaine(4, "69").Chaine(7, k20), nullptr},
        {"InformationBase", ".IBA", v9,
         Disque(32).U32(0, 2).Octet(4, 3).Chaine(5, "8.0.1.0").Octets(24, {0, 0, 0, 0, 0x40, 0xF7, 0xE6, 0x40}), 1,
         Disque(32).U32(0, 2).Octet(4, 3).Chaine(5, "8.0.1.0").Octets(24, {0, 0, 0, 0, 0x40, 0xF7, 0xE6, 0x40}),
         [] {
             // The eight bytes at 24 are a little-endian double: 0x40E6F74000000000 has exponent
             // 15 and a fraction of 28532/65536, so 32768 + 14266 = 47034. The value is exact,
             // which allows a plain equality.
             ASSERT_TRUE(InformationsBaseTrouverParIdent(2));
             EXPECT_EQ(InformationBaseCourante().Date, 47034.0);
         }},
        {"Situation", ".SIT", v9, Disque(52).U32(0, 4).Chaine(4, "10").Chaine(9, std::string(40, 's')), 1,
         Disque(52).U32(0, 4).Chaine(4, "10").Chaine(9, std::string(40, 's')), nullptr},
        {"SurMatiere", ".SRM", v9, Disque(20).U32(0, 6).Chaine(4, "Sciences"), 1, Disque(20).U32(0, 6).Chaine(4, "Sciences"),
         nullptr},
    };
}

// Each row is a test of its own with a freshly prepared base, so the idents of one row cannot
// collide with those of another.
class Octets : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
    }
    void TearDown() override { essai::RendreBase(); }
};

// The round trip: bytes in the row's version, records in memory, bytes in the current layout. The
// first half proves the reading, the second that nothing of the old layout is left in the record.
TEST_P(Octets, LusPuisEcritsDansLaDispositionCourante) {
    const Cas& c = GetParam();
    TUniteTable& u = *UniteParTag(c.Tag);
    // Must be set before the load, which picks the disk layout from this global. It stays at the
    // old version during the save, and the bytes expected there are still those of the current
    // layout.
    VersionFichierLu = c.Version;
    FluxBaseMemoire flux(c.Lu);
    u.Charger(flux, c.Nombre);
    EXPECT_EQ(flux.Position(), c.Lu.size()) << "every record of the layout consumed";
    if (c.Verifier) c.Verifier();
    FluxBaseMemoire sortie;
    u.Enregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), c.Ecrit);
}

// The row's name becomes the test's suffix, so it must be unique and hold only letters and digits,
// as googletest requires.
INSTANTIATE_TEST_SUITE_P(Referentiels, Octets, ::testing::ValuesIn(TousLesCas()),
                         [](const auto& info) { return std::string(info.param.Nom); });

// A place refers to its department and country by Ident on disk, by record number in memory; a
// reference to a missing record reads 0. Before 3.0 the label fills the record's last 24 bytes.
TEST(OctetsLieux, ReferencesEtAncienneDisposition) {
    essai::PreparerBase();
    DefinirTables();
    ASSERT_TRUE(CreerDepartement("69", "Rh\xF4ne"));   // ident 1
    ASSERT_TRUE(CreerDepartement("2B", "Haute-Corse")); // ident 2
    ASSERT_TRUE(CreerPays("100", "France", "Fran\xE7" "aise"));
    // The same two places in both layouts. Place 20 refers to records that exist, place 21 to a
    // department 77 that does not. In the 36-byte record, 24 bytes follow offset 12: the length
    // byte and 23 characters, so the length of 200 must be cut to 23.
    for (const auto& [version, lu] : std::vector<std::pair<VersionFichier, std::vector<uint8_t>>>{
             {{9, 0, 1, 6}, JoindreReferentielsOctets({Disque(44).U32(0, 20).U32(4, 2).U32(8, 1).Chaine(12, "Bastia"),
                                     Disque(44).U32(0, 21).U32(4, 77).U32(8, 0).Chaine(12, k30)})},
             {{2, 9, 0, 0}, JoindreReferentielsOctets({Disque(36).U32(0, 20).U32(4, 2).U32(8, 1).Chaine(12, "Bastia"),
                                     Disque(36).U32(0, 21).U32(4, 77).U32(8, 0).Octet(12, 200).Octets(13, std::vector<uint8_t>(23, 'x'))})}}) {
        // Empties the table between the two passes; the count of 2 below would otherwise include
        // the places of the first version.
        LieuxDefinirTable();
        VersionFichierLu = version;
        FluxBaseMemoire flux(lu);
        LieuxCharger(flux, 2);
        ASSERT_EQ(LieuxCompter(), 2u);
        ASSERT_TRUE(LieuxTrouverParIdent(20));
        EXPECT_EQ(LieuCourant().Departement, 2u);
        EXPECT_EQ(LieuCourant().Pays, 1u);
        std::string texte;
        FormaterLieu(texte);
        EXPECT_EQ(texte, "Bastia (2B)");
        ASSERT_TRUE(LieuxTrouverParIdent(21));
        EXPECT_EQ(LieuCourant().Departement, 0u) << "a missing department reads 0";
        FormaterLieu(texte);
        EXPECT_EQ(texte, version.Majeure == 9 ? k30 : std::string(23, 'x'));
        FluxBaseMemoire sortie;
        LieuxEnregistrer(sortie, nullptr);
        // The references go back to disk as idents. The missing department 77 was lost at the load
        // and is written as 0, not restored, and the cut label is written with its real length.
        EXPECT_EQ(sortie.Octets(), JoindreReferentielsOctets({Disque(44).U32(0, 20).U32(4, 2).U32(8, 1).Chaine(12, "Bastia"),
                                             Disque(44).U32(0, 21).Chaine(12, texte)}));
    }
    essai::RendreBase();
}

} // namespace
