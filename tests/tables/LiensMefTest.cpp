/*
 * Checks the links that tie modules to classes and to subjects: creation and its refusals, the
 * lookup from a class to a module, the clean-up when a module or a link goes, and the stored
 * bytes. The tests work on the current record of a table, so they position a table before asking
 * about its module or link. The fixture creates its records in a fixed order, which lets the tests
 * name them by number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiServices.h"
#include "tables/OctetsHex.h"
#include "tables/CatalogueTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlMEF.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlRelationsMef.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

using essai::Hex;

// Classes 1 and 2, subjects 1 and 2, modules 1 to 3.
class LiensMef : public ::testing::Test {
protected:
    // The tables come first, then the records, numbered from 1 in the order of these lists. The
    // replies are installed last; through them the deletion of a module reaches its links.
    void SetUp() override {
        DefinirTables();
        for (const char* nom : {"1A", "2B"}) ASSERT_TRUE(CreerClasse(nom));
        for (const char* nom : {"Fran\xE7" "ais", "Maths"}) ASSERT_TRUE(CreerMatiere(nom, nom, 0, 0, false));
        for (const char* code : {"100", "200", "300"}) ASSERT_TRUE(CreerMef(code, "1", std::string("module ") + code));
        InstallerReponsesRelationsMef();
    }
    // The modules' subscriptions as the program made them, put back.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
    // Members are destroyed in reverse order, so this goes before the guard above puts the
    // subscriptions back.
    essai::BaseServices base;
};

TEST_F(LiensMef, LiensDeClasse) {
    // Read before the first creation: one link made and one refused must move the counter by
    // exactly 1.
    const uint32_t compteur = UniteRelationsClasseMef().Compteur();
    ASSERT_TRUE(CreerRelationClasseMef(1, 3));
    EXPECT_FALSE(CreerRelationClasseMef(1, 3)) << "the same class and module";
    EXPECT_EQ(UniteRelationsClasseMef().Compteur(), compteur + 1) << "the refused creation gave its ident back";
    ASSERT_TRUE(CreerRelationClasseMef(1, 2)) << "another module";
    EXPECT_FALSE(CreerRelationClasseMef(7, 1)) << "a class that does not exist";
    EXPECT_FALSE(CreerRelationClasseMef(2, 9)) << "a module that does not exist";
    EXPECT_EQ(RelationsClasseMefCompter(), 2u);
    // Class 1 was linked to module 3 first and to module 2 second, so the answer 2 shows that
    // creation order does not decide.
    EXPECT_EQ(MefDeClasse(1), 2u) << "the lowest module record";
    EXPECT_EQ(MefDeClasse(2), 0u);
    EXPECT_EQ(MefDeClasse(0), 0u);
    // The modules see their links: in use, and cleared with the module.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMefs().Table(), 3));
    EXPECT_TRUE(MefCourantEstUtilise());
    std::vector<uint32_t> classes;
    MefCourantParcourirClasses(
        [](void* v) {
            // The lambda captures nothing, so the vector travels through the void pointer. The
            // walk makes the visited class current, which is how its number is read here.
            static_cast<std::vector<uint32_t>*>(v)->push_back(NumeroCourant(UniteClasses()));
            return false;
        },
        &classes);
    EXPECT_EQ(classes, std::vector<uint32_t>{1});
    // Takes the link from class 1 to module 3 with it. The count falls from 2 to 1 and the link to
    // module 2 stays.
    SupprimerMefCourant();
    EXPECT_EQ(RelationsClasseMefCompter(), 1u);
    EXPECT_EQ(MefDeClasse(1), 2u);
}

TEST_F(LiensMef, LiensDeMatiereEtServicesQuiLesNomment) {
    // The third argument belongs to the key: subject 1 and module 1 may be linked once with 0 and
    // once with 5, but not twice with 5.
    ASSERT_TRUE(CreerRelationMatiereMef(1, 1, 0));
    ASSERT_TRUE(CreerRelationMatiereMef(1, 1, 5)) << "another value";
    EXPECT_FALSE(CreerRelationMatiereMef(1, 1, 5));
    const uint32_t lien = NumeroCourant(UniteRelationsMatiereMef());
    // Two services name the link: a main service and its sub-service.
    Service s;
    ServicesInitialiserEnregistrement(s);
    s.Matiere = 1;
    s.Classe = 1;
    s.RelationMatiereMef = lien;
    ASSERT_TRUE(ServicesCreer(s, nullptr, false));
    const uint32_t principal = NumeroCourant(UniteServices());
    s.Principal = 0;
    // The parent is named by ident, not by record number, and must be read while the main service
    // is still current.
    s.Pere = ServiceCourant().Ident;
    s.Matiere = 7;
    ASSERT_TRUE(UniteServices().Creer(&s, CM_CREER_SOUS_SERVICE));
    const uint32_t sous = NumeroCourant(UniteServices());
    ASSERT_TRUE(StockageAllerAuRecord(UniteRelationsMatiereMef().Table(), lien));
    SupprimerRelationMatiereMefCourante();
    EXPECT_EQ(RelationsMatiereMefCompter(), 1u);
    // Deleting the link must reset the reference in both services, or they would name a record
    // that is gone.
    for (uint32_t n : {principal, sous})
        SurEnregistrement(UniteServices(), n, [n] { EXPECT_EQ(ServiceCourant().RelationMatiereMef, 0u) << n; });
}

TEST_F(LiensMef, Octets) {
    ASSERT_TRUE(CreerRelationClasseMef(2, 3));
    ASSERT_TRUE(CreerRelationMatiereMef(2, 1, 0xA5));
    const std::vector<uint32_t> tout;
    FluxBaseMemoire classes, matieres;
    UniteRelationsClasseMef().Enregistrer(classes, nullptr);
    UniteRelationsMatiereMef().Enregistrer(matieres, nullptr);
    // Three little-endian 32-bit fields: ident 1, class 2, module 3.
    EXPECT_EQ(classes.Octets(), Hex("01000000 02000000 03000000"));
    // The value 0xA5 takes one byte, and three zero bytes bring the record to 16.
    EXPECT_EQ(matieres.Octets(), Hex("01000000 02000000 01000000 A5 000000"));
    // Read back: a link whose class is not found names no class.
    UniteRelationsClasseMef().DefinirTable();
    // Two records: link 1 joins class 2 to module 3, link 2 joins the absent class 9 to module 1.
    // The second is kept, with its class set to 0.
    FluxBaseMemoire lu(Hex("01000000 02000000 03000000 02000000 09000000 01000000"));
    UniteRelationsClasseMef().Charger(lu, 2);
    EXPECT_EQ(MefDeClasse(2), 3u);
    ASSERT_TRUE(UniteRelationsClasseMef().TrouverParIdent(2));
    EXPECT_EQ(RelationClasseMefCourante().Classe, 0u);
}

} // namespace
