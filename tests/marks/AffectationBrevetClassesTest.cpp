// The automatic A2 level and opinion opened from the marks menu, with no recap to give the rows: on
// the averages' school the rows come from the class's pupils of the year, the language average from
// the pupil's A2 subject and the points from his exam, and applying at those values reaches them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "basefile/EnteteBase.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "tables/notes/TvlInfosBrevetEleve.h"

namespace essai {
namespace {

class AffectationBrevetClasses : public EcoleDesMoyennes {
protected:
    // the thresholds live in the header's values
    GardeCrochet<ValeursEntete> entete_{Entete};

    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        // A's exam as in the averages' tests: 28.50 points; his A2 level assessed in French (12.96)
        ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
        ASSERT_TRUE(AffecterMatiereA2EleveCourant(francais));
    }
    void TearDown() override {
        AffectationBrevetLibererTable();
        EcoleDesMoyennes::TearDown();
    }
    // The working table's rows by pupil (record number): the language average and the points.
    static std::map<uint32_t, std::pair<TNote, TNoteCumul>> Lignes() {
        std::map<uint32_t, std::pair<TNote, TNoteCumul>> lignes;
        TTableStockage* t = AffectationBrevetTable();
        for (bool ok = t && StockageAllerAuPremier(t, 1); ok; ok = StockageAllerAuSuivant(t, 1)) {
            const LigneAffectationBrevet& l = EnregistrementCourant<LigneAffectationBrevet>(t);
            lignes[StockageRecordALaPosition(UniteEleves().Table(), l.Eleve, 2)] = {l.Moyenne, l.Points};
        }
        return lignes;
    }
    static uint8_t Lire(uint32_t eleve, uint8_t (*lire)()) {
        uint8_t v = 0xFF;
        SurEnregistrement(UniteEleves(), eleve, [&] { v = lire(); });
        return v;
    }
};

// One row per pupil of the year; in mode 0 A's French average, the others without an A2 subject
// have none; in mode 1 A's points, the others without an exam have none.
TEST_F(AffectationBrevetClasses, LesLignesViennentDesElevesDeLaClasse) {
    AffectationBrevetDefinirTable();
    RemplirAffectationBrevetDepuisClasses(0, {classe});
    auto lignes = Lignes();
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(EmTexte(lignes[A].first), "12.96");
    for (uint32_t e : {B, C, D}) EXPECT_FALSE(NoteEstNumerique(lignes[e].first)) << e;

    AffectationBrevetDefinirTable();
    RemplirAffectationBrevetDepuisClasses(1, {classe});
    lignes = Lignes();
    ASSERT_EQ(lignes.size(), 4u);
    EXPECT_EQ(NoteCumulUnites(lignes[A].second), 28u);
    EXPECT_EQ(NoteCumulCentiemes(lignes[A].second), 50u);
    for (uint32_t e : {B, C, D}) EXPECT_TRUE(NoteCumulEstCode(lignes[e].second)) << e;
}

// Applied at the pupil's own value, each threshold is reached: A gets the A2 level and the
// favourable opinion; the pupils without a value keep theirs (none).
TEST_F(AffectationBrevetClasses, AppliquerAtteintLeSeuilDeLEleve) {
    struct Cas {
        uint8_t Mode;
        uint8_t (*Lire)();
    } cas[] = {{0, LireEvaluationA2EleveCourant}, {1, LireAvisBrevetEleveCourant}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Mode));
        AffectationBrevetDefinirTable();
        RemplirAffectationBrevetDepuisClasses(c.Mode, {classe});
        const ComptesAffectationBrevet comptes =
            c.Mode == 0 ? CompterAffecterNiveauA2(EmN(12, 96), true) : CompterAffecterAvisBrevet(28 * 256 + 50, true);
        EXPECT_EQ(comptes.Lignes, 4u);
        EXPECT_EQ(comptes.AuDessus, 1u);
        EXPECT_EQ(Lire(A, c.Lire), 1);
        for (uint32_t e : {B, C, D}) EXPECT_EQ(Lire(e, c.Lire), 0) << e;
    }
}

} // namespace
} // namespace essai
