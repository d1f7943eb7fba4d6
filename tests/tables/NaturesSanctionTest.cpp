// The sanction natures: the four fixed natures of a new base, the unique labels (case ignored),
// the templates that must exist, the 64-byte record and a partial load matched by label.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "objectdb/Traduction.h"
#include "tables/EssaiTables.h"
#include "tables/OctetsHex.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

using essai::Disque;

// VersionFichierLu lives outside the fixture, so it is set before each test and put back after it:
// a test that loads records never depends on the version another one left. The tables are defined
// only once the base is prepared.
class NaturesSanction_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
};

TEST_F(NaturesSanction_, QuatreNaturesParDefautUneFois) {
    // Called twice in a row on purpose: the count of 4 below, not 8, shows that the second call
    // finds the defaults and adds nothing.
    NaturesSanctionCreerParDefaut();
    NaturesSanctionCreerParDefaut();
    ASSERT_EQ(NaturesSanctionNombre(), 4u);
    // The order matters: a label's position is the nature's kind, and its ident is that kind plus
    // one. Kind 1, for instance, is read at ident 2 with the label of "TvlNatureSanctionBlame".
    const char* cles[] = {"TvlNatureSanctionAvertissement", "TvlNatureSanctionBlame", "TvlEvenementExcTemp", "TvlEvenementExcDef"};
    for (uint8_t genre = 0; genre < 4; ++genre) {
        ASSERT_TRUE(NaturesSanctionTrouverParIdent(genre + 1u));
        EXPECT_EQ(NatureSanctionLireLibelle(), TraduireCle(cles[genre]));
        EXPECT_EQ(NatureSanctionCourante().Genre, genre);
        EXPECT_TRUE(NatureSanctionEstParDefaut(NatureSanctionCourante()));
        // The kind is asked for by record number, not by ident, hence the detour through the
        // current record.
        EXPECT_EQ(NatureSanctionDonnerGenre(StockageNumeroRecordCourant(UniteNaturesSanction().Table())), genre);
    }
    EXPECT_EQ(NaturesSanctionTailleDisque(), 4u * 64);
    // The default test compares exactly; the index ignores case.
    NatureSanction r;
    NatureSanctionVider(r);
    r.Libelle.Affecter("BLÂME");
    EXPECT_FALSE(NatureSanctionEstParDefaut(r));
    EXPECT_FALSE(NatureSanctionCreer(TraduireCle("TvlNatureSanctionBlame"), kSanctionPropre));
    // Record 0 and a record that does not exist both answer 0, which is also the kind of the first
    // default nature: a caller cannot tell the two apart from the result alone.
    EXPECT_EQ(NatureSanctionDonnerGenre(0), 0);
    EXPECT_EQ(NatureSanctionDonnerGenre(99), 0);
}

TEST_F(NaturesSanction_, LibelleUniqueCompteurRendu) {
    essai::Journal journal;
    essai::Journal::Observee = &UniteNaturesSanction();
    ASSERT_TRUE(NatureSanctionCreer("Retenue du samedi", kSanctionPropre));
    // Taken after the one successful creation, so that any rise seen below could only come from
    // the two refusals.
    const uint32_t compteur = UniteNaturesSanction().Compteur();
    EXPECT_FALSE(NatureSanctionCreer("RETENUE DU SAMEDI", kSanctionPropre));
    EXPECT_FALSE(NatureSanctionCreer("retenue du samedi", kSanctionBlame)) << "the label alone is unique";
    EXPECT_EQ(UniteNaturesSanction().Compteur(), compteur);
    // Three groups, one per attempt: the refused ones keep "V1 D1" but lack the S and M parts that
    // the accepted creation has.
    EXPECT_EQ(journal.Texte(), "V1 S0/0:n1 M D1 | V1 D1 | V1 D1 |") << "nothing journalled for a refusal";
    // 60 characters are given and the label keeps the first 50, so the digits are lost. The search
    // key is cut the same way: 60 "x" find the label of 50 "x", but only under the right kind.
    ASSERT_TRUE(NatureSanctionCreer(std::string(50, 'x') + "0123456789", kSanctionPropre));
    EXPECT_EQ(NatureSanctionLireLibelle(), std::string(50, 'x'));
    EXPECT_TRUE(NaturesSanctionTrouverParGenreEtLibelle(kSanctionPropre, std::string(60, 'x')));
    EXPECT_FALSE(NaturesSanctionTrouverParGenreEtLibelle(kSanctionBlame, std::string(50, 'x')));
}

