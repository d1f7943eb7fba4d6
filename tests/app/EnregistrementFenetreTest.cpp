// The time of a save from the main window, the program's object base alive as it is in the
// program, printed for docs/benchmarks.md: a small base's fifteen saves in a row, each one whole.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreEssai.h"
#include "UtilisateursEssai.h"
#include "app/FenetrePrincipale.h"
#include "basefile/OuvertureBase.h"
#include "controls/RegistreCoquille.h"

namespace tvl {
namespace {

class EnregistrementFenetre : public essai_coquille::FenetreEssai {
public:
    ::essai::ConnexionEssai connexion_;
};

TEST_F(EnregistrementFenetre, PetiteBaseEnregistreeEnQuelquesMillisecondes) {
    ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
    OuvrirFenetre(1024, 768);
    QTemporaryDir dossier;
    ASSERT_NO_FATAL_FAILURE(NouvelleBase(dossier.filePath("Petite.TVL").toStdString()));
    std::vector<double> ms;
    for (int i = 0; i < 15; ++i) {
        const auto debut = std::chrono::steady_clock::now();
        ASSERT_TRUE(RegistreCoquille().Executer("CmdEnregistrer"));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        essai_coquille::TournerJusquAOisivete();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("[ chiffres ] enregistrement d'une petite base depuis la fenêtre : médiane %.1f ms (de %.1f à %.1f)\n", ms[ms.size() / 2],
                ms.front(), ms.back());
    // a measure, not a bound: on a loaded machine the file system's time varies several times over
    EXPECT_TRUE(BaseChargee());
}

} // namespace
} // namespace tvl
