#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tables/EssaiTables.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/DialoguesPourDonnees.h"

using namespace tvl;

namespace {

class Enumerations : public ::testing::Test {
protected:
    // The criteria counter holds this fixture: it goes with it.
    essai::GardeCrochet<DialoguesPourDonnees> dialogues_{DialoguesDonnees};
    void SetUp() override {
        essai::PreparerBase();
        EnumerationsDefinirTable();
        installes = ElevesEnumerations;
        DialoguesDonnees.ReinitialiserCriteresExtraction = [this] { ++criteres; };
    }
    void TearDown() override {
        // What the pupils' and guardians' units installed, given back.
        ElevesEnumerations = installes;
        essai::RendreBase();
    }
    ElevesPourEnumerations installes;
    static uint32_t Numero() { return StockageNumeroRecordCourant(UniteEnumerations().Table()); }
    int criteres = 0;
};

TEST_F(Enumerations, GenresEtPositions) {
    // Index 2 order: kind 0 (a, b), kind 1 (c), kind 3 (x, y, z).
    for (auto [libelle, genre] : std::vector<std::pair<std::string, uint8_t>>{
             {"y", 3}, {"b", 0}, {"c", 1}, {"z", 3}, {"a", 0}, {"x", 3}})
        ASSERT_TRUE(CreerEnumeration(libelle, genre));
    EXPECT_EQ(criteres, 6);
    EXPECT_TRUE(CreerEnumeration("B", 1)) << "the same text in another kind";
    EXPECT_FALSE(CreerEnumeration("B", 0)) << "refused in the same kind, whatever the case";
    EXPECT_EQ(UniteEnumerations().Compteur(), 7u);
    EXPECT_EQ(EnumerationsCompterGenre(0), 2u);
    EXPECT_EQ(EnumerationsCompterGenre(1), 2u);
    EXPECT_EQ(EnumerationsCompterGenre(2), 0u);
    EXPECT_EQ(EnumerationsCompterGenre(3), 3u);
    EXPECT_EQ(EnumerationsPositionPremierDuGenre(3), 5u);
    EXPECT_EQ(EnumerationsPositionPremierDuGenre(2), 5u) << "the next kind's first label";
    ASSERT_TRUE(EnumerationsAllerAuNieme(3, 2));
    EXPECT_EQ(EnumerationCourante().Libelle.Texte(), "y");
    EXPECT_EQ(EnumerationRangDansGenre(), 2u);
    ASSERT_TRUE(EnumerationsAllerAuNieme(0, 3));
    EXPECT_EQ(EnumerationCourante().Genre, 1) << "beyond the kind: a label of a later kind";
    EXPECT_FALSE(EnumerationsAllerAuNieme(3, 4));
    ASSERT_TRUE(EnumerationsTrouverParLibelle("Z", 3));
    EXPECT_TRUE(ModifierLibelleEnumeration("w"));
    EXPECT_FALSE(ModifierLibelleEnumeration("X"));
    ASSERT_TRUE(CreerEnumeration(std::string(40, 'l'), 1));
    EXPECT_EQ(EnumerationCourante().Libelle.Texte(), std::string(35, 'l'));
}

TEST_F(Enumerations, StatutsEtSuppression) {
    CreerEnumeration("Externe", 1);
    const uint32_t genre1 = Numero();
    CreerEnumeration("Redoublant", 3);
    const uint32_t statut = Numero();
    CreerEnumeration("Nouveau", 3);
    const uint32_t libre = Numero();
    // The pupils: the kind-1 label and the first status are held; one pupil has no status.
    std::vector<uint32_t> tenus{genre1, statut, 0};
    ElevesEnumerations.StatutTenu = [&](uint32_t n) { return std::find(tenus.begin(), tenus.end(), n) != tenus.end(); };
    std::string appels;
    ElevesEnumerations.Retirer = [&](uint32_t n, uint8_t g) {
        appels += " retirer " + std::to_string(n) + "/" + std::to_string(g);
    };
    EXPECT_FALSE(StatutEstUtilise(genre1)) << "a kind-1 label is never a status";
    EXPECT_TRUE(StatutEstUtilise(statut));
    EXPECT_FALSE(StatutEstUtilise(libre));
    EXPECT_TRUE(StatutEstUtilise(0));
    EXPECT_EQ(EnumerationsCompterStatutsUtilises(), 2u);
    bool trouve = false;
    EXPECT_EQ(PremierStatutUtilise({libre, genre1, statut}, trouve), statut);
    EXPECT_TRUE(trouve);
    EXPECT_EQ(EnumerationsCompterStatutsUtilisesDans({libre, statut, 0}), 2u);

    ASSERT_TRUE(StockageAllerAuRecord(UniteEnumerations().Table(), statut));
    criteres = 0;
    essai::Journal journal;
    SupprimerEnumeration();
    EXPECT_EQ(journal.Texte(), "V1 S2/0:n0 M D1 |");
    EXPECT_EQ(appels, " retirer " + std::to_string(statut) + "/3");
    EXPECT_EQ(criteres, 1);
    EXPECT_EQ(EnumerationsCompter(), 2u);
}

TEST_F(Enumerations, AnciensRegimes) {
    // Three records, the second a kind-2 label of an old base: it becomes a pupil regime.
    std::vector<uint8_t> octets;
    for (auto [ident, genre, libelle] : std::vector<std::tuple<uint32_t, uint8_t, std::string>>{
             {1, 0, "Cadre"}, {2, 2, "Demi-pensionnaire"}, {3, 3, "Redoublant"}}) {
        std::vector<uint8_t> d(44, 0);
        EcrireU32(ident, d.data());
        d[4] = uint8_t(libelle.size());
        std::copy(libelle.begin(), libelle.end(), d.begin() + 5);
        d[40] = genre;
        octets.insert(octets.end(), d.begin(), d.end());
    }
    std::vector<std::string> regimes;
    ElevesEnumerations.CreerRegimeEleve = [&](const std::string& l, uint8_t g) {
        regimes.push_back(l + "/" + std::to_string(g));
        return true;
    };
    FluxBaseMemoire flux(octets);
    EnumerationsCharger(flux, 3);
    EXPECT_EQ(EnumerationsCompter(), 2u);
    EXPECT_EQ(regimes, std::vector<std::string>{"Demi-pensionnaire/0"});
    EXPECT_FALSE(EnumerationsTrouverParIdent(2));

    // A label of kind 2 still in a base older than 3.0.0.5 moves to its regime.
    EnumerationsAjusterDernierIdent();
    ASSERT_TRUE(CreerEnumeration("Interne", 2));
    const uint32_t ancien = Numero();
    uint32_t remplace = 0, par = 0;
    ElevesEnumerations.TrouverRegime = [](const std::string& l) { return l == "Interne" ? 7u : 0u; };
    ElevesEnumerations.RemplacerParRegime = [&](uint32_t n, uint32_t r) {
        remplace = n;
        par = r;
    };
    VersionFichierLu = {3, 0, 0, 4};
    EnumerationsConvertirRegimes();
    EXPECT_EQ(remplace, ancien);
    EXPECT_EQ(par, 7u);
    EXPECT_EQ(EnumerationsCompterGenre(2), 0u);
}

} // namespace
