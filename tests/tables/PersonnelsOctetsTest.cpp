// The disk records of the staff, the disciplines and their links, written by hand from their
// layouts: each read in the version that holds it, then written again in the current one; an old
// staff record reads the same from the base file and from the per-table file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/OctetsHex.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiPersonnels.h"
#include "tables/EssaiTables.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

using namespace tvl;

namespace {

using essai::Disque;

class OctetsPersonnels : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        // Civilities 1 to 5, functions 1 Professeur, 2 Inspecteur, 3 Assistante sociale, 4 Proviseur,
        // 5 Surveillant, 6 CPE; one details record of Ident 501; users 901 CPE, 902 PRI, 903 DUP.
        CivilitesCreerParDefaut();
        CreerFonctionsParDefaut();
        UniteInfosAgents().Compteur() = 500;
        ASSERT_TRUE(CreerInfosAgent("", TLogin::Coder("DUPONT", ""), "", false));
        ASSERT_EQ(NumeroCourant(UniteInfosAgents()), 1u);
    }
    void TearDown() override {
        ConversionEnCours = false;
        ReseauLibererRegistre();
        essai::RendreBase();
    }
    static std::vector<uint8_t> Ecrit(TUniteTable& u) {
        FluxBaseMemoire sortie;
        u.Enregistrer(sortie, nullptr);
        return sortie.Octets();
    }
    essai::UtilisateursPersonnels utilisateurs_;
};

struct CasAgent {
    const char* Nom;
    VersionFichier Version;
    std::vector<uint8_t> Lu;
    std::vector<uint8_t> Ecrit;
    const char* NomLu;
    uint32_t Fonction, Utilisateur;
    uint8_t Sanction;
};

TEST_F(OctetsPersonnels, QuatreDispositionsDuPersonnel) {
    const std::string z26(26, 'z');
    const CasAgent kCas[] = {
        {"72", {9, 0, 1, 6},
         Disque(72).U32(0, 7).U32(4, 2).Chaine(8, "Dupont").Chaine(39, "Marie").U32(56, 4).U32(60, 501).U32(64, 902).Octet(68, 1)
             .Octets(69, "\x11\x22\x33"),
         Disque(72).U32(0, 7).U32(4, 2).Chaine(8, "Dupont").Chaine(39, "Marie").U32(56, 4).U32(60, 501).U32(64, 902).Octet(68, 1),
         "Dupont", 4, 2, 1},
        // References to records that do not exist read 0.
        {"72 perdues", {9, 0, 0, 0},
         Disque(72).U32(0, 8).U32(4, 99).Chaine(8, "Roux").U32(56, 99).U32(60, 599).U32(64, 999),
         Disque(72).U32(0, 8).Chaine(8, "Roux"), "Roux", 0, 0, 0},
        {"36", {8, 0, 2, 0}, Disque(36).U32(0, 3).Chaine(4, "CPE").Chaine(8, "CPE").Octet(35, 1),
         Disque(72).U32(0, 3).Chaine(8, "CPE").U32(56, 6).U32(64, 901).Octet(68, 1), "CPE", 6, 1, 1},
        // A length byte running past the name's bytes reads what is there.
        {"36 longueur", {7, 0, 0, 0}, Disque(36).U32(0, 9).Chaine(4, "XYZ").Octet(8, 0xFF).Octets(9, z26).Octet(35, 0),
         Disque(72).U32(0, 9).Chaine(8, z26), z26.c_str(), 0, 0, 0},
        {"32", {6, 0, 0, 0}, Disque(32).U32(0, 4).Chaine(4, "PRI").Chaine(8, "Principal"),
         Disque(72).U32(0, 4).Chaine(8, "Principal").U32(56, 4).U32(64, 902).Octet(68, 1), "Principal", 4, 2, 1},
        {"28", {5, 0, 0, 9}, Disque(28).U32(0, 5).Chaine(4, "DUPUIS"), Disque(72).U32(0, 5).Chaine(8, "DUPUIS").U32(64, 903),
         "DUPUIS", 0, 3, 0},
    };
    for (const CasAgent& c : kCas) {
        SCOPED_TRACE(c.Nom);
        AgentsDefinirTable();
        VersionFichierLu = c.Version;
        FluxBaseMemoire flux(c.Lu);
        AgentsCharger(flux, 1);
        EXPECT_EQ(flux.Position(), c.Lu.size());
        ASSERT_EQ(AgentsCompter(), 1u);
        ASSERT_TRUE(StockageAllerAuPremier(UniteAgents().Table(), 1));
        const Agent lu = AgentCourant();
        EXPECT_EQ(lu.Nom.Texte(), c.NomLu);
        EXPECT_EQ(lu.Fonction, c.Fonction);
        EXPECT_EQ(lu.Utilisateur, c.Utilisateur);
        EXPECT_EQ(lu.AutorisationSanction, c.Sanction);
        EXPECT_EQ(lu.Extrait, 1);
        EXPECT_EQ(Ecrit(UniteAgents()), c.Ecrit);

        // The per-table file of that version, under the old-layout flag: the same record.
        ConversionEnCours = true;
        ReseauLibererRegistre();
        UniteAgents().DeclarerTable();
        EXPECT_EQ(UniteAgents().DispositionDeclaree().Taille, c.Lu.size());
        Agent parTable;
        AgentsInitialiserEnregistrement(parTable);
        ASSERT_TRUE(UniteAgents().ConvertirDepuisDisque(c.Lu.data(), &parTable, 12, kOperationCreation));
        EXPECT_EQ(parTable.Nom.Texte(), lu.Nom.Texte());
        EXPECT_EQ(parTable.Fonction, lu.Fonction);
        EXPECT_EQ(parTable.Utilisateur, lu.Utilisateur);
        EXPECT_EQ(parTable.AutorisationSanction, lu.AutorisationSanction);
        EXPECT_EQ(parTable.CleFichier, 12);
        ConversionEnCours = false;
        ReseauLibererRegistre();
    }
    // Without the old-layout flag the per-table file is always in the current layout.
    UniteAgents().DeclarerTable();
    EXPECT_EQ(UniteAgents().DispositionDeclaree().Taille, 72u);
}

