// A save from the main window, the program's object base alive as it is in the program: a small
// base's save writes its files and nothing more, in milliseconds, however many saves came before.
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
    EXPECT_TRUE(BaseChargee());
    // the figure once reported for such a save: far above what writing the files costs
    EXPECT_LT(ms[ms.size() / 2], 700.0);
}

} // namespace
} // namespace tvl
