// Two stations of the demonstration base's copy as real processes: an administrator typed on the
// users screen runs the text import assistant here; while the lines are applied (the progress window
// open), the other station creates a class. Its change waits for the run's bracket, answers once the
// run has ended and reaches this station after.
#include <gtest/gtest.h>

#ifdef TVL_STATION_TABLES
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <string>

#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "MenusEssai.h"
#include "controls/Ecran.h"
#include "controls/ParametresSession.h"
#include "controls/RegistreCoquille.h"
#include "imports/common/FicheBilanImport.h"
#include "imports/texte/FicheNewImport.h"
#include "imports/texte/FicheProgression.h"
#include "imports/texte/LignesImport.h"
#include "imports/texte/ListeDonneesImportExport.h"
#include "print/dialogs/VclDlgs.h"
#include "recordstore/NetBases.h"
#include "stations/ProcessusStation.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {

class ImportTexteDeuxStations : public essai_demo::FenetreSurDemo {
public:
    QTemporaryDir source{QDir::tempPath() + "/tavelin-import-texte-stations-XXXXXX"};
    void TearDown() override {
        EcrireParametreSession("Fichier Import", "");
        EcrireParametreSession("Format Import", "");
        if (ListeDonneesImportExport()) ListeDonneesImportExport()->Reinitialiser();
        FenetreSurDemo::TearDown();
    }
    static bool ClasseConnue(const std::string& nom) {
        ClasseCourante().Nom.Affecter(nom);
        return UniteClasses().Chercher(2);
    }
};

TEST_F(ImportTexteDeuxStations, LeChangementDeLAutreAttendLaPasse) {
    static constexpr ::essai::CompteEssai kAdministrateur{"AD", "ADMIN"};
    const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
    ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateur, "ADMINISTRATEUR"}}));
    connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
    ASSERT_TRUE(connexion_->Connecter(kAdministrateur));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1024, 700));

    QByteArray contenu = "Nom\tPrénom\tNé le\r\n";
    for (int i = 1; i <= 3000; ++i) contenu += "STATION" + QByteArray::number(i) + "\tPaul\t01/01/2012\r\n";
    const QString chemin = QDir(source.path()).filePath("stations.txt");
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    ASSERT_FALSE(ClasseConnue("AUTREPOSTE"));
    test::ProcessusStation autre{TVL_STATION_TABLES};
    ASSERT_EQ(autre.Demander("ouvrir " + Base() + " B"), "ok");

    std::string pendant;
    int passes = 0;
    bool fenetreOuverte = false;
    int32_t profondeur = 0;
    // The progress window shows (and lets events through) before the run takes the base: the other
    // station acts when the first line is applied, which happens under the run's bracket.
    ::essai::GardeCrochet<std::function<void(int32_t)>> crochet{EtatPasseImport().AvantApplicationLigne};
    EtatPasseImport().AvantApplicationLigne = [&](int32_t) {
        if (!pendant.empty()) return;
        const TFicheProgression* p = FicheProgressionOuverte();
        fenetreOuverte = p && p->isVisible();
        profondeur = ProfondeurVerrou;
        autre.Envoyer("classe AUTREPOSTE");
        pendant = autre.Lire(1500);
    };
    test::Repondeur<TVyxOpenDialog> dialogue([&](TVyxOpenDialog* d) { test::ChoisirFichier(d, chemin); });
    int rapports = 0;
    test::Repondeur<TFicheBilanImport> rapport([&](TFicheBilanImport* b) {
        ++rapports;
        QTest::mouseClick(b->BtnFermer, Qt::LeftButton);
    });
    test::Repondeur<TFicheNewImport> assistant([&](TFicheNewImport* fi) {
        ++passes;
        QTest::mouseClick(fi->BtnImporter, Qt::LeftButton, {}, fi->BtnImporter->rect().center());
        QTest::mouseClick(fi->BtnFermer, Qt::LeftButton, {}, fi->BtnFermer->rect().center());
    });
    ASSERT_TRUE(::essai_demo::CliquerCommandeMenu(kMenuEchanges, "CmdImporterDonneesTexte")) << "offered to the administrator";
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(rapports, 1) << "the run's report";
    EXPECT_TRUE(fenetreOuverte) << "the lines are applied with the progress window open";
    EXPECT_GE(profondeur, 1) << "the lines are applied under the run's bracket";
    EXPECT_EQ(pendant, "(délai)") << "the other station did not wait for the run";
    EXPECT_EQ(autre.Lire(), "ok") << "its change lands once the run is over";
    // taken in here as the next bracket takes the other stations' changes
    ASSERT_TRUE(ReseauVerrouillerBase(true, 1));
    ReseauDeverrouillerBase(false);
    EXPECT_TRUE(ClasseConnue("AUTREPOSTE"));
    EXPECT_EQ(autre.Demander("fermer"), "ok");
}

} // namespace
} // namespace tvl
#endif
