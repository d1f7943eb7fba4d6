// The simulated averages of the averages' school in the first trimester against the figures worked
// out by hand: two simulations linked to 3A and the report-card row, the optional Latin adding only
// its points above 10.00, a subject without coefficient counting nothing, the best average, the
// class averages, a hidden subject, and the names of new simulations and copies tried a bounded
// number of times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConnexionNotes.h"
#include "EcoleMoyennes.h"
#include "marks/examens/TvlAffResultatSimulationDefinition.h"
#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "tables/notes/TvlCoefficientGeneral.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationClasseSimulation.h"
#include "tables/notes/TvlSimulation.h"

namespace essai {
namespace {

class ResultatsSimulations : public EcoleDesMoyennes {
protected:
    uint32_t sciences = 0, lettres = 0, maths = 0, latin = 0;
    ConnexionNotes connexion_;
    void SetUp() override {
        EcoleDesMoyennes::SetUp();
        ASSERT_TRUE(connexion_.Connecter(kSecretaire));
        TableauResultatsSimulation.ColonneTri = 0;
        maths = Matiere(MA);
        latin = Matiere(LAT);
        sciences = Simulation("Sciences", {{maths, EmN(3)}, {francais, EmN(1)}});
        lettres = Simulation("Lettres", {{francais, EmN(2)}, {latin, EmN(2)}});
    }
    void TearDown() override {
        LibererResultatsSimulation();
        ServicesMasquesSimulation.clear();
        // the sort column lives for the program's run: the next test starts by the names
        TableauResultatsSimulation.ColonneTri = 0;
        LibererDefinitionSimulations();
        EcoleDesMoyennes::TearDown();
    }
    static uint32_t Matiere(uint32_t service) {
        TPositionSauvee p(UniteServices().Table());
        StockageAllerAuRecord(UniteServices().Table(), service);
        return ServiceCourant().Matiere;
    }
    uint32_t Simulation(const std::string& nom, const std::vector<std::pair<uint32_t, TNote>>& coefficients) {
        EXPECT_TRUE(CreerSimulation(0, nom));
        const uint32_t s = NumeroCourant(UniteSimulations());
        for (const auto& [m, c] : coefficients) EXPECT_TRUE(CoefficientGeneralCreer(m, s, 0, 0, c, 1));
        EXPECT_TRUE(CreerRelationClasseSimulation(classe, s));
        return s;
    }
    // "name: sim1 sim2 report-card / best".
    static std::vector<std::string> Lignes() {
        std::vector<std::string> l;
        for (const LigneEleveSimulation& e : TableauResultatsSimulation.Eleves) {
            std::string t = e.Nom + ":";
            for (TNote m : e.Moyennes) t += " " + EmTexte(m);
            l.push_back(t + " / " + EmTexte(e.Meilleure));
        }
        return l;
    }
};

TEST_F(ResultatsSimulations, MoyennesSimuleesCalculeesALaMain) {
    ConstruireResultatsSimulation({classe});
    const ResultatsSimulation& r = TableauResultatsSimulation;
    ASSERT_EQ(r.Simulations.size(), 3u);
    EXPECT_EQ(r.Simulations[0].Nom, "Lettres") << "the simulations in name order, the report card last";
    EXPECT_EQ(r.Simulations[2].Simulation, kLigneBulletinSimulation);
    // Lettres: French 2, Latin 2, Maths 0. A (2 x 13.83 + 2 x (15 - 10)) / 2 = 18.83; B (2 x
    // 11.60 + 0) / 2 = 11.60, Latin 9 adds nothing; C 15.00 (no Latin).
    // Sciences: Maths 3, French 1, Latin 0. A (13.83 + 3 x 13.33) / 4 = 13.455 -> 13.46; B (11.60
    // + 32.01) / 4 = 10.90; C (15 + 39) / 4 = 13.50.
    // Report card, coefficients 1.00, Latin optional: 16.08, 11.14, 14.00. D is not there in T1.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{"A: 18.83 13.46 16.08 / 18.83", "B: 11.60 10.90 11.14 / 11.60",
                                                  "C: 15.00 13.50 14.00 / 15.00"}));
    // class averages: rows (18.83 + 11.60 + 15) / 3 = 15.14, (13.46 + 10.90 + 13.50) / 3 = 12.62,
    // (16.08 + 11.14 + 14) / 3 = 13.74; columns French 13.48, Maths 12.33, Latin (15 + 9) / 2.
    EXPECT_EQ(EmTexte(r.Simulations[0].MoyenneClasse), "15.14");
    EXPECT_EQ(EmTexte(r.Simulations[1].MoyenneClasse), "12.62");
    EXPECT_EQ(EmTexte(r.Simulations[2].MoyenneClasse), "13.74");
    std::vector<std::string> colonnes;
    for (const ColonneResultatSimulation& c : r.Colonnes) colonnes.push_back(EmTexte(c.MoyenneClasse));
    EXPECT_EQ(colonnes, (std::vector<std::string>{"13.48", "12.33", "12.00"}));
    // C does not follow Latin: his cell is empty
    EXPECT_EQ(r.Eleves[2].MoyennesMatieres[2], kNoteSansValeurEncore);

    // sorted on the report-card column: A, C, B
    TrierElevesSimulation(3);
    EXPECT_EQ(TableauResultatsSimulation.Eleves[1].Nom.substr(0, 1), "C");
}

