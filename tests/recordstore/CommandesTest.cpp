/*
 * Checks the table that gives each command code its name, the search in it, and the stack of the
 * commands in progress. The first test walks the whole table for its order, its code layout and
 * its repeated names; the second looks up chosen codes, present and absent. The last one follows
 * the stack's depth and capacity through pushes and pops, ending with the scoped object that does
 * both. That stack outlives a single call, so its test requires it empty at the start and leaves
 * it empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "recordstore/Commandes.h"
#include "recordstore/TableNomsCommandes.h"

using namespace tvl;

TEST(NomsCommandes, Table) {
    const auto entrees = EntreesNomsCommandes();
    EXPECT_EQ(entrees.size(), 1363u);
    std::set<uint32_t> tables;
    std::map<std::string, std::set<uint32_t>> codesParNom;
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const auto& e = entrees[i];
        // The top byte is 0x80 and the next one is the table number: 0x802A0201 belongs to table
        // 0x2A.
        ASSERT_EQ(e.Code >> 24, 0x80u) << std::hex << e.Code;
        // Strictly ascending, which also rules out the same code twice.
        if (i) {
            ASSERT_LT(entrees[i - 1].Code, e.Code) << "codes ascending";
        }
        ASSERT_LE(std::string(e.Nom).size(), 76u);
        tables.insert((e.Code >> 16) & 0xFF);
        codesParNom[e.Nom].insert(e.Code);
    }
    // Numbers 0 to 0x9C make 157; without 0x08 and 0x47 that leaves 155, so every other table has
    // at least one command.
    EXPECT_EQ(tables.size(), 155u);
    EXPECT_EQ(*tables.rbegin(), 0x9Cu);
    EXPECT_FALSE(tables.count(0x08));
    EXPECT_FALSE(tables.count(0x47));
    // Codes are unique but names are not: exactly three names serve two codes each, so a name
    // alone cannot always be turned back into its code.
    std::map<std::string, std::set<uint32_t>> doubles;
    for (auto& [nom, codes] : codesParNom)
        if (codes.size() > 1) doubles[nom] = codes;
    EXPECT_EQ(doubles, (std::map<std::string, std::set<uint32_t>>{
                           {"CM_MODIFIER_ORDRE_REGROUPEMENT_SERVICE", {0x80310201, 0x80310202}},
                           {"CM_MODIFIER_LETTRE_TYPE_PUNITIONS_DU_TABLEAU", {0x808B0218, 0x808B0219}},
                           {"CM_MODIFIER_LETTRE_TYPE_SANCTIONS_DU_TABLEAU", {0x808E020F, 0x808E0210}},
                       }));
}

TEST(NomsCommandes, Recherche) {
    struct Cas { uint32_t code; const char* nom; };
    // The names are compared to the letter, including the digit 0 that ends NUMER0.
    for (Cas c : {Cas{0x802A0201, "CM_MODIFIER_NOM_ELEVE"}, Cas{0x80850000, "CM_CREER_ACTEUR_DOSSIER_PAR_DEFAUT"},
                  Cas{0x809A0400, "CM_ECRIRE_INFOS_VERIFICATIONS_BASE"}, Cas{0x80000000, "CM_CREER_STRUCTURES_PAR_DEFAUT"},
                  Cas{0x809C0000, "CM_ENVOYER_SAISIES_NET"}, Cas{0x808E0208, "CM_MODIFIER_NUMER0_DUREE_SANCTION"},
                  Cas{0x80310202, "CM_MODIFIER_ORDRE_REGROUPEMENT_SERVICE"}}) {
        EXPECT_EQ(NomDeCommande(c.code), c.nom) << std::hex << c.code;
    }
    // 0x002A0201 differs from a known code only by its missing 0x80, which is enough for it not to
    // be found.
    for (uint32_t absent : {0x80470100u, 0x80470200u, 0x802A0249u, 0x80110209u, 0x80170203u, 0x002A0201u, 0u}) {
        EXPECT_TRUE(ChercherNomCommande(absent).empty()) << std::hex << absent;
    }
    EXPECT_EQ(NomDeCommande(0x80470100), "Traitement inconnu (#80470100)");
    // The number is written without leading zeros, hence six digits here.
    EXPECT_EQ(NomDeCommande(0x002A0201), "Traitement inconnu (#2A0201)");
}

TEST(PileCommandes, EmpilerDepiler) {
    ASSERT_EQ(ProfondeurPileCommandes(), 0u);
    // Pushing returns the new depth.
    EXPECT_EQ(EmpilerNomCommande("X"), 1u);
    DepilerCommande();
    EmpilerCommande(0x802A0201);
    EmpilerCommande(0x802A0249);
    EXPECT_EQ(NomCommandeEmpilee(1), "CM_MODIFIER_NOM_ELEVE");
    EXPECT_EQ(NomCommandeEmpilee(2), "Traitement inconnu (#802A0249)");
    EXPECT_EQ(NomCommandeEmpilee(3), "");
    // Four more names on top of two make depth 6; each has 90 letters, and only the first 80 are
    // kept.
    for (int i = 0; i < 4; ++i) EmpilerNomCommande(std::string(90, char('a' + i)));
    EXPECT_EQ(ProfondeurPileCommandes(), 6u);
    EXPECT_EQ(CapacitePileCommandes(), 10u);
    EXPECT_EQ(NomCommandeEmpilee(6), std::string(80, 'd'));
    DepilerCommande();
    EXPECT_EQ(CapacitePileCommandes(), 5u);  // depth 5: five spare slots
    for (int i = 0; i < 5; ++i) DepilerCommande();
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    // Popping an empty stack does nothing; the unsigned depth must not wrap below 0.
    DepilerCommande();
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
    {
        // Pushes its command when built and pops it at the end of the block, which the depth of 0
        // afterwards shows.
        TCommandeEnCours c(0x80850000);
        EXPECT_EQ(NomCommandeEmpilee(1), "CM_CREER_ACTEUR_DOSSIER_PAR_DEFAUT");
    }
    EXPECT_EQ(ProfondeurPileCommandes(), 0u);
}
