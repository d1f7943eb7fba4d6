// The program's settings: every value name of the session key read back as written, the registry
// component's defaults, and a settings file that cannot be read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

#include "controls/ParametresSession.h"
#include "platform/windows/Folders.h"

namespace tvl {
namespace {

// Settings of their own for one test: the folder given by the environment, put back afterwards.
struct DossierReglages {
    QTemporaryDir dossier;
    std::string avant = std::getenv("TAVELIN_CONFIG_DIR") ? std::getenv("TAVELIN_CONFIG_DIR") : "";
    DossierReglages() { setenv("TAVELIN_CONFIG_DIR", dossier.path().toUtf8().constData(), 1); }
    ~DossierReglages() { setenv("TAVELIN_CONFIG_DIR", avant.c_str(), 1); }
    QString Fichier() const { return dossier.path() + "/Tavelin.ini"; }
};

TEST(Reglages, ChaqueValeurDeSessionRelueCommeEcrite) {
    DossierReglages reglages;
    const char* noms[] = {kSessionCheminExecutable, kSessionBaseProfesseurSurDisquette, kSessionBaseImport,
                          kSessionBaseImportationProfesseur, kSessionBaseVyx, kSessionBaseDm, kSessionImportSconet,
                          kSessionImportStsWeb, kSessionBaseGEP, kSessionBaseTVL, kSessionCOBA,
                          kSessionBaseGenerationProfesseur, kSessionFichierImport, kSessionFormatImport,
                          kSessionFichierExport, kSessionFormatExport};
    int i = 0;
    for (const char* nom : noms) {
        std::string lu = "reste";
        LireParametreSession(nom, lu);
        EXPECT_EQ(lu, "") << nom;
        EcrireParametreSession(nom, "/home/\xE9" "cole/Ann\xE9" "e " + std::to_string(++i) + "/Coll\xE8ge.TVL");
    }
    i = 0;
    for (const char* nom : noms)
        EXPECT_EQ(LireParametreSession(nom), "/home/\xE9" "cole/Ann\xE9" "e " + std::to_string(++i) + "/Coll\xE8ge.TVL") << nom;
    // the names are the file's own, below the maker's key and its session key
    QFile f(reglages.Fichier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texte = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texte.contains("[Tavelin]")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("2.0\\Session\\Chemin%20Executable=") || texte.contains("2.0/Session/Chemin%20Executable="))
        << texte.toStdString();
    // the traces key keeps its own value
    TRegistre traces(kCleTraces);
    traces.EcrireBooleen(kTracesTransfertDocsJoints, true);
    ASSERT_TRUE(traces.Enregistrer());
    EXPECT_TRUE(TRegistre(kCleTraces).LireBooleen(kTracesTransfertDocsJoints, false));
    EXPECT_EQ(LireParametreSession(kTracesTransfertDocsJoints), "");
}

TEST(Reglages, EntiersAbsentsOuMalFormesDonnentLeDefaut) {
    DossierReglages reglages;
    {
        TRegistre r("Essai");
        r.EcrireEntier("Bon", -42);
        r.EcrireTexte("Mauvais", "douze");
        r.EcrireTexte("Booleen", "peut-etre");
        ASSERT_TRUE(r.Enregistrer());
    }
    TRegistre r("Essai");
    EXPECT_EQ(r.LireEntier("Bon", 7), -42);
    EXPECT_EQ(r.LireEntier("Absent", 7), 7);
    EXPECT_EQ(r.LireEntier("Mauvais", 7), 7);
    EXPECT_TRUE(r.LireBooleen("Booleen", true));
    EXPECT_EQ(TRegistre("AutreCle").LireEntier("Bon", 3), 3);
}

// A settings file that cannot be read gives the defaults and a reason; nothing fails.
TEST(Reglages, FichierIlisibleDonneLesDefauts) {
    DossierReglages reglages;
    ASSERT_TRUE(QDir().mkpath(reglages.Fichier()));  // a folder where the file should be
    std::string raison;
    EXPECT_FALSE(VerifierFichierReglages(raison));
    EXPECT_NE(raison.find("Le fichier des r\xE9glages ne peut pas \xEAtre lu"), std::string::npos) << raison;
    EXPECT_EQ(LireParametreSession(kSessionBaseTVL), "");
    // a write cannot reach the file: the user is told, the folder stays, the next reading gives the default
    ::testing::internal::CaptureStderr();
    EcrireParametreSession(kSessionBaseTVL, "x");
    const std::string averti = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(averti.find("Les r\xC3\xA9glages ne peuvent pas \xC3\xAAtre enregistr\xC3\xA9s."), std::string::npos) << averti;
    EXPECT_EQ(LireParametreSession(kSessionBaseTVL), "");
    {
        TRegistre r("Essai");
        r.EcrireEntier("Bon", 9);
        EXPECT_FALSE(r.Enregistrer());
    }
    EXPECT_EQ(TRegistre("Essai").LireEntier("Bon", 5), 5);
    EXPECT_TRUE(QFileInfo(reglages.Fichier()).isDir());
}

TEST(Reglages, RepertoireExecutableAvecSeparateurFinal) {
    const std::string d = ObtenirRepertoireExecutable();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), '/');
    EXPECT_EQ(d, win::ProgramFolder() + "/");
}

} // namespace
} // namespace tvl
