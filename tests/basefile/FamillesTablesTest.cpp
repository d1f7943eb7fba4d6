#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "basefile/FamillesTables.h"
#include "recordstore/ConversionsStockage.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/ShortString.h"
#include "tables/TvlFonctions.h"
#include "tables/UniteTable.h"

using namespace tvl;

namespace {

class Familles : public ::testing::Test {
protected:
    void SetUp() override {
        // no base on disk: changes stay in memory
        ReseauInactif = true;
        ModeTransfert = false;
        std::fill(std::begin(CompteursIdents[0]), std::end(CompteursIdents[0]), 0u);
        PreparerTablesBasePrincipale();
    }
    void TearDown() override {
        ModeTransfert = false;
        EstImportPartiel = nullptr;
        TraduireIdentParCorrespondance = nullptr;
        VersionFichierLu = VersionFichier{};
        LibererTablesBasePrincipale();
        ReseauInactif = false;
    }
    static std::vector<uint8_t> Bloc(uint32_t nombre) {
        std::vector<uint8_t> o(4 * nombre);
        for (uint32_t i = 0; i < nombre; ++i) EcrireU32(1000 + i, o.data() + 4 * i);
        return o;
    }
};

// The layout of a counter block follows the version of the file read: 604 bytes from 9.0.1, 600
// bytes for 9.0.0 and for a teacher's marks file, 164 bytes mapped onto today's slots for the
// oldest files; an older layout of unknown slots is read past and gives zeros.
TEST_F(Familles, BlocsDeCompteursSelonLaVersion) {
    const struct {
        VersionFichier Version;
        bool Transfert;
        uint32_t Octets;
        int32_t Dernier;
    } cas[] = {{{9, 0, 1, 6}, false, 604, 150}, {{9, 0, 0, 9}, false, 600, 149}, {{9, 0, 1, 6}, true, 600, 149},
               {{8, 0, 1, 2}, false, 592, 139}, {{7, 0, 0, 9}, false, 536, 0},   {{1, 0, 3, 0}, false, 164, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Octets);
        VersionFichierLu = c.Version;
        ModeTransfert = c.Transfert;
        std::vector<uint8_t> octets = Bloc(c.Octets / 4);
        octets.push_back(0xAB); // what follows the block stays unread
        FluxBaseMemoire flux(octets);
        BlocCompteurs bloc;
        int32_t dernier = -1;
        ASSERT_TRUE(LireBlocCompteurs(flux, bloc, dernier));
        EXPECT_EQ(flux.Position(), c.Octets);
        EXPECT_EQ(dernier, c.Dernier);
        if (c.Octets >= 600) {
            EXPECT_EQ(bloc[0], 1000u);
            EXPECT_EQ(bloc[149], 1149u);
            EXPECT_EQ(bloc[150], c.Octets == 604 ? 1150u : 0u);
        } else if (c.Octets == 164) {
            EXPECT_EQ(bloc[1], 1000u);
            EXPECT_EQ(bloc[4], 1001u);
            EXPECT_EQ(bloc[9], 1002u);
            EXPECT_EQ(bloc[32], 1025u);
            EXPECT_EQ(bloc[54], 1040u);
            EXPECT_EQ(bloc[0], 0u);
            EXPECT_EQ(bloc[55], 0u);
        } else {
            EXPECT_EQ(bloc[0], 0u);
        }
    }
    // a stream that ends inside the block fails
    VersionFichierLu = {9, 0, 1, 6};
    ModeTransfert = false;
    FluxBaseMemoire court(Bloc(100));
    BlocCompteurs bloc;
    int32_t dernier = 0;
    EXPECT_FALSE(LireBlocCompteurs(court, bloc, dernier));
    // written: 604 bytes, 600 for a marks file
    FluxBaseMemoire ecrit;
    EcrireBlocCompteurs(ecrit, bloc);
    EXPECT_EQ(ecrit.Octets().size(), 604u);
    ModeTransfert = true;
    FluxBaseMemoire ecritProf;
    EcrireBlocCompteurs(ecritProf, bloc);
    EXPECT_EQ(ecritProf.Octets().size(), 600u);
}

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
    TraduireIdentParCorrespondance = [](int, uint32_t& ident) {
        if (ident != 5) return false;
        ident = 2;
        return true;
    };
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
    const auto garde = MarquerBaseModifiee;
    MarquerBaseModifiee = [&] { ++marques; };
    compteur = 10;
    RecalerCompteursIdents();
    EXPECT_EQ(compteur, 10u);
    EXPECT_EQ(marques, 0);
    compteur = 1;
    RecalerCompteursIdents();
    EXPECT_EQ(compteur, 2u);
    EXPECT_EQ(marques, 1);
    MarquerBaseModifiee = garde;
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
