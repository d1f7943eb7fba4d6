// Two real stations of one copy of the demonstration base: an administrator's imports the pupils
// extract of the tests' fixture while the school-life officer's changes a pupil's mobile number.
// The import holds the base's bracket from start to end: the other station's change waits for it,
// lands afterwards, and that station then sees the imported pupils and the import's history entry.
// An import cancelled at the class and group matching, or a station killed in the middle of the
// transfer, leaves every table file as it was, the history's among them. The time the import holds
// the base, its screens' time taken off, is recorded as the test's property.
#if defined(TVL_STATION_IMPORT_ELEVES) && defined(TVL_BASE_DEMO) && defined(TVL_SOURCE_DONNEES_ELEVES)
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

// the command is an administrator's; the supervisor would keep the other station out
constexpr essai::CompteEssai kAdministrateurDeuxPostes{"ADM", "GERER"};
constexpr essai::CompteEssai kVieScolaireDeuxPostes{"VSC", "SUIVI"};
// a pupil of the demonstration base whose name no other pupil bears, and whom the extract lacks
constexpr const char* kEleveDemoDeuxPostes = "ANDRE";
// the fixture's first pupil, by the national number the import finds or creates him by
constexpr const char* kNationalFixtureDeuxPostes = "099000001AA";

class PosteImportEleves : public tvl::test::ProcessusStation {
public:
    PosteImportEleves() : ProcessusStation(TVL_STATION_IMPORT_ELEVES) {}
    // opens the base as the program does, first of the stations
    void Ouvrir(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    // joins the base another station holds open
    void Rejoindre(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("rejoindre " + base + " " + nom), "ok");
    }
};

// What the importing station answers once its import has returned.
struct FinImportDeuxPostes {
    bool lu = false;
    int abandon = -1;
    long tenuUs = 0, ecransUs = 0;
    int profondeur = -1;
    std::string message;
};

FinImportDeuxPostes LireFinImport(const std::string& ligne) {
    FinImportDeuxPostes f;
    const auto barre = ligne.find('|');
    std::istringstream in(ligne.substr(0, barre));
    std::string mot;
    in >> mot >> f.abandon >> f.tenuUs >> f.ecransUs >> f.profondeur;
    f.lu = mot == "fin" && !in.fail();
    if (barre != std::string::npos) f.message = ligne.substr(barre + 1);
    return f;
}

// The files of the base by name. The four fixed files hold who is connected and the notices in
// transit, the presence file who holds a place in it, the journal is the bracket's own and the
// lock file keeps a second full opening out: they are no table files.
std::map<std::string, QByteArray> FichiersTablesDeuxPostes(const std::string& base) {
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

std::string EcartsDeuxPostes(const std::map<std::string, QByteArray>& avant, const std::map<std::string, QByteArray>& apres) {
    std::string ecarts;
    for (const auto& [nom, octets] : avant) {
        const auto i = apres.find(nom);
        if (i == apres.end() || i->second != octets) ecarts += nom + " ";
    }
    for (const auto& [nom, octets] : apres)
        if (!avant.count(nom)) ecarts += "+" + nom + " ";
    return ecarts;
}

class DeuxPostesImportEleves : public ::testing::Test {
protected:
    ::essai::ConnexionDonnees profils{std::vector<::essai::GroupeEssai>{{kAdministrateurDeuxPostes, "Direction", tvl::ngAdministration},
                                                                         {kVieScolaireDeuxPostes, "Vie scolaire", tvl::ngModification}}};
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    const std::string fixture = TVL_SOURCE_DONNEES_ELEVES;
};

TEST_F(DeuxPostesImportEleves, UnChangementPendantLImportAttendPuisArriveApresEtVoitLesElevesImportes) {
    PosteImportEleves a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurDeuxPostes, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireDeuxPostes, base, "POSTEB"));
    const int avant = std::stoi(b.Demander("eleves"));
    const int historique = std::stoi(b.Demander("historique"));
    ASSERT_EQ(b.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "ko");

    a.Envoyer("importer " + fixture + " retenir");
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    EXPECT_GE(std::stoi(verrou.substr(7)), 1) << "the import holds the bracket while its screens are open";
    // the other station's change waits for the import to let the base go
    b.Envoyer(std::string("portable ") + kEleveDemoDeuxPostes + " 0611223344");
    EXPECT_EQ(b.Lire(1500), "(délai)") << "the change did not wait for the import";
    a.Envoyer("continuer");
    const FinImportDeuxPostes fin = LireFinImport(a.Lire());
    ASSERT_TRUE(fin.lu);
    EXPECT_EQ(fin.abandon, 0) << fin.message;
    EXPECT_EQ(fin.profondeur, 0) << "the import's bracket is closed";
    ::testing::Test::RecordProperty("crochet_tenu_hors_ecrans_us", std::to_string(fin.tenuUs));
    ::testing::Test::RecordProperty("ecrans_us", std::to_string(fin.ecransUs));
    std::printf("crochet tenu hors écrans : %ld µs (écrans et retenue du test : %ld µs)\n", fin.tenuUs, fin.ecransUs);
    EXPECT_EQ(b.Lire(), "ok") << "the change lands once the import is over";

    // the change took the import's notices in: the imported pupils are there, the change too
    EXPECT_EQ(b.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "MARTIN Léa");
    EXPECT_GT(std::stoi(b.Demander("eleves")), avant);
    // the history entry is the command's own change, after the import's bracket: taken in next
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(std::stoi(b.Demander("historique")), historique + 1);
    EXPECT_EQ(b.Demander(std::string("portable? ") + kEleveDemoDeuxPostes), "0611223344");
    // and both reached the files: a station that opens the base now reads them
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportEleves c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kVieScolaireDeuxPostes, base, "POSTEC"));
    EXPECT_EQ(c.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "MARTIN Léa");
    EXPECT_EQ(c.Demander(std::string("portable? ") + kEleveDemoDeuxPostes), "0611223344");
}

