// A record read as a value by its number leaves the table as the caller had it: the cursor, the
// buffer (with what the caller typed into it and not written yet) and the store's status. It reads
// what the table holds, and nothing for a number without a live record or a type not the unit's.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "recordstore/Stockage.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlPays.h"

using namespace tvl;

namespace {

class LectureEnregistrement : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
    }
    void TearDown() override { essai::RendreBase(); }
    static uint32_t Creer(const std::string& nom) {
        Eleve r;
        ElevesInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        r.Prenom.Affecter("Prenom");
        EXPECT_TRUE(UniteEleves().Creer(&r, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
};

TEST_F(LectureEnregistrement, LitSansBougerLeCurseurNiLeTampon) {
    const uint32_t a = Creer("ALPHA"), b = Creer("BRAVO");
    TTableStockage* t = UniteEleves().Table();
    ASSERT_TRUE(StockageAllerAuRecord(t, b));
    EleveCourant().Nom.Affecter("TAPE");  // typed, not written yet
    StockageStatut = 7;

    const std::optional<Eleve> lu = LireEnregistrement<Eleve>(a);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Nom.Texte(), "ALPHA");
    EXPECT_EQ(lu->Ident, LireEnregistrement<Eleve>(UniteEleves(), a)->Ident);
    // The buffer's record as the table holds it, not as it was typed.
    EXPECT_EQ(LireEnregistrement<Eleve>(b)->Nom.Texte(), "BRAVO");

    EXPECT_EQ(StockageNumeroRecordCourant(t), b);
    EXPECT_EQ(EleveCourant().Nom.Texte(), "TAPE");
    EXPECT_EQ(StockageStatut, 7);
}

TEST_F(LectureEnregistrement, RienSansEnregistrementVivant) {
    const uint32_t a = Creer("ALPHA");
    const uint32_t b = Creer("BRAVO");
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), b));
    ASSERT_TRUE(UniteEleves().Supprimer(CM_SUPPRIMER_ELEVE));
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), a));
    struct Cas { const char* quoi; uint32_t numero; };
    for (Cas cas : {Cas{"zero", 0}, Cas{"deleted", b}, Cas{"beyond the table", b + 1000}})
        EXPECT_FALSE(LireEnregistrement<Eleve>(cas.numero)) << cas.quoi;
    EXPECT_EQ(StockageNumeroRecordCourant(UniteEleves().Table()), a);
    // Another unit's record type is refused rather than read across.
    EXPECT_FALSE(LireEnregistrement<Pays>(UniteEleves(), a));
    LibererTables();
    EXPECT_FALSE(LireEnregistrement<Eleve>(a));
}

} // namespace
