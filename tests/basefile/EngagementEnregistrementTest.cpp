#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "GardeCrochet.h"
#include "basefile/EngagementEnregistrement.h"
#include "basefile/VerrouBase.h"
#include "recordstore/NetFile.h"

using namespace tvl;

namespace {

class Engagement : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    essai::GardeCrochet<decltype(EtapeEnregistrement)> etape_{EtapeEnregistrement};
    essai::GardeCrochet<decltype(PannesFichierSimulees)> pannes_{PannesFichierSimulees};
    std::string Chemin(const std::string& nom) const { return dossier.path().toStdString() + "/" + nom; }
    static void Ecrire(const std::string& chemin, const std::string& texte) {
        QFile f(QString::fromStdString(chemin));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte.data(), static_cast<qint64>(texte.size()));
    }
    static std::string Lire(const std::string& chemin) {
        QFile f(QString::fromStdString(chemin));
        if (!f.open(QIODevice::ReadOnly)) return "<absent>";
        return f.readAll().toStdString();
    }
    QStringList Fichiers() const { return QDir(dossier.path()).entryList(QDir::Files, QDir::Name); }
    std::vector<FichierEnregistre> Deux(bool garder) {
        std::vector<FichierEnregistre> f = {{CheminProvisoire(Chemin("b.ELE")), Chemin("b.ELE"), garder},
                                            {CheminProvisoire(Chemin("b.CLA")), Chemin("b.CLA"), garder}};
        Ecrire(f[0].Provisoire, "eleves2");
        Ecrire(f[1].Provisoire, "classes2");
        return f;
    }
};

TEST_F(Engagement, RemplaceEtGardeLesAnciens) {
    Ecrire(Chemin("b.ELE"), "eleves1");
    ASSERT_TRUE(EngagerEnregistrement(Chemin("b.TVL"), Deux(true)));
    EXPECT_EQ(Lire(Chemin("b.ELE")), "eleves2");
    EXPECT_EQ(Lire(Chemin("b.CLA")), "classes2");
    // the previous version in the folder of previous versions, not among the bases
    EXPECT_EQ(Lire(Chemin("Versions précédentes/b_ancien.ELE")), "eleves1");
    EXPECT_EQ(Fichiers(), (QStringList{"b.CLA", "b.ELE"}));
    EXPECT_EQ(ReprendreEnregistrementInterrompu(Chemin("b.TVL")), RepriseEnregistrement::Aucune);
}

// Where the folder of previous versions cannot be made (a file holds its name), the save still
// puts the new files in place, keeping no previous version.
TEST_F(Engagement, SansDossierDesVersionsPrecedentes) {
    Ecrire(Chemin("b.ELE"), "eleves1");
    Ecrire(Chemin("Versions précédentes"), "un fichier");
    ASSERT_TRUE(EngagerEnregistrement(Chemin("b.TVL"), Deux(true)));
    EXPECT_EQ(Lire(Chemin("b.ELE")), "eleves2");
    EXPECT_EQ(Lire(Chemin("b.CLA")), "classes2");
    EXPECT_EQ(Lire(Chemin("Versions précédentes")), "un fichier");
    EXPECT_EQ(ReprendreEnregistrementInterrompu(Chemin("b.TVL")), RepriseEnregistrement::Aucune);
}

