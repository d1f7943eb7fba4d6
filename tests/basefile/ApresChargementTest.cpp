// What the loader runs once the tables of a single file are read, and the checks an opening runs
// afterwards: each unit's after-read step and check, seen from a base written with pupils, staff and
// periods and read again through the loader.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "basefile/ChargementBase.h"
#include "basefile/EcritureBase.h"
#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/FichierBase.h"
#include "controls/VclDialogue.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/TvlAgent.h"
#include "tables/TvlEleves.h"
#include "tables/TvlMatieres.h"
#include "tables/TvlPeriodes.h"

using namespace tvl;

namespace {

int EmplacementPeriodes() {
    for (const EntreeCatalogue& e : CatalogueTables())
        if (std::string(e.Tag) == ".PER") return e.Emplacement;
    return 0;
}

class ApresChargement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        ReinitialiserCrochetsTables();
        LibererTables();
        InitialiserEnteteBase();
        InitialiserChargementBase();
        InitialiserEcritureBase();
        MaintenantBase = [] { return 46000.5; };
        ancien_ = ProcAfficherMessage;
        ProcAfficherMessage = [](bool, const std::string&, const std::string&, uint8_t, uint8_t, QWidget*, bool) { return 1; };
        DefinirTables();
        CreerEnregistrementsParDefaut();
    }
    void TearDown() override {
        ProcAfficherMessage = ancien_;
        LibererTables();
        InitialiserEcritureBase();
        InitialiserChargementBase();
        InitialiserEnteteBase();
        ReinitialiserCrochetsTables();
    }

    // The base with one pupil, one more member of staff and a subject left without reference subject,
    // written as a single file and the tables emptied; the periods' ident counter left behind the
    // highest period.
    std::string Ecrire() {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter("MARTIN");
        e.Prenom.Affecter("Jeanne");
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        EXPECT_TRUE(CreerAgent("DURAND", "Paul"));
        EXPECT_TRUE(CreerMatiere("Latin", "LATIN", 0, 0, false));
        EXPECT_TRUE(EcrireMetaMatiereMatiere(0));
        EXPECT_GT(UnitePeriodes().Compter(), 1u);
        DernierePeriode = CompteursIdents[0][EmplacementPeriodes()];
        CompteursIdents[0][EmplacementPeriodes()] = 1;
        const std::string chemin = dossier_.path().toStdString() + "/Ecole.TVL";
        EXPECT_TRUE(EnregistrerFichierBase(chemin, false));
        LibererTables();
        InitialiserEnteteBase();
        return chemin;
    }

    uint32_t DernierePeriode = 0;
    QTemporaryDir dossier_;
    TProcAfficherMessage ancien_;
    // What the loaded units ask of units that are not built here, put back after each test.
    essai::GardeCrochet<LiensPourPeriodes> liens_{LiensPeriodes};
    essai::GardeCrochet<ConversionsPourEleves> conversions_{ConversionsEleves};
    essai::GardeCrochet<InfosEtComptesPourAgents> infos_{InfosEtComptesAgents};
};

// Read with Shift held (a repair asked): the periods get their period-class links, the pupils their
// after-read check, the subject a reference subject and the periods' counter its highest Ident; the
// checks of the opening then give each member of staff a details record.
TEST_F(ApresChargement, LeChargementPasseParLesEtapesDesTables) {
    const std::string chemin = Ecrire();
    std::vector<uint32_t> periodesLiees;
    LiensPeriodes.CreerRelationsClasses = [&](uint32_t p) { periodesLiees.push_back(p); };
    int elevesVerifies = 0;
    ConversionsEleves.VerifierALOuverture = [&] {
        ++elevesVerifies;
        return false;
    };
    std::vector<std::string> agentsCompletes;
    InfosEtComptesAgents.Creer = [&](const std::string&, const std::string&, const std::string&, bool) {
        agentsCompletes.push_back(AgentCourant().Nom.Texte());
        return 0u;
    };
    CrochetsChargementBase.MajusculeEnfoncee = [] { return true; };

    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_FALSE(EchecChargement);
    EXPECT_EQ(periodesLiees.size(), UnitePeriodes().Compter());
    EXPECT_EQ(elevesVerifies, 1);
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("Latin", "LATIN"));
    EXPECT_NE(MatiereCourante().MetaMatiere, 0u);
    EXPECT_EQ(CompteursIdents[0][EmplacementPeriodes()], DernierePeriode);
    EXPECT_TRUE(agentsCompletes.empty());

    VerifierToutesLesTables();
    EXPECT_NE(std::find(agentsCompletes.begin(), agentsCompletes.end(), "DURAND"), agentsCompletes.end());
}

// A plain read of a current file repairs nothing: no period links, no reference subject given.
TEST_F(ApresChargement, SansReparationRienNEstConverti) {
    const std::string chemin = Ecrire();
    int liens = 0;
    LiensPeriodes.CreerRelationsClasses = [&](uint32_t) { ++liens; };
    ASSERT_TRUE(LireFichierBase(chemin));
    EXPECT_EQ(liens, 0);
    ASSERT_TRUE(MatieresChercherParLibelleEtCode("Latin", "LATIN"));
    EXPECT_EQ(MatiereCourante().MetaMatiere, 0u);
}

} // namespace
