/*
 * Checks a small table of named records whose names are unique without regard to case and cut at
 * 40 characters. Records enter by creation, as defaults, or from 48-byte disk records built by the
 * fixture. Creations and searches leave a record current, and the next calls read, change or
 * delete that one, so their order matters. Loading is tried in both modes: a transfer maps the
 * file's idents onto those of the base, while a normal load keeps them and throws on a duplicate
 * name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/viescolaire/TvlActeursDossier.h"

using namespace tvl;

namespace {

class ActeursDossier : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        ActeursDossierDefinirTable();
    }
    void TearDown() override { essai::RendreBase(); }
    static bool Creer(const std::string& nom) {
        ActeurDossier r;
        ActeursDossierInitialiserEnregistrement(r);
        r.Nom.Affecter(nom);
        return CreerActeurDossier(r);
    }
    // The ident takes bytes 0 to 3, the length byte 4, the name up to 40 characters from 5, and
    // three bytes of padding end the record. The name must fit, as the copy takes its whole
    // length.
    static std::vector<uint8_t> Disque(uint32_t ident, const std::string& nom) {
        std::vector<uint8_t> d(48, 0xEE); // padding is not interpreted
        EcrireU32(ident, d.data());
        d[4] = static_cast<uint8_t>(nom.size());
        std::memcpy(d.data() + 5, nom.data(), nom.size());
        return d;
    }
};

TEST_F(ActeursDossier, DefautsUneSeuleFois) {
    essai::Journal journal;
    CreerActeursDossierParDefaut();
    ASSERT_EQ(ActeursDossierCompter(), 3u);
    const char* noms[] = {"L'\xE9l\xE8ve", "Un professeur", "Un autre \xE9l\xE8ve"};
    for (uint32_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(ActeursDossierTrouverParIdent(i));
        EXPECT_EQ(ActeurDossierCourant().Nom.Texte(), noms[i - 1]);
    }
    // One outer bracket around three nested ones, under the default command.
    EXPECT_EQ(journal.Texte(), "V1 V2 S0/0:n0 M D2 V2 S0/0:n0 M D2 V2 S0/0:n0 M D2 D1 |");
    CreerActeursDossierParDefaut();
    EXPECT_EQ(ActeursDossierCompter(), 3u);
}

TEST_F(ActeursDossier, NomUniqueSansCasseEtTronque) {
    ASSERT_TRUE(Creer("Infirmi\xE8re"));
    // Accented letters are folded too: xC8 and xE8 are the capital and the small e grave.
    EXPECT_FALSE(Creer("INFIRMI\xC8RE"));
    EXPECT_FALSE(Creer("infirmi\xE8re"));
    ASSERT_TRUE(Creer(std::string(50, 'x')));
    EXPECT_EQ(ActeurDossierCourant().Ident, 2u);
    EXPECT_EQ(ActeurDossierCourant().Nom.Texte(), std::string(40, 'x'));
    // The sought name of 45 characters is cut to 40 and compared without case, so it finds the
    // stored one.
    EXPECT_TRUE(ActeursDossierTrouverParNom(std::string(45, 'X')));
    EXPECT_TRUE(ActeursDossierTrouverParNom("INFIRMI\xC8RE"));
    EXPECT_EQ(ActeurDossierCourant().Ident, 1u);
}

TEST_F(ActeursDossier, RecritureGardeIdentEtCle) {
    ASSERT_TRUE(Creer("Le CPE"));
    ASSERT_TRUE(ActeursDossierTrouverParIdent(1));
    ActeurDossierCourant().CleFichier = 12; // as the record-file layer sets it
    StockageModifierRecord(UniteActeursDossier().Table());
    ActeurDossier r;
    ActeursDossierInitialiserEnregistrement(r);
    // The rewrite takes neither 77 nor 3 from the given record: the current one keeps its ident
    // and its file key.
    r.Ident = 77;
    r.CleFichier = 3;
    r.Nom.Affecter("La CPE");
    ASSERT_TRUE(ModifierActeurDossier(r));
    EXPECT_EQ(ActeurDossierCourant().Ident, 1u);
    EXPECT_EQ(ActeurDossierCourant().CleFichier, 12);
    EXPECT_TRUE(ActeursDossierTrouverParNom("la cpe"));
    EXPECT_TRUE(ActeursDossierTrouverParCleFichier(12));
}

TEST_F(ActeursDossier, ChargementEnTransfert) {
    Creer("Un professeur"); // 1
    Creer("Le CPE");        // 2
    std::vector<uint8_t> octets;
    for (const auto& d : {Disque(1, "Autre libell\xE9"), Disque(9, "le cpe"), Disque(8, "Infirmi\xE8re")})
        octets.insert(octets.end(), d.begin(), d.end());
    std::map<uint32_t, uint32_t> correspondances;
    FichierBaseDonnees.AjouterCorrespondanceIdent = [&](int table, uint32_t fichier, uint32_t base) {
        EXPECT_EQ(table, 119);
        correspondances[fichier] = base;
    };
    ModeTransfert = true;
    FluxBaseMemoire flux(octets);
    ActeursDossierCharger(flux, 3);
    // Ident 1 exists in the base and maps to itself despite its other name; 9 is unknown but
    // matches record 2 by name; 8 matches nothing and is created under the next ident, 3.
    EXPECT_EQ(correspondances, (std::map<uint32_t, uint32_t>{{1, 1}, {9, 2}, {8, 3}}));
    ASSERT_TRUE(ActeursDossierTrouverParIdent(1));
    EXPECT_EQ(ActeurDossierCourant().Nom.Texte(), "Un professeur") << "the base's record stays as it was";
    ASSERT_TRUE(ActeursDossierTrouverParIdent(3));
    EXPECT_EQ(ActeurDossierCourant().Nom.Texte(), "Infirmi\xE8re");
}

TEST_F(ActeursDossier, ChargementNormal) {
    std::vector<uint8_t> octets;
    for (const auto& d : {Disque(4, "Un professeur"), Disque(11, "Le CPE")}) octets.insert(octets.end(), d.begin(), d.end());
    FluxBaseMemoire flux(octets);
    ActeursDossierCharger(flux, 2);
    ActeursDossierAjusterDernierIdent();
    // The counter takes the highest ident loaded, 11, so the next creation gets 12 and cannot
    // collide.
    EXPECT_EQ(UniteActeursDossier().Compteur(), 11u);
    ASSERT_TRUE(Creer("Infirmi\xE8re"));
    EXPECT_EQ(ActeurDossierCourant().Ident, 12u);
    // Written back: Ident, the name cut at its length, the padding zero.
    FluxBaseMemoire sortie;
    const std::vector<uint32_t> liste{11};
    ActeursDossierEnregistrer(sortie, &liste);
    auto attendu = Disque(11, "Le CPE");
    // Four ident bytes, the length byte and six characters make 11; what follows comes out as
    // zero.
    std::fill(attendu.begin() + 11, attendu.end(), 0);
    EXPECT_EQ(sortie.Octets(), attendu);
    // A duplicate name in the file aborts the load.
    FluxBaseMemoire doublon(Disque(20, "LE CPE"));
    EXPECT_THROW(ActeursDossierCharger(doublon, 1), EChargementBase);
}

TEST_F(ActeursDossier, ApresChargementCreeLesDefautsPourLeSuperviseur) {
    bool suspendu = false;
    EXPECT_FALSE(UniteActeursDossier().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(ActeursDossierCompter(), 0u);
    // The same call created nothing while no supervisor was connected; its result is false either
    // way.
    CoquilleDonnees.EstSuperviseurConnecte = [] { return true; };
    EXPECT_FALSE(UniteActeursDossier().ApresChargementFichiers(&suspendu));
    EXPECT_EQ(ActeursDossierCompter(), 3u);
}

TEST_F(ActeursDossier, SuppressionDUnEnregistrementDisparu) {
    Creer("Un professeur");
    essai::Journal journal;
    StockageAllerAuRecord(UniteActeursDossier().Table(), 1);
    // Another station's change, applied when the bracket opens, deleted it.
    ReseauTables.Verrouiller = [](bool, uint8_t) {
        StockageSupprimerRecord(UniteActeursDossier().Table());
        return true;
    };
    // The hook runs after the record was chosen and before it is deleted, so the deletion must
    // look again once the bracket is open. It replaces the journal's own hook, hence no V1 before
    // the D1.
    SupprimerActeurDossier();
    EXPECT_EQ(journal.Texte(), "D1") << "nothing journalled, nothing marked";
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}

} // namespace
