#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlRegimeEleve.h"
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
        DialoguesDonnees.ReinitialiserCriteresExtraction = [this] { ++criteres; };
    }
    void TearDown() override {
        essai::RendreBase();
    }
    // What the pupils' and guardians' units subscribed, given back.
    essai::GardeCrochet<TEvenementsEnregistrements> evenements_{EvenementsEnregistrements};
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
    EvenementsEnregistrements.Effacer(".ENU");
    std::vector<uint32_t> tenus{genre1, statut, 0};
    SuivreReferences(".ENU", "essai", kGenreStatut,
                     {[&](uint32_t n) { return std::find(tenus.begin(), tenus.end(), n) != tenus.end(); }, nullptr});
    std::string appels;
    EvenementsDe(".ENU").AbonnerAvantSuppression("essai", [&](uint32_t n) {
        appels += " retirer " + std::to_string(n) + "/" + std::to_string(EnumerationCourante().Genre);
    });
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

// An old base's regime labels become regimes, and its pupils' regimes follow them, even where a
// regime's number is that of a label converted after it.
TEST_F(Enumerations, AnciensRegimes) {
    DefinirTables();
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
    FluxBaseMemoire flux(octets);
    EnumerationsCharger(flux, 3);
    EXPECT_EQ(EnumerationsCompter(), 2u);
    EXPECT_EQ(RegimesEleveCompter(), 1u);
    ASSERT_TRUE(RegimesEleveTrouverParLibelle("Demi-pensionnaire"));
    EXPECT_EQ(RegimeEleveCourant().Genre, 0u);
    EXPECT_FALSE(EnumerationsTrouverParIdent(2));

    // Labels of kind 2 still in a base older than 3.0.0.5 move to their regimes: the pupils of
    // "Interne" get the regime whose number is the label "Externe"'s, converted next.
    EnumerationsAjusterDernierIdent();
    ASSERT_TRUE(CreerEnumeration("Interne", 2));
    const uint32_t interne = Numero();
    ASSERT_TRUE(CreerEnumeration("Externe", 2));
    const uint32_t externe = Numero();
    while (NumeroCourant(UniteRegimesEleve()) + 1 < externe)
        ASSERT_TRUE(CreerRegimeEleve("Autre " + std::to_string(RegimesEleveCompter()), 0));
    ASSERT_TRUE(CreerRegimeEleve("Interne", 1));
    const uint32_t regime = NumeroCourant(UniteRegimesEleve());
    ASSERT_EQ(regime, externe);
    Eleve e;
    ElevesInitialiserEnregistrement(e);
    e.Nom.Affecter("ALIX");
    e.AnneeCourante.Regime = interne;
    e.AnneePrecedente.Regime = externe; // no regime of that label: none
    ASSERT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    VersionFichierLu = {3, 0, 0, 4};
    EnumerationsConvertirRegimes();
    EXPECT_EQ(EnumerationsCompterGenre(2), 0u);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveCourant().AnneeCourante.Regime, regime);
    EXPECT_EQ(EleveCourant().AnneePrecedente.Regime, 0u);
}

} // namespace