TEST_F(NaturesSanction_, ModelesInexistantsRefuses) {
    ASSERT_TRUE(CreerSMSType("Sanction", 1, 0, "texte"));
    const uint32_t sms = NumeroCourant(UniteSMSTypes());
    ASSERT_TRUE(NatureSanctionCreer("Travail", kSanctionPropre));
    // No template has this number: the change is refused and the field keeps its 0.
    EXPECT_FALSE(NatureSanctionModifierSMSType(sms + 5));
    EXPECT_EQ(NatureSanctionCourante().SMSType, 0u);
    EXPECT_TRUE(NatureSanctionModifierSMSType(sms));
    EXPECT_EQ(NatureSanctionCourante().SMSType, sms);
    EXPECT_FALSE(NatureSanctionModifierLettreType(3)) << "no letter template in this base";
    // 0 means no template, so it is accepted even in a base that has no letter at all.
    EXPECT_TRUE(NatureSanctionModifierLettreType(0));
    NatureSanction r = NatureSanctionCourante();
    r.Libelle.Affecter("Travail d'intérêt");
    // The modified copy carries a foreign ident; the label may change, but the record keeps ident
    // 1, which other records could refer to.
    r.Ident = 77;
    ASSERT_TRUE(NatureSanctionModifier(r));
    EXPECT_EQ(NatureSanctionCourante().Ident, 1u) << "ident kept";
    EXPECT_TRUE(NatureSanctionSupprimer());
    EXPECT_EQ(NaturesSanctionNombre(), 0u);
}

// 64 bytes: ident, label, kind, letter and SMS template idents; an ident found nowhere reads 0.
TEST_F(NaturesSanction_, OctetsLusPuisEcrits) {
    // Two templates are made so that SMS ident 2 in the bytes exists, while letter ident 12 does
    // not: only the letter is missing from the bytes written back.
    ASSERT_TRUE(CreerSMSType("un", 1, 0, "t"));
    ASSERT_TRUE(CreerSMSType("deux", 1, 0, "t"));
    const std::vector<uint8_t> lu = Disque(64).U32(0, 9).Chaine(4, "Exclusion de cantine").Octet(55, 4).U32(56, 12).U32(60, 2);
    const std::vector<uint8_t> ecrit = Disque(64).U32(0, 9).Chaine(4, "Exclusion de cantine").Octet(55, 4).U32(60, 2);
    // Spells the layout out by hand: ident at 0, label length at 4 (0x14 is 20 characters), 50
    // bytes of label from 5, kind at 55, letter at 56, SMS at 60, numbers with the low byte first.
    EXPECT_EQ(lu, essai::Hex("09000000 14 4578636C7573696F6E206465206361 6E74696E65"
                             "000000000000000000000000000000000000000000000000000000000000 04 0C000000 02000000"));
    FluxBaseMemoire flux(lu);
    UniteNaturesSanction().Charger(flux, 1);
    ASSERT_EQ(NaturesSanctionNombre(), 1u);
    FluxBaseMemoire sortie;
    UniteNaturesSanction().Enregistrer(sortie, nullptr);
    EXPECT_EQ(sortie.Octets(), ecrit);
    // The table is emptied and defined again, so that the count of 0 after the failed load speaks
    // for that load alone.
    NaturesSanctionLibererTable();
    NaturesSanctionDefinirTable();
    // 63 bytes for a record of 64: the load throws and leaves no half-read nature behind.
    FluxBaseMemoire court(std::vector<uint8_t>(lu.begin(), lu.end() - 1));
    EXPECT_THROW(UniteNaturesSanction().Charger(court, 1), EChargementBase);
    EXPECT_EQ(NaturesSanctionNombre(), 0u);
}

// A partial load: a label the base has (case ignored) is not made twice, its ident read pairs
// with the base's nature; a new label becomes a nature with its kind.
TEST_F(NaturesSanction_, ChargementPartielParLibelle) {
    essai::GardeCrochet<FichierBasePourDonnees> fichier(FichierBaseDonnees);
    NaturesSanctionCreerParDefaut();
    std::vector<std::pair<uint32_t, uint32_t>> paires;
    FichierBaseDonnees.EstTableSelectionnee = [](int n) { return n == 126; };
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int, uint32_t lu, uint32_t base) { paires.emplace_back(lu, base); };
    std::vector<uint8_t> lus = Disque(64).U32(0, 30).Chaine(4, "AVERTISSEMENT").Octet(55, 0);
    const std::vector<uint8_t> autre = Disque(64).U32(0, 31).Chaine(4, "Confiscation").Octet(55, 4);
    lus.insert(lus.end(), autre.begin(), autre.end());
    FluxBaseMemoire flux(lus);
    UniteNaturesSanction().Charger(flux, 2);
    EXPECT_EQ(NaturesSanctionNombre(), 5u);
    // Each pair is the ident read, then the ident in the base: 30 meets the existing nature 1, and
    // 31 becomes 5, the first ident after the four defaults.
    EXPECT_EQ(paires, (std::vector<std::pair<uint32_t, uint32_t>>{{30, 1}, {31, 5}}));
    ASSERT_TRUE(NaturesSanctionTrouverParIdent(5));
    EXPECT_EQ(NatureSanctionCourante().Genre, kSanctionPropre);
}

} // namespace
