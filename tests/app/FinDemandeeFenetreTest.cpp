// The data layers ask the application to end (a station taken out of the shared base, a save
// refused): the main window is asked to close once the asking operation has returned, so the
// question about unsaved changes comes first; answered Cancel, the window and its base stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class FinDemandeeFenetre : public essai_coquille::FenetreEssai {};

TEST_F(FinDemandeeFenetre, LaQuestionDesChangementsVientAvantLaFermeture) {
    OuvrirFenetre(1000, 700);
    ASSERT_TRUE(RegistreCoquille().Executer("CmdNouveau"));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(BaseChargee());
    ASSERT_TRUE(CreerClasse("6A"));
    const TProcAfficherMessage repondeur = ProcAfficherMessage;
    std::vector<std::string> questions;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        questions.push_back(texte);
        return int(vcl::mrCancel);
    };
    CoquilleDonnees.DemanderFinApplication();
    EXPECT_TRUE(questions.empty()) << "nothing while the asking operation runs";
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(questions.size(), 1u) << "the unsaved changes";
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(BaseChargee());
    ProcAfficherMessage = repondeur;
}

} // namespace
} // namespace tvl
