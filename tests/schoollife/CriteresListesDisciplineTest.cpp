// The criteria the discipline lists keep between openings follow the base they name: the natures,
// file objects and staff members created or deleted join or leave them (a base opened again starts
// them over: the demonstration base's punishment list shows it).
#include <gtest/gtest.h>

#include <string>

#include "GardeCrochet.h"
#include "foundation/LongSet.h"
#include "recordstore/Interlocuteurs.h"
#include "recordstore/NetQa.h"
#include "schoollife/discipline/CriteresListesDiscipline.h"
#include "tables/EssaiPersonnels.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlPunition.h"

using namespace tvl;

namespace {

class CriteresListesDiscipline_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        AujourdhuiPeriodes = [] { return essai::Quinzaine::Jour(9); };
        NaturesSanctionCreerParDefaut();
        ASSERT_TRUE(NatureSanctionCreer("Retenue du mercredi", kSanctionPropre));
        NaturesPunitionCreerParDefaut();
        ASSERT_TRUE(NaturePunitionCreer("Autre", 4));
        CriteresSanctionsInitialiser(CriteresSanctions);
        CriteresPunitionsInitialiserTout();
    }
    void TearDown() override {
        for (CriteresPunition& c : CriteresPunitions) CriteresPunitionLiberer(c);
        CriteresSanctionsLiberer(CriteresSanctions);
        TGestionnaireTypesInterlocuteur::Finaliser();
        essai::RendreBase();
    }
    static bool Contient(const LongSet& e, uint32_t v) {
        uint32_t position = 0;
        return LongSetChercher(v, e, position);
    }
    static uint32_t NumeroAgent(const std::string& nom, const std::string& prenoms) {
        TPositionSauvee p(UniteAgents().Table());
        return AgentsChercherParNom(nom, prenoms) ? StockageNumeroRecordCourant(UniteAgents().Table()) : 0;
    }
    essai::GardeCrochet<double (*)()> aujourdhui_{AujourdhuiPeriodes};
    essai::Quinzaine annee;
    // users CPE, PRI and DUP, for a staff member to be one of them
    essai::UtilisateursPersonnels utilisateurs_;
};

// The sanctions list's natures follow a new nature and a deleted one.
TEST_F(CriteresListesDiscipline_, NaturesDesSanctions) {
    ASSERT_TRUE(NatureSanctionCreer("Confiscation", kSanctionPropre));
    const uint32_t nouvelle = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    EXPECT_TRUE(Contient(CriteresSanctions.Natures, nouvelle));
    EXPECT_TRUE(Contient(CriteresSanctions.Natures, 0));
    EXPECT_EQ(CriteresSanctions.Natures.Nombre, 7u);
    ASSERT_TRUE(NatureSanctionSupprimer());
    EXPECT_EQ(CriteresSanctions.Natures.Nombre, 6u);
}

// A nature created or deleted starts both punishment lists over.
TEST_F(CriteresListesDiscipline_, NaturesDesPunitions) {
    using Q = essai::Quinzaine;
    CriteresPunition& c = CriteresPunitions[0];
    c.DemandeDe = 0;
    c.FiltreEtat = 3;
    const uint32_t naturesAvant = c.Natures.Nombre;
    ASSERT_TRUE(NaturePunitionCreer("Confiscation", 4));
    EXPECT_EQ(c.FiltreEtat, 0);
    EXPECT_EQ(c.DemandeDe, Q::Jour(7)) << "the Monday of today's week";
    EXPECT_EQ(c.Natures.Nombre, naturesAvant + 1);
    EXPECT_EQ(CriteresPunitions[1].Natures.Nombre, naturesAvant + 1);
    NaturePunitionSupprimer();
    EXPECT_EQ(c.Natures.Nombre, naturesAvant);
    EXPECT_EQ(CriteresPunitions[1].Natures.Nombre, naturesAvant);
}

// The sanctions list's givers are made again when a member's user changes or a giver is deleted,
// not for the right alone nor for a member who gives none.
TEST_F(CriteresListesDiscipline_, DonneursDesSanctions) {
    ASSERT_TRUE(CreerAgent("Leroy", "Anne"));
    ASSERT_TRUE(CreerAgent("Leroy", "Paul"));
    // The filter, marked, shows whether it was made again.
    const auto marquer = [] {
        LongSetVider(CriteresSanctions.Agents);
        LongSetAjouter(999, CriteresSanctions.Agents);
    };
    const auto refait = [] { return !Contient(CriteresSanctions.Agents, 999); };
    marquer();
    ASSERT_TRUE(ModifierUtilisateurAgent(2));
    EXPECT_TRUE(refait());
    marquer();
    ASSERT_TRUE(ModifierAutorisationSanctionAgent(true));
    EXPECT_FALSE(refait()) << "the right alone does not rebuild the filter";
    const uint32_t paul = NumeroAgent("Leroy", "Paul");
    SupprimerAgentCourant();
    EXPECT_TRUE(refait()) << "deleting a sanction giver rebuilds the filter";
    EXPECT_FALSE(Contient(CriteresSanctions.Agents, paul));
    marquer();
    ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), NumeroAgent("Leroy", "Anne")));
    SupprimerAgentCourant();
    EXPECT_FALSE(refait());
}

// A staff member created joins the punishment lists' requesters, a deleted one leaves them.
TEST_F(CriteresListesDiscipline_, DemandeursDesPunitions) {
    ASSERT_TRUE(CreerAgent("SURVEILLANT", "Jean"));
    const uint32_t jean = StockageNumeroRecordCourant(UniteAgents().Table());
    for (const CriteresPunition& c : CriteresPunitions) EXPECT_TRUE(Contient(c.Personnels, jean));
    SupprimerAgentCourant();
    for (const CriteresPunition& c : CriteresPunitions) EXPECT_FALSE(Contient(c.Personnels, jean));
}

} // namespace
