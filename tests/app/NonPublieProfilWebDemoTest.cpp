#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "FenetreDemoEssai.h"
#include "ProfesseursEssai.h"
#include "app/FicheMenus.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl::essai_demo {
namespace {

// The supervisor creates a teachers' profile on the profiles screen: at once, without a declaration
// pass, every tab of the teachers' web space holds its "NonPublie" flag for the new profile.
class NonPublieProfilWebDemo : public FenetreSurDemo {};

TEST_F(NonPublieProfilWebDemo, LeProfilCreeALEcranRecoitSesDrapeaux) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1300, 860));
    // the teachers' space as the catalogue lays it out, reduced to a few tabs
    const uint32_t espace = DeclarerNoeudOption(0, "Espace", 1, true, "EcnprincipalserveurhttpEspaceProfesseurs", 0);
    const uint32_t barre = DeclarerNoeudOption(espace, "Onglet", 0, true, "", 0);
    const uint32_t notes = DeclarerNoeudOption(barre, "Onglet", 3, true, "EcnprincipalserveurhttpLumioNotes", 1);
    const uint32_t saisie = DeclarerNoeudOption(notes, "Onglet", 23, true, "EcnprincipalserveurhttpLumioSaisieParClasse", 0);
    const uint32_t options = DeclarerNoeudOption(barre, "Onglet", 32, false, "TvlPublicationSurInternet_Onglet_General_Options_Generales", 6);
    const uint32_t client = DeclarerNoeudOption(options, "Onglet", 33, false, "TvlPublicationSurInternet_Onglet_Telecharger_Tavelin_Client", 0);
    ASSERT_NE(client, 0u);

    ASSERT_TRUE(AtteindrePageProfesseurs());
    ASSERT_TRUE(CliquerBoutonPageProfesseurs(kPageAutorisationsProfesseurs)) << "the profiles' button";
    const uint32_t numero = ::essai::CreerProfilALEcran("Web stagiaires");
    ASSERT_NE(numero, 0u);
    uint32_t profil = 0;
    {
        TPositionSauvee position(UniteAutorisationsProf().Table());
        ASSERT_TRUE(StockageAllerAuRecord(UniteAutorisationsProf().Table(), numero));
        profil = AutorisationProfCourante().Ident;
    }
    test::SauverImage(f, "profil-professeur-cree-non-publie-web-superviseur");
    struct Cas {
        uint32_t Onglet;
        bool NonPublie;
    } const cas[] = {{barre, false}, {notes, false}, {saisie, false}, {options, true}, {client, true}};
    const auto verifier = [&](const char* quand) {
        for (const Cas& c : cas) {
            ASSERT_TRUE(OptionsPublicationExiste(c.Onglet, "NonPublie", profil)) << quand << " " << c.Onglet;
            EXPECT_EQ(LireBooleenOption(c.Onglet, "NonPublie", profil), c.NonPublie) << quand << " " << c.Onglet;
            EXPECT_FALSE(OptionsPublicationLirePublie(c.Onglet, "NonPublie", profil)) << quand;
        }
    };
    ASSERT_NO_FATAL_FAILURE(verifier("created"));
    // saved, closed and opened again: the flags are the base's
    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false)) << (messages.empty() ? "" : messages.back());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_NO_FATAL_FAILURE(verifier("reopened"));
}

} // namespace
} // namespace tvl::essai_demo