// Stopped after each step, the next opening gives the old files (before the marker) or the new
// ones (from the marker on), never a mix.
TEST_F(Engagement, RepriseApresChaqueEtape) {
    const char* etapes[] = {"provisoires", "marque", "renomme#1", "renomme#2", "fin"};
    for (int arret = 0; arret < 5; ++arret) {
        SCOPED_TRACE(etapes[arret]);
        for (const QString& f : Fichiers()) QFile::remove(dossier.path() + "/" + f);
        Ecrire(Chemin("b.ELE"), "eleves1");
        Ecrire(Chemin("b.CLA"), "classes1");
        {
            essai::GardeCrochet etape{EtapeEnregistrement};
            int renommes = 0;
            EtapeEnregistrement = [&](const char* etape) {
                std::string nom = etape;
                if (nom == "renomme") nom += "#" + std::to_string(++renommes);
                if (nom == etapes[arret]) throw 1; // stands for the end of the process
            };
            EXPECT_THROW(EngagerEnregistrement(Chemin("b.TVL"), Deux(false)), int);
        }
        const RepriseEnregistrement r = ReprendreEnregistrementInterrompu(Chemin("b.TVL"));
        const bool nouveau = arret >= 1;
        EXPECT_EQ(Lire(Chemin("b.ELE")), nouveau ? "eleves2" : "eleves1");
        EXPECT_EQ(Lire(Chemin("b.CLA")), nouveau ? "classes2" : "classes1");
        EXPECT_EQ(Fichiers(), (QStringList{"b.CLA", "b.ELE"}));
        EXPECT_EQ(r, arret == 0 ? RepriseEnregistrement::Annulee
                     : arret == 4 ? RepriseEnregistrement::Aucune
                                  : RepriseEnregistrement::Terminee);
    }
}

// A marker cut short or changed is not followed: the provisional files go, the old files stay.
TEST_F(Engagement, MarqueIncompleteAnnulee) {
    Ecrire(Chemin("b.ELE"), "eleves1");
    Deux(false);
    Ecrire(Chemin("b.ENREG"), "TVLENREG 1\nb.ELE\tb.ELE.enr\t-\n");
    EXPECT_EQ(ReprendreEnregistrementInterrompu(Chemin("b.TVL")), RepriseEnregistrement::Annulee);
    EXPECT_EQ(Fichiers(), (QStringList{"b.ELE"}));
    EXPECT_EQ(Lire(Chemin("b.ELE")), "eleves1");
    // a marker naming a file outside the base's own provisional names is refused
    Ecrire(Chemin("autre"), "x");
    Ecrire(Chemin("b.ENREG"), "TVLENREG 1\nb.ELE\tautre\t-\nFIN 1 00000000\n");
    EXPECT_EQ(ReprendreEnregistrementInterrompu(Chemin("b.TVL")), RepriseEnregistrement::Annulee);
    EXPECT_EQ(Lire(Chemin("b.ELE")), "eleves1");
    EXPECT_EQ(Lire(Chemin("autre")), "x");
}

// A marker that cannot be written leaves everything as it was.
TEST_F(Engagement, MarqueImpossible) {
    Ecrire(Chemin("b.ELE"), "eleves1");
    const auto fichiers = Deux(true);
    PannesFichierSimulees = [](const char* op, const std::string& chemin) {
        return std::string(op) == "creer" && chemin.find("ENREG") != std::string::npos ? 28 : 0;
    };
    EXPECT_FALSE(EngagerEnregistrement(Chemin("b.TVL"), fichiers));
    EXPECT_EQ(Fichiers(), (QStringList{"b.ELE"}));
    EXPECT_EQ(Lire(Chemin("b.ELE")), "eleves1");
}

TEST(Verrou, ExclusifEtLibereParLaFinDuDetenteur) {
    QTemporaryDir d;
    const std::string base = d.path().toStdString() + "/b.TVL";
    EXPECT_EQ(CheminVerrou(base), d.path().toStdString() + "/b.sem");
    TVerrouFichier a, b;
    ASSERT_EQ(a.Prendre(CheminVerrou(base)), ResultatVerrou::Pris);
    EXPECT_EQ(b.Prendre(CheminVerrou(base)), ResultatVerrou::EnUsage);
    a.Liberer();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(CheminVerrou(base))));
    EXPECT_EQ(b.Prendre(CheminVerrou(base)), ResultatVerrou::Pris);
    b.Liberer();
    // a file left behind without a holder does not block
    QFile reste(QString::fromStdString(CheminVerrou(base)));
    ASSERT_TRUE(reste.open(QIODevice::WriteOnly));
    reste.write("x");
    reste.close();
    EXPECT_EQ(a.Prendre(CheminVerrou(base)), ResultatVerrou::Pris);
    EXPECT_EQ(b.Prendre(d.path().toStdString() + "/absent/b.sem"), ResultatVerrou::Echec);
}

} // namespace