// A hidden subject leaves every average but keeps its class average; a class without simulation
// shows the report-card row alone; a teacher sees nobody's simulations and his own only.
TEST_F(ResultatsSimulations, MatiereMasqueeEtClasseSansSimulation) {
    ServicesMasquesSimulation = {MA};
    ConstruireResultatsSimulation({classe});
    const ResultatsSimulation& r = TableauResultatsSimulation;
    ASSERT_EQ(NombreColonnesAffichees(), 2u);
    EXPECT_EQ(r.Colonnes.back().Service, MA);
    EXPECT_EQ(EmTexte(r.Colonnes.back().MoyenneClasse), "12.33");
    // Sciences without Maths: A 13.83 alone (Latin 0); report card (13.83 + 5) / 1 = 18.83.
    EXPECT_EQ(Lignes()[0], "A: 18.83 13.83 18.83 / 18.83");

    ServicesMasquesSimulation.clear();
    ASSERT_TRUE(CreerClasse("3B"));
    ConstruireResultatsSimulation({NumeroCourant(UniteClasses()), classe});
    EXPECT_EQ(TableauResultatsSimulation.Simulations.size(), 1u);
    EXPECT_TRUE(TableauResultatsSimulation.PlusieursClasses);
    EXPECT_TRUE(TableauResultatsSimulation.Eleves.empty());

    // the fixture's first teacher holds the default teacher's record: the second one connects
    ASSERT_TRUE(CreerSimulation(p2, "Perso"));
    ASSERT_TRUE(CreerRelationClasseSimulation(classe, NumeroCourant(UniteSimulations())));
    ASSERT_TRUE(CreerSimulation(p1, "Autre"));
    ASSERT_TRUE(CreerRelationClasseSimulation(classe, NumeroCourant(UniteSimulations())));
    ASSERT_TRUE(ConnexionNotes::DonnerProfil(p2));
    ASSERT_TRUE(connexion_.ConnecterProfesseur(p2));
    ConstruireResultatsSimulation({classe});
    std::vector<std::string> noms;
    for (const LigneSimulationResultat& s : TableauResultatsSimulation.Simulations) noms.push_back(s.Nom);
    // the name index is ordered by owner first: nobody's, then the teacher's
    EXPECT_EQ(noms, (std::vector<std::string>{"Lettres", "Sciences", "Perso", ""}));
}

// New names "<text> 01", "<text> 02"... and copies "<name> a", "<name> b"...; a text of 12
// characters or more cuts every number away: the second creation gives up instead of trying for ever.
TEST_F(ResultatsSimulations, NomsEssayesEnNombreBorne) {
    ASSERT_TRUE(CreerNouvelleSimulation("Simul", ""));
    ASSERT_TRUE(CreerNouvelleSimulation("Simul", ""));
    EXPECT_EQ(DefinitionSimulations.Simulations[DefinitionSimulations.Selection - 1].Nom, "Simul 02");
    ASSERT_TRUE(DupliquerSimulationAffichee(sciences));
    ASSERT_TRUE(DupliquerSimulationAffichee(sciences));
    EXPECT_EQ(DefinitionSimulations.Simulations[DefinitionSimulations.Selection - 1].Nom, "Sciences b");
    ASSERT_TRUE(CreerSimulation(0, "Simulation12"));
    ASSERT_TRUE(DupliquerSimulationAffichee(NumeroCourant(UniteSimulations())));
    EXPECT_EQ(DefinitionSimulations.Simulations[DefinitionSimulations.Selection - 1].Nom, "Simulation a");

    const uint32_t avant = UniteSimulations().Compter();
    ASSERT_TRUE(CreerNouvelleSimulation("Simulations longues", ""));
    EXPECT_FALSE(CreerNouvelleSimulation("Simulations longues", ""));
    EXPECT_EQ(UniteSimulations().Compter(), avant + 1);
}

} // namespace
} // namespace essai
