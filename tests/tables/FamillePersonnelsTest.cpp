// The staff, the teachers and the internship masters sort their mobiles by one rule, and their
// counts over a set pass over a member deleted since the set was made and leave the cursor where
// the caller had it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

using namespace tvl;

namespace {

// One unit of the family as its callers see it; `Creer` leaves the new member current.
struct UnitePersonnels {
    const char* Nom;
    // A function rather than a reference to the table: the array below is built before any test
    // runs, and the table is asked for only when a test calls this, after SetUp has prepared the
    // base.
    TUniteTable& (*Unite)();
    bool (*Creer)(const std::string& nom, bool accepte, const std::string& portable);
    void (*Supprimer)();
    uint32_t (*Valides)(const LongSet&);
    uint32_t (*Invalides)(const LongSet&);
    uint32_t (*Sans)(const LongSet&);
};
// GoogleTest finds this function by argument-dependent lookup and prints the unit's name for a
// parameter; without it a struct of function pointers would be shown as raw bytes.
void PrintTo(const UnitePersonnels& u, std::ostream* os) { *os << u.Nom; }

const UnitePersonnels kUnitesPersonnels[] = {
    {"personnels", UniteAgents,
     [](const std::string& nom, bool accepte, const std::string& portable) {
         // The two changes name no member, so they act on the one just created. The && stops at
         // the first failure and hands it to the ASSERT_TRUE around the call.
         return CreerAgent(nom, "") && ModifierAutorisationSMSAgent(accepte) && ModifierTelPortableAgent(portable);
     },
     SupprimerAgentCourant, CompterAgentsSMSValides, CompterAgentsSMSInvalides, CompterAgentsSansSMS},
    {"professeurs", UniteProfesseurs,
     [](const std::string& nom, bool accepte, const std::string& portable) {
         return CreerProfesseur(nom, "X") && ModifierAccepteSMSProfesseur(accepte) && ModifierTelPortableProfesseur(portable);
     },
     [] { SupprimerProfesseur(); }, ProfesseursCompterSMSValides, ProfesseursCompterSMSInvalides, ProfesseursCompterSansSMS},
    {"maitres de stage", UniteMaitresDeStage,
     [](const std::string& nom, bool accepte, const std::string& portable) {
         return CreerMaitreDeStage(nom, "X") && ModifierSMSAutoriseMaitreDeStage(accepte) && ModifierTelPortMaitreDeStage(portable);
     },
     SupprimerMaitreDeStageCourant, MaitresDeStageNombreSMSValides, MaitresDeStageNombreSMSInvalides,
     MaitresDeStageNombreSansSMS},
};

class FamilleDesPersonnels : public ::testing::TestWithParam<UnitePersonnels> {
protected:
    void SetUp() override {
        // The order matters: the base, then the table definitions, then the default records that
        // go into those tables.
        essai::PreparerBase();
        DefinirTables();
        CivilitesCreerParDefaut();
        CreerAutorisationsProfParDefaut();
        ProfesseursCreerParDefaut();
    }
    void TearDown() override {
        essai::RendreBase();
    }
    static uint32_t Courant() { return StockageNumeroRecordCourant(GetParam().Unite().Table()); }
};

TEST_P(FamilleDesPersonnels, MobilesTriesParUneRegle) {
    const UnitePersonnels& u = GetParam();
    struct Cas {
        const char* Nom;
        bool Accepte;
        const char* Portable;
        // Counts expected for a set holding this one member. Invalid and without can overlap, so
        // the three need not add up to one: Blanc gives 0, 1 and 1.
        uint32_t Valide, Invalide, Sans;
    };
    // Taking messages with no mobile is both invalid and without; a refusal is only without.
    const Cas kCas[] = {
        {"Adam", true, "0612345678", 1, 0, 0},   {"Blanc", true, "", 0, 1, 1},
        {"Caron", true, "061234567", 0, 1, 0},   {"Dupuis", true, "0000000000", 0, 1, 0},
        {"Gros", true, "2147483648", 0, 1, 0},   {"Fabre", false, "0612345678", 0, 0, 1},
    };
    LongSet tous{};
    uint32_t caron = 0;
    for (const Cas& c : kCas) {
        ASSERT_TRUE(u.Creer(c.Nom, c.Accepte, c.Portable)) << c.Nom;
        const uint32_t n = Courant();
        // Caron is neither the first nor the last member created, so a count that left the cursor
        // at either end of its walk would fail the last check.
        if (std::string(c.Nom) == "Caron") caron = n;
        LongSet un{};
        LongSetAjouter(n, un);
        EXPECT_EQ(u.Valides(un), c.Valide) << c.Nom;
        EXPECT_EQ(u.Invalides(un), c.Invalide) << c.Nom;
        EXPECT_EQ(u.Sans(un), c.Sans) << c.Nom;
        LongSetLiberer(un);
        LongSetAjouter(n, tous);
    }
    // A member with a valid mobile, deleted after the set named it.
    ASSERT_TRUE(u.Creer("Hors", true, "0698765432"));
    // The number must be read before the deletion, while the member is still current; the set then
    // names a record that no longer exists.
    LongSetAjouter(Courant(), tous);
    u.Supprimer();

    ASSERT_TRUE(StockageAllerAuRecord(u.Unite().Table(), caron));
    // Hors would make this 2 if the deleted member were still counted; only Adam remains. The
    // invalid ones are Blanc, Caron, Dupuis and Gros, and those without are Blanc and Fabre.
    EXPECT_EQ(u.Valides(tous), 1u);
    EXPECT_EQ(u.Invalides(tous), 4u);
    EXPECT_EQ(u.Sans(tous), 2u);
    EXPECT_EQ(Courant(), caron) << "the caller's member stays current";
    LongSetLiberer(tous);
}

INSTANTIATE_TEST_SUITE_P(Unites, FamilleDesPersonnels, ::testing::ValuesIn(kUnitesPersonnels),
                         [](const ::testing::TestParamInfo<UnitePersonnels>& i) {
                             std::string nom = i.param.Nom;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "maitres de stage" becomes "maitres_de_stage".
                             for (char& c : nom)
                                 if (c == ' ') c = '_';
                             return nom;
                         });

} // namespace
