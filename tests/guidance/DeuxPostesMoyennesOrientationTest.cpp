// Two real stations of a shared base: the other station, a separate process, enters the council's
// decision of ten pupils in one bracket while this one shows the averages by orientation of their
// class. Once this station takes the changes in, the screen shows the ten orientations at once, in
// the rows the printout and the copy read; closed and reopened, the base still holds them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "controls/Ecran.h"
#include "controls/EtatFenetre.h"
#include "guidance/MoyenneOrientation.h"
#include "recordstore/NetBases.h"
#include "stations/PosteBasePartagee.h"
#include "stations/ProcessusStation.h"
#include "tables/NumerosTables.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {
namespace {

class DeuxPostesMoyennesOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(autre.Demander("ouvrir " + base + " B"), "ok");
        ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
        ASSERT_TRUE(connexion.Connecter(::essai::kSecretaire));
        AffichagePeriodes.Selection.DateDebut = 40000;
        AffichagePeriodes.Selection.DateFin = 60000;
    }
    void TearDown() override {
        FermerMoyennesOrientation();
        hote.reset();
        SelectionRessources.Reinitialiser();
        poste.Fermer();
        EXPECT_EQ(autre.Demander("fermer"), "ok");
    }
    // The orientations the screen shows, pupil by pupil in its order.
    static std::vector<std::string> Decisions() {
        std::vector<std::string> v;
        if (FicheMoyenneOrientation)
            for (const LigneMoyennesOrientation& l : FicheMoyenneOrientation->Donnees.Lignes)
                v.push_back(MoyennesOrientationOrientation(l));
        return v;
    }
    static void PrendreChangements() {
        if (ReseauVerrouillerBase(true, 1))
            ReseauDeverrouillerBase(false);
        QApplication::processEvents();
    }

    QTemporaryDir dossier;
    const std::string base = dossier.path().toStdString() + "/base.TVL";
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    ::essai::DroitsDuProgramme droits;
    ::essai::ConnexionEssai connexion;
    test::PosteBasePartagee poste;
    std::unique_ptr<QWidget> hote = std::make_unique<QWidget>();
};

TEST_F(DeuxPostesMoyennesOrientation, DixOrientationsVuesEnUneFois) {
    const uint32_t niveau = CreerNiveauModifiable("MOYDP");
    ASSERT_NE(niveau, 0u);
    ASSERT_TRUE(CreerClasse("3MD"));
    const uint32_t classe = NumeroCourant(UniteClasses());
    if (ClasseCourante().Niveau != niveau) {
        ASSERT_TRUE(ModifierNiveauClasse(niveau));
    }
    ASSERT_TRUE(OrientationsCreer("2GT", 1));
    std::vector<std::string> noms;
    for (int i = 0; i < 10; ++i) {
        noms.push_back("ELEVE" + std::to_string(i));
        ASSERT_TRUE(CreerEleve(noms.back(), "Paul", classe, 40000));
        ASSERT_TRUE(CreerRelationClasseEleve(classe, NumeroCourant(UniteEleves()), 45900, 46200));
    }
    ASSERT_EQ(autre.Demander("synchro"), "ok");

    hote->resize(1024, 700);
    hote->show();
    SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    AfficherMoyennesOrientation(hote.get(), 0);
    ASSERT_NE(FicheMoyenneOrientation, nullptr);
    ASSERT_EQ(Decisions(), std::vector<std::string>(10, ""));

    std::string ordre = "decision_orientation 2GT";
    for (const std::string& n : noms)
        ordre += " " + n;
    ASSERT_EQ(autre.Demander(ordre), "ok");
    // not yet taken in: the screen still shows none
    QApplication::processEvents();
    EXPECT_EQ(Decisions(), std::vector<std::string>(10, ""));
    PrendreChangements();
    EXPECT_EQ(Decisions(), std::vector<std::string>(10, "2GT"));
    test::SauverImage(hote.get(), "deux-postes-moyennes-orientation-secretaire");

    // closed and reopened from the base's files: the ten decisions are there
    FermerMoyennesOrientation();
    poste.Fermer();
    ASSERT_NO_FATAL_FAILURE(poste.Ouvrir(base));
    ASSERT_TRUE(ClassesPositionnerSurNom("3MD"));
    SelectionRessources[kVueRessourceClasses].Remplacer(NumeroCourant(UniteClasses()));
    AfficherMoyennesOrientation(hote.get(), 0);
    EXPECT_EQ(Decisions(), std::vector<std::string>(10, "2GT"));
}

} // namespace
} // namespace tvl
