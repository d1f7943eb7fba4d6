#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GardesPorts.h"
#include "basefile/CorrespondancesIdents.h"
#include "basefile/FamillesTables.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/ShortString.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

class Familles : public ::testing::Test {
protected:
    // first: the ports go back once everything below is gone
    essai::GardesPortsBase ports_;
    void SetUp() override {
        // no base on disk: changes stay in memory
        ReseauInactif = true;
        ModeTransfert = false;
        std::fill(std::begin(CompteursIdents[0]), std::end(CompteursIdents[0]), 0u);
        PreparerTablesBasePrincipale();
    }
    void TearDown() override {
        ModeTransfert = false;
        VersionFichierLu = VersionFichier{};
        LibererTablesBasePrincipale();
        ReseauLibererRegistre();
        ReseauInactif = false;
    }
};

// Idents and record numbers: 0 stays 0, an absent Ident gives 0 and leaves the cursor alone, and
// while a marks file is read an Ident without a correspondence gives 0 even when the base has it.
TEST_F(Familles, ConversionsDIdents) {
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    ASSERT_TRUE(CreerFonction("Surveillant", true));
    TUniteTable& u = UniteFonctions();
    TTableStockage* t = u.Table();
    ASSERT_TRUE(u.TrouverParIdent(1));
    const uint32_t premier = StockageNumeroRecordCourant(t);
    ASSERT_TRUE(u.TrouverParIdent(2));
    const uint32_t second = StockageNumeroRecordCourant(t);
    EXPECT_FALSE(ChercherParIdent(u, 0));
    uint32_t v = 0;
    EXPECT_TRUE(ConvertirIdentEnPointeur(v, t));
    EXPECT_EQ(v, 0u);
    v = 1;
    EXPECT_TRUE(ConvertirIdentEnPointeur(v, t));
    EXPECT_EQ(v, premier);
    EXPECT_EQ(StockageNumeroRecordCourant(t), second);
    v = 77;
    EXPECT_FALSE(ConvertirIdentEnPointeur(v, t));
    EXPECT_EQ(v, 0u);
    EXPECT_EQ(StockageNumeroRecordCourant(t), second);
    v = premier;
    EXPECT_TRUE(ConvertirPointeurEnIdent(v, t));
    EXPECT_EQ(v, 1u);
    ModeTransfert = true;
    TPorteeCorrespondancesIdents correspondances;
    ASSERT_TRUE(AjouterCorrespondanceIdent(u.Description().NumeroTable, 5, 2));
    v = 1;
    EXPECT_FALSE(ConvertirIdentEnPointeur(v, t));
    EXPECT_EQ(v, 0u);
    v = 5;
    EXPECT_TRUE(ConvertirIdentEnPointeur(v, t));
    EXPECT_EQ(v, second);
}

// The counters rise to the highest Ident of each table, and only then mark the base modified.
TEST_F(Familles, RecalerCompteurs) {
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    ASSERT_TRUE(CreerFonction("Surveillant", true));
    uint32_t& compteur = UniteFonctions().Compteur();
    int marques = 0;
    FichierBaseDonnees.MarquerBaseModifiee = [&] { ++marques; };
    compteur = 10;
    RecalerCompteursIdents();
    EXPECT_EQ(compteur, 10u);
    EXPECT_EQ(marques, 0);
    compteur = 1;
    RecalerCompteursIdents();
    EXPECT_EQ(compteur, 2u);
    EXPECT_EQ(marques, 1);
}

// Every cursor but those of four tables is saved and restored, in order.
TEST_F(Familles, PositionsDesTables) {
    ASSERT_TRUE(CreerFonction("Documentaliste", true));
    ASSERT_TRUE(CreerFonction("Surveillant", true));
    TUniteTable& u = UniteFonctions();
    ASSERT_TRUE(u.TrouverParIdent(1));
    const uint32_t avant = StockageNumeroRecordCourant(u.Table());
    SauverPositionsTables();
    ASSERT_TRUE(u.TrouverParIdent(2));
    RestaurerPositionsTables();
    EXPECT_EQ(StockageNumeroRecordCourant(u.Table()), avant);
    EXPECT_EQ(NombreFichiersTables(), static_cast<int32_t>(CatalogueTables().size()));
}

} // namespace