TEST_F(DeuxPostesImportEleves, UnImportAnnuleALaCorrespondanceNeLaisseRienVoirALAutrePoste) {
    const auto tables = FichiersTablesDeuxPostes(base);
    PosteImportEleves a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurDeuxPostes, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireDeuxPostes, base, "POSTEB"));
    const std::string avant = b.Demander("eleves"), historique = b.Demander("historique");

    a.Envoyer("importer " + fixture + " annuler");
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    a.Envoyer("continuer");
    const FinImportDeuxPostes fin = LireFinImport(a.Lire());
    ASSERT_TRUE(fin.lu);
    EXPECT_EQ(fin.profondeur, 0);
    EXPECT_EQ(fin.message, "Import abandonné : la base n'a pas été modifiée.");

    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "ko");
    EXPECT_EQ(b.Demander("eleves"), avant);
    EXPECT_EQ(b.Demander("historique"), historique) << "an abandoned import writes no history entry";
    EXPECT_EQ(EcartsDeuxPostes(tables, FichiersTablesDeuxPostes(base)), "");
}

// Killed when the transfer reaches a table: at the pupils (the professions written before them),
// and at the guardian links (pupils, previous years, options and memberships written before). Each
// on a copy of its own: the killed station stays listed among the base's users, and an
// administrator joins no base that lists another.
TEST_F(DeuxPostesImportEleves, UnPosteTueAuMilieuDuTransfertLaisseChaqueFichierDeTableCommeAvant) {
    for (const char* table : {"EleveEleve", "RespResponsableEleve"}) {
        SCOPED_TRACE(table);
        QTemporaryDir copie;
        const std::string chemin = tvl::test::CopierBaseDemo(copie);
        const auto tables = FichiersTablesDeuxPostes(chemin);
        std::string avant, historique;
        {
            PosteImportEleves a, b;
            ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurDeuxPostes, chemin, "POSTEA"));
            ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kVieScolaireDeuxPostes, chemin, "POSTEB"));
            avant = b.Demander("eleves");
            historique = b.Demander("historique");
            a.Envoyer("importer " + fixture + " bloquer " + table);
            const std::string verrou = a.Lire();
            ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
            EXPECT_GE(std::stoi(verrou.substr(7)), 1);
            a.Tuer();
            // the other station goes on: its next bracket finds the base as it was
            EXPECT_EQ(b.Demander("changements"), "ok");
            EXPECT_EQ(b.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "ko");
            EXPECT_EQ(b.Demander("eleves"), avant);
            EXPECT_EQ(b.Demander("fermer"), "ok");
        }
        PosteImportEleves c;
        ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kVieScolaireDeuxPostes, chemin, "POSTEC"));
        EXPECT_EQ(c.Demander(std::string("national ") + kNationalFixtureDeuxPostes), "ko");
        EXPECT_EQ(c.Demander("eleves"), avant);
        EXPECT_EQ(c.Demander("historique"), historique);
        EXPECT_EQ(c.Demander("fermer"), "ok");
        EXPECT_EQ(EcartsDeuxPostes(tables, FichiersTablesDeuxPostes(chemin)), "");
    }
}

} // namespace
#endif
