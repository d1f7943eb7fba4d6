// The appraisals in a base made on disk: saved and reopened whole, with the evolution code and the
// class appraisal, and a deleted pupil's appraisals gone for good while the class's stays.
#include <gtest/gtest.h>

#include <string>

#include "basefile/EssaiBaseDisque.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

using namespace tvl;

namespace {

class AppreciationsBase : public essai::BaseSurDisque {
protected:
    void SetUp() override {
        PreparerCoquille();
        CoquilleDonnees.DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Non; };
        choix = Chemin("Appreciations.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
    }
    static void Rouvrir(const std::string& chemin) {
        EnregistrerBase(0);
        FermerBase();
        ASSERT_TRUE(OuvrirBase(chemin, false));
        ASSERT_TRUE(BaseChargee());
    }
    static uint32_t Numero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    static uint32_t EleveAprNomme(const std::string& nom) {
        uint32_t trouve = 0;
        UniteEleves().Parcourir(1, [&] {
            if (EleveCourant().Nom.Texte() == nom) trouve = Numero(UniteEleves());
            return trouve != 0;
        });
        return trouve;
    }
    static uint32_t ClasseAprNommee(const std::string& nom) {
        uint32_t trouve = 0;
        UniteClasses().Parcourir(1, [&] {
            if (ClasseCourante().Nom.Texte() == nom) trouve = Numero(UniteClasses());
            return trouve != 0;
        });
        return trouve;
    }
};

TEST_F(AppreciationsBase, EnregistreesRouvertesEtSuiviesParLEleve) {
    ASSERT_TRUE(CreerClasse("4B"));
    const uint32_t classe = Numero(UniteClasses());
    ASSERT_TRUE(CreerEleve("LEGRAND", "Lise", classe, 38000));
    ASSERT_TRUE(CreerEleve("PETIT", "Paul", classe, 38000));
    const uint32_t lise = EleveAprNomme("LEGRAND"), paul = EleveAprNomme("PETIT");
    ASSERT_TRUE(CreerAppreciation(lise, classe, 0, 1, 1, "Excellent trimestre, f\xE9licitations."));
    ASSERT_TRUE(CreerAppreciation(lise, classe, 0, kGenreEvolution, 1, "+"));
    ASSERT_TRUE(CreerAppreciation(paul, classe, 0, 1, 1, "Peut mieux faire."));
    ASSERT_TRUE(CreerAppreciation(0, classe, 0, kGenreClasse, 1, "Classe agr\xE9" "able."));

    Rouvrir(*choix);
    const uint32_t c = ClasseAprNommee("4B");
    ASSERT_EQ(AppreciationsNombre(), 4u);
    ASSERT_TRUE(AppreciationGeneraleTrouver(EleveAprNomme("LEGRAND"), 1, c, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Excellent trimestre, f\xE9licitations.");
    ASSERT_TRUE(AppreciationGeneraleTrouver(EleveAprNomme("LEGRAND"), kGenreEvolution, c, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Longueur, kEvolutionPlus);
    ASSERT_TRUE(AppreciationGeneraleTrouver(0, kGenreClasse, c, 1));
    EXPECT_EQ(AppreciationCourante().Texte.Texte(), "Classe agr\xE9" "able.");

    // The pupil deleted: his appraisals go with him, the others stay, and stay so once reopened.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), EleveAprNomme("LEGRAND")));
    SupprimerEleve();
    for (int passage = 0; passage < 2; ++passage) {
        SCOPED_TRACE(passage == 0 ? "avant l'enregistrement" : "base rouverte");
        if (passage == 1) Rouvrir(*choix);
        EXPECT_EQ(AppreciationsNombre(), 2u);
        EXPECT_TRUE(AppreciationGeneraleTrouver(EleveAprNomme("PETIT"), 1, ClasseAprNommee("4B"), 1));
        EXPECT_TRUE(AppreciationGeneraleTrouver(0, kGenreClasse, ClasseAprNommee("4B"), 1));
    }
}

} // namespace
