// A reference subject moved past another in the history's display order, and its displayed flag set
// by record number: the orders that shift and those that never do, each change journalled under the
// reference subjects' command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/EssaiServices.h"
#include "tables/services/TvlMetaMatiere.h"

using namespace tvl;

namespace {

// Five reference subjects A to E with the orders given (-1 none); their record numbers.
std::vector<uint32_t> MetaMatieresOrdonnees(const std::vector<int32_t>& ordres) {
    std::vector<uint32_t> numeros;
    for (size_t i = 0; i < ordres.size(); ++i) {
        // The new subject becomes the current record, the one MetaMatiereModifierOrdre changes, so
        // nothing may move the cursor between the two calls.
        const uint32_t n = CreerMetaMatiereNumero(std::string(1, char('A' + i)), "", 1);
        EXPECT_NE(n, 0u);
        // A negative order is not set: the subject keeps the -1 it was created with.
        if (ordres[i] >= 0) {
            EXPECT_TRUE(MetaMatiereModifierOrdre(ordres[i]));
        }
        numeros.push_back(n);
    }
    return numeros;
}

std::vector<int32_t> Ordres(const std::vector<uint32_t>& numeros) {
    std::vector<int32_t> v;
    // Read by record number, so the result follows A to E and not the display order. The numbers
    // must exist, as the pointer is used directly.
    for (uint32_t n : numeros) v.push_back(LireEnregistrement<MetaMatiere>(n)->Ordre);
    return v;
}

TEST(OrdreMetaMatieres, UneMatiereDeplaceePrendLOrdreDeCelleQuElleDepasse) {
    // Both lists give the orders of A to E; deplacee and depassee are positions in them, turned
    // into record numbers before the call.
    struct Cas {
        const char* quoi;
        std::vector<int32_t> avant;
        size_t deplacee, depassee;
        std::vector<int32_t> apres;
    };
    // In the second case D, of order 4, passes B, of order 2: D takes 2, B goes from 2 to 3 and C
    // from 3 to 4, while A and E stay.
    const std::vector<Cas> cas = {
        {"up past its neighbour", {1, 2, 3, 4, 5}, 2, 1, {1, 3, 2, 4, 5}},
        {"up past two: both shift down by one", {1, 2, 3, 4, 5}, 3, 1, {1, 3, 4, 2, 5}},
        {"down past two: both shift up by one", {1, 2, 3, 4, 5}, 0, 2, {3, 1, 2, 4, 5}},
        {"an unordered one never shifts", {1, -1, 2, 3, 4}, 3, 0, {2, -1, 3, 1, 4}},
        {"an unordered one moved up takes the order, those after shift", {1, 2, 3, -1, -1}, 3, 1, {1, 3, 4, 2, -1}},
        {"down from order 0", {0, 1, 2, 3, 4}, 0, 2, {2, 0, 1, 3, 4}},
        {"two of one order: nothing to do", {1, 2, 2, 3, 4}, 1, 2, {1, 2, 2, 3, 4}},
    };
    for (const Cas& c : cas) {
        essai::BaseServices base;
        const std::vector<uint32_t> n = MetaMatieresOrdonnees(c.avant);
        // Opened once the subjects exist, so their creation and first orders are not recorded.
        essai::JournalCommandes journal;
        DeplacerOrdreMetaMatiere(n[c.deplacee], n[c.depassee]);
        EXPECT_EQ(Ordres(n), c.apres) << c.quoi;
        const bool change = c.avant != c.apres;
        // However many subjects shift, a single command name is expected, and nothing when the
        // orders end up equal.
        EXPECT_EQ(essai::JournalCommandes::Seul(), change ? essai::Nom(CM_MODIFIER_METAMATIERE) : "") << c.quoi;
        EXPECT_EQ(ProfondeurPileCommandes(), 0u) << c.quoi;
    }
}

TEST(OrdreMetaMatieres, UnNumeroAbsentNeChangeRien) {
    essai::BaseServices base;
    const std::vector<uint32_t> n = MetaMatieresOrdonnees({1, 2});
    essai::JournalCommandes journal;
    // One absent record, on either side, is enough to drop the move before any order changes.
    DeplacerOrdreMetaMatiere(n[1], 77);
    DeplacerOrdreMetaMatiere(0, n[0]);
    EXPECT_EQ(Ordres(n), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(ModifierAfficheeDeMetaMatiere(77, false));
    EXPECT_EQ(essai::JournalCommandes::Seul(), "");
}

TEST(OrdreMetaMatieres, LeDrapeauAfficheParNumero) {
    essai::BaseServices base;
    const std::vector<uint32_t> n = MetaMatieresOrdonnees({-1, -1});
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(n[0])->AfficheeHistorique, 1) << "a new one is shown";
    essai::JournalCommandes journal;
    EXPECT_TRUE(ModifierAfficheeDeMetaMatiere(n[0], false));
    // Setting the value already held answers false and adds no command, so the journal below shows
    // only the first call.
    EXPECT_FALSE(ModifierAfficheeDeMetaMatiere(n[0], false)) << "unchanged";
    EXPECT_EQ(essai::JournalCommandes::Seul(), essai::Nom(CM_MODIFIER_METAMATIERE));
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(n[0])->AfficheeHistorique, 0);
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(n[1])->AfficheeHistorique, 1);
    EXPECT_TRUE(ModifierAfficheeDeMetaMatiere(n[0], true));
    EXPECT_EQ(LireEnregistrement<MetaMatiere>(n[0])->AfficheeHistorique, 1);
}

} // namespace