TEST_F(OctetsPersonnels, DisciplinesEtLiens) {
    VersionFichierLu = {9, 0, 1, 6};
    const std::vector<uint8_t> disciplines = Disque(32).U32(0, 3).Chaine(4, "ANG").Chaine(13, "Anglais").Octets(29, "abc");
    FluxBaseMemoire flux(disciplines);
    DisciplinesCharger(flux, 1);
    EXPECT_EQ(Ecrit(UniteDisciplines()), std::vector<uint8_t>(Disque(32).U32(0, 3).Chaine(4, "ANG").Chaine(13, "Anglais")));
    // A merge brings no disciplines and no links.
    ModeTransfert = true;
    FluxBaseMemoire encore(Disque(32).U32(0, 4).Chaine(4, "ESP"));
    DisciplinesCharger(encore, 1);
    EXPECT_EQ(DisciplinesCompter(), 1u);
    FluxBaseMemoire lienFusionne(Disque(12).U32(0, 1).U32(4, 1).U32(8, 3));
    RelationsAgentDisciplineCharger(lienFusionne, 1);
    EXPECT_EQ(RelationsAgentDisciplineCompter(), 0u);
    ModeTransfert = false;

    ASSERT_TRUE(CreerAgent("Inspecteur", "Un")); // Ident 1
    // Two links that lost their member to the same discipline: the second is not kept, and the
    // base still loads.
    const std::vector<uint8_t> liens =
        Disque(36).U32(0, 5).U32(4, 1).U32(8, 3).U32(12, 6).U32(16, 77).U32(20, 3).U32(24, 7).U32(28, 78).U32(32, 3);
    FluxBaseMemoire fluxLiens(liens);
    ASSERT_NO_THROW(RelationsAgentDisciplineCharger(fluxLiens, 3));
    ASSERT_EQ(RelationsAgentDisciplineCompter(), 2u);
    ASSERT_TRUE(RelationsAgentDisciplineTrouverParIdent(6));
    EXPECT_EQ(RelationAgentDisciplineCourante().Agent, 0u) << "a member that does not exist reads 0";
    EXPECT_EQ(Ecrit(UniteRelationsAgentDiscipline()),
              std::vector<uint8_t>(Disque(24).U32(0, 5).U32(4, 1).U32(8, 3).U32(12, 6).U32(20, 3)));
}

} // namespace
