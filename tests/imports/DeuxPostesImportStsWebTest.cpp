// Two real stations of one copy of the demonstration base: an administrator's imports the staff
// extract of the tests' fixture while the school-life officer's changes a pupil's mobile number. The
// import holds the base's bracket from its file choice to its end: the other station's change waits
// for it, lands afterwards, and that station then sees the imported teacher and the import's
// history entry. An import cancelled at its correspondence screen shows the other station nothing
// new and leaves every table file as it was.
#if defined(TVL_STATION_IMPORT_STSWEB) && defined(TVL_BASE_DEMO) && defined(TVL_SOURCE_DONNEES_PERSONNELS)
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr essai::CompteEssai kAdministrateurSts{"ADM", "GERER"};
constexpr essai::CompteEssai kVieScolaireSts{"VSC", "SUIVI"};
// a pupil of the demonstration base whose name no other pupil bears
constexpr const char* kEleveDemoSts = "ANDRE";
// a teacher of the fixture that the demonstration base does not hold
constexpr const char* kProfesseurFixtureSts = "NOUVEAU";

class PosteImportSts : public tvl::test::ProcessusStation {
public:
    PosteImportSts() : ProcessusStation(TVL_STATION_IMPORT_STSWEB) {}
    void Ouvrir(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    void Rejoindre(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("rejoindre " + base + " " + nom), "ok");
    }
};

struct FinImportSts {
    bool lu = false;
    int abandon = -1, profondeur = -1;
    std::string message;
};

FinImportSts LireFinImportSts(const std::string& ligne) {
    FinImportSts f;
    const auto barre = ligne.find('|');
    std::istringstream in(ligne.substr(0, barre));
    std::string mot;
    in >> mot >> f.abandon >> f.profondeur;
    f.lu = mot == "fin" && !in.fail();
    if (barre != std::string::npos) f.message = ligne.substr(barre + 1);
    return f;
}

// The table files of the base by name (the connection, notice, presence, journal and lock files
// left out: they are no table files).
std::map<std::string, QByteArray> FichiersTablesSts(const std::string& base) {
    std::map<std::string, QByteArray> m;
    const QFileInfo principal(QString::fromStdString(base));
    for (const QFileInfo& fi : principal.dir().entryInfoList({principal.completeBaseName() + ".*"}, QDir::Files)) {
        const QString ext = fi.suffix().toUpper();
        if (ext == "TVL" || ext == "USR" || ext == "CMP" || ext == "CMF" || ext == "PST" || ext == "JRN" || ext == "SEM") continue;
        QFile f(fi.absoluteFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fi.fileName().toStdString();
        m[fi.fileName().toStdString()] = f.readAll();
    }
    return m;
}

std::string EcartsSts(const std::map<std::string, QByteArray>& avant, const std::map<std::string, QByteArray>& apres) {
    std::string ecarts;
    for (const auto& [nom, octets] : avant) {
        const auto i = apres.find(nom);
        if (i == apres.end() || i->second != octets) ecarts += nom + " ";
    }
    for (const auto& [nom, octets] : apres)
        if (!avant.count(nom)) ecarts += "+" + nom + " ";
    return ecarts;
}

class DeuxPostesImportStsWeb : public ::testing::Test {
protected:
    ::essai::ConnexionDonnees profils{std::vector<::essai::GroupeEssai>{{kAdministrateurSts, "Direction", tvl::ngAdministration},
                                                                         {kVieScolaireSts, "Vie scolaire", tvl::ngModification}}};
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    const std::string extrait = std::string(TVL_SOURCE_DONNEES_PERSONNELS) + "/Personnels.xml";
};

TEST_F(DeuxPostesImportStsWeb, UnChangementPendantLImportAttendPuisArriveApres) {
    PosteImportSts a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurSts, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireSts, base, "POSTEB"));
    const int historique = std::stoi(b.Demander("historique"));
    ASSERT_EQ(b.Demander(std::string("professeur? ") + kProfesseurFixtureSts), "ko");

    a.Envoyer("importer " + extrait + " retenir");
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    EXPECT_GE(std::stoi(verrou.substr(7)), 1) << "the import holds the bracket while its screens are open";
    b.Envoyer(std::string("portable ") + kEleveDemoSts + " 0611223344");
    EXPECT_EQ(b.Lire(1500), "(délai)") << "the change did not wait for the import";
    a.Envoyer("continuer");
    const FinImportSts fin = LireFinImportSts(a.Lire());
    ASSERT_TRUE(fin.lu);
    EXPECT_EQ(fin.abandon, 0) << fin.message;
    EXPECT_EQ(fin.profondeur, 0) << "the import's bracket is closed";
    EXPECT_EQ(b.Lire(), "ok") << "the change lands once the import is over";

    EXPECT_EQ(b.Demander(std::string("professeur? ") + kProfesseurFixtureSts), "ok");
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(std::stoi(b.Demander("historique")), historique + 1);
    EXPECT_EQ(b.Demander(std::string("portable? ") + kEleveDemoSts), "0611223344");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportSts c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kVieScolaireSts, base, "POSTEC"));
    EXPECT_EQ(c.Demander(std::string("professeur? ") + kProfesseurFixtureSts), "ok");
    EXPECT_EQ(c.Demander(std::string("portable? ") + kEleveDemoSts), "0611223344");
}

TEST_F(DeuxPostesImportStsWeb, UnImportAbandonneNeMontreRienDeNeufALAutrePoste) {
    const auto tables = FichiersTablesSts(base);
    PosteImportSts a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurSts, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireSts, base, "POSTEB"));
    const std::string professeurs = b.Demander("professeurs"), historique = b.Demander("historique");

    a.Envoyer("importer " + extrait + " annuler");
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    a.Envoyer("continuer");
    const FinImportSts fin = LireFinImportSts(a.Lire());
    ASSERT_TRUE(fin.lu);
    EXPECT_EQ(fin.abandon, 1);
    EXPECT_EQ(fin.profondeur, 0);
    EXPECT_EQ(fin.message.rfind("Import abandonné : la base n'a pas été modifiée.", 0), 0u) << fin.message;

    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander(std::string("professeur? ") + kProfesseurFixtureSts), "ko");
    EXPECT_EQ(b.Demander("professeurs"), professeurs);
    EXPECT_EQ(b.Demander("historique"), historique) << "an abandoned import writes no history entry";
    EXPECT_EQ(EcartsSts(tables, FichiersTablesSts(base)), "");
}

} // namespace
#endif
