// The numbers a screen keeps instead of the cursor: read in the order asked, and the table's cursor
// where it was after each reading, whatever the reading did with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/viescolaire/TvlActeursDossier.h"

using namespace tvl;

namespace {

class NumerosTables : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        ActeursDossierDefinirTable();
        // numbers 1, 2, 3; by name 2, 3, 1
        for (const char* nom : {"Cuisinier", "Aide", "Brigitte"}) {
            ActeurDossier r;
            ActeursDossierInitialiserEnregistrement(r);
            r.Nom.Affecter(nom);
            ASSERT_TRUE(CreerActeurDossier(r));
        }
        ASSERT_TRUE(StockageAllerAuRecord(Table(), 1));
    }
    void TearDown() override { essai::RendreBase(); }
    static TTableStockage* Table() { return UniteActeursDossier().Table(); }
    static uint32_t IndexNom() { return UniteActeursDossier().Description().IndexNom; }
    static uint32_t Courant() { return StockageNumeroRecordCourant(Table()); }
};

TEST_F(NumerosTables, OrdreEtPositionCurseurGarde) {
    EXPECT_EQ(NumerosDansIndex(UniteActeursDossier(), IndexNom()), (std::vector<uint32_t>{2, 3, 1}));
    EXPECT_EQ(Courant(), 1u);
    EXPECT_EQ(PositionDansIndex(UniteActeursDossier(), 1, IndexNom()), 3u);
    EXPECT_EQ(PositionDansIndex(UniteActeursDossier(), 2, IndexNom()), 1u);
    EXPECT_EQ(PositionDansIndex(UniteActeursDossier(), 0, IndexNom()), 0u);
    EXPECT_EQ(Courant(), 1u);
}

TEST_F(NumerosTables, ParcoursDansSonOrdre) {
    // a walk that stops at nothing, from the last name back
    const auto aRebours = [](bool (*rappel)(void*), void* donnees) {
        TPositionSauvee position(Table());
        for (bool ok = StockageAllerAuDernier(Table(), IndexNom()); ok; ok = StockageAllerAuPrecedent(Table(), IndexNom()))
            if (rappel(donnees)) return true;
        return false;
    };
    EXPECT_EQ(NumerosDuParcours(UniteActeursDossier(), aRebours), (std::vector<uint32_t>{1, 3, 2}));
    EXPECT_EQ(Courant(), 1u);
}

TEST_F(NumerosTables, SurEnregistrement) {
    struct Cas {
        uint32_t numero;
        bool reponse;
        bool lance;
        std::string nom;
    };
    for (const Cas& c : {Cas{2, true, true, "Aide"}, Cas{3, true, true, "Brigitte"}, Cas{0, false, false, ""}, Cas{99, false, false, ""}}) {
        SCOPED_TRACE(c.numero);
        bool lance = false;
        std::string nom;
        const bool reponse = SurEnregistrement(UniteActeursDossier(), c.numero, [&] {
            lance = true;
            nom = ActeurDossierCourant().Nom.Texte();
            // the action may move the cursor: it comes back all the same
            StockageAllerAuPremier(Table(), IndexNom());
        });
        EXPECT_EQ(reponse, c.reponse);
        EXPECT_EQ(lance, c.lance);
        EXPECT_EQ(nom, c.nom);
        EXPECT_EQ(Courant(), 1u);
    }
    // the action's own answer comes back
    EXPECT_FALSE(SurEnregistrement(UniteActeursDossier(), 2, [] { return false; }));
    EXPECT_EQ(NumeroCourant(UniteActeursDossier()), 1u);
}

} // namespace
