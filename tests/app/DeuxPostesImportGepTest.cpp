// Two real stations of one copy of the demonstration base: an administrator's imports the new
// teachers of the older administrative database's folder while the other station creates a class.
// The import holds the base's bracket from start to end: the other station's change waits for it,
// lands afterwards, and that station then sees the teachers and the history entry. An import
// refused in its middle, or a station killed in it, shows the other station nothing new and leaves
// every table file as it was. Both users are made on the users screen, the administrator in the
// administrators' group and the office user in a modification group, and log in through the login
// window of their stations.
#if defined(TVL_STATION_IMPORT_GEP) && defined(TVL_BASE_DEMO) && defined(TVL_DONNEES_GEP)
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>
#include <string>

#include "ComptesALEcran.h"
#include "controls/ParametresSession.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr essai::CompteEssai kAdministrateurGep{"AD", "GERER"};
constexpr essai::CompteEssai kSecretariatGep{"BU", "SAISIR"};

class PosteImportGep : public tvl::test::ProcessusStation {
public:
    PosteImportGep() : ProcessusStation(TVL_STATION_IMPORT_GEP) {}
    void Ouvrir(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    void Rejoindre(const essai::CompteEssai& compte, const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(compte)), "ok");
        ASSERT_EQ(Demander("rejoindre " + base + " " + nom), "ok");
    }
};

// The table files of the base, without those that hold who is connected, the notices, the journal
// and the lock.
std::map<std::string, QByteArray> FichiersTablesGep(const std::string& base) {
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

class DeuxPostesImportGep : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    std::optional<::essai::ConnexionDonnees> profils;
    void SetUp() override {
        const std::string chemin = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(chemin, {{kAdministrateurGep, "Direction"}, {kSecretariatGep, "Secretariat", "Bureau"}}));
        profils.emplace(::essai::ConnexionDonnees::FichierExistant{chemin});
    }
};

TEST_F(DeuxPostesImportGep, UnChangementPendantLImportAttendPuisArriveApresEtVoitLesProfesseurs) {
    PosteImportGep a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
    const int historique = std::stoi(b.Demander("historique"));
    ASSERT_EQ(b.Demander("professeur? DURAND Eve"), "ko");

    a.Envoyer(std::string("importer ") + TVL_DONNEES_GEP + "/ecole/annee retenir");
    const std::string verrou = a.Lire();
    ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
    EXPECT_GE(std::stoi(verrou.substr(7)), 1) << "the import holds the bracket";
    b.Envoyer("classe 5Z");
    EXPECT_EQ(b.Lire(1500), "(délai)") << "the change did not wait for the import";
    a.Envoyer("continuer");
    const std::string fin = a.Lire();
    EXPECT_EQ(fin, "fin 0|") << fin;
    EXPECT_EQ(b.Lire(), "ok") << "the change lands once the import is over";

    EXPECT_EQ(b.Demander("professeur? DURAND Eve"), "ok");
    EXPECT_EQ(b.Demander("professeur? DUPONT Marie"), "ok");
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(std::stoi(b.Demander("historique")), historique + 1);
    EXPECT_EQ(a.Demander("changements"), "ok");
    EXPECT_EQ(a.Demander("classe? 5Z"), "ok");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("professeur? DURAND Eve"), "ok");
    EXPECT_EQ(c.Demander("classe? 5Z"), "ok");
}

TEST_F(DeuxPostesImportGep, UnImportRefuseAuMilieuNeLaisseRienVoirALAutrePoste) {
    const auto tables = FichiersTablesGep(base);
    PosteImportGep a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
    const std::string historique = b.Demander("historique");
    const std::string fin = a.Demander(std::string("importer ") + TVL_DONNEES_GEP + "/abime valider");
    EXPECT_EQ(fin.rfind("fin 0|Import abandonné : la base n'a pas été modifiée. / Fichier F_WIND.DBF :", 0), 0u) << fin;
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("professeur? DUPONT Marie"), "ko");
    EXPECT_EQ(b.Demander("historique"), historique);
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    EXPECT_TRUE(FichiersTablesGep(base) == tables);
}

// New pupils imported on one station: the other, which has not refreshed, creates a class all the
// same (it lands, merged), then sees the pupils and their brother and sister; an import of pupils
// refused in its middle shows it nothing new.
TEST_F(DeuxPostesImportGep, LesNouveauxElevesArriventALAutrePosteEtUnImportRefuseNeMontreRien) {
    PosteImportGep a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
    ASSERT_EQ(b.Demander("eleve? BERNARD Lucas"), "ko");
    const std::string refuse = a.Demander(std::string("importer-eleves ") + TVL_DONNEES_GEP + "/eleves-abime/annee");
    EXPECT_EQ(refuse.rfind("fin 0|Import abandonné : la base n'a pas été modifiée. / Fichier F_ELE.DBF, enregistrement 1 :", 0), 0u) << refuse;
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("eleve? BERNARD Lucas"), "ko");
    EXPECT_EQ(b.Demander("classe? 6A"), a.Demander("classe? 6A")) << "no class of the refused run";

    const std::string fin = a.Demander(std::string("importer-eleves ") + TVL_DONNEES_GEP + "/eleves/annee");
    EXPECT_EQ(fin, "fin 0|") << fin;
    EXPECT_EQ(b.Demander("classe 5Y"), "ok") << "a change of a station that did not refresh is not lost";
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("eleve? BERNARD Lucas"), "ok");
    EXPECT_EQ(b.Demander("eleve? BERNARD Emma"), "ok");
    EXPECT_EQ(b.Demander("eleve? AUTRECLASSE Leo"), "ko") << "his class was not made";
    EXPECT_EQ(a.Demander("changements"), "ok");
    EXPECT_EQ(a.Demander("classe? 5Y"), "ok");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("eleve? PETIT Hugo"), "ok");
    EXPECT_EQ(c.Demander("classe? 5Y"), "ok");
}

// The absences' import of a folder whose calendar works seven days in a row: every weekday of the
// base opens, a change of its header that reaches the office station when it takes the other
// stations' changes in, and a third station that opens the base after.
TEST_F(DeuxPostesImportGep, LesJoursOuvresDuCalendrierArriventALAutrePoste) {
    PosteImportGep a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
    const std::string avant = b.Demander("jours-ouvres?");
    ASSERT_EQ(avant.size(), 7u) << avant;
    ASSERT_NE(avant, "1111111") << "the demonstration base does not open every day";
    const std::string fin = a.Demander(std::string("importer-absences ") + TVL_DONNEES_GEP + "/scolarite-semaine");
    EXPECT_EQ(fin.rfind("fin 0|", 0), 0u) << fin;
    EXPECT_EQ(a.Demander("jours-ouvres?"), "1111111");
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("jours-ouvres?"), "1111111");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("jours-ouvres?"), "1111111");
}

// The pupils' update: the office station makes a pupil of the folder; a refused update shows it
// nothing; the update gives him his GEP number, which reaches the office station, whose class made
// without refreshing lands after it.
TEST_F(DeuxPostesImportGep, LaMiseAJourDesElevesArriveALAutrePosteEtUneMiseAJourRefuseeNeMontreRien) {
    PosteImportGep a, b;
    ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
    ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
    ASSERT_EQ(b.Demander("eleve BERNARD Lucas 2014 3 2"), "ok");
    EXPECT_EQ(a.Demander("changements"), "ok");
    ASSERT_EQ(a.Demander("gep? BERNARD Lucas"), "0");
    const std::string refuse = a.Demander(std::string("mettre-a-jour-eleves ") + TVL_DONNEES_GEP + "/eleves-abime/annee");
    EXPECT_EQ(refuse.rfind("fin 0|Import abandonné : la base n'a pas été modifiée. / Fichier F_ELE.DBF, enregistrement 1 :", 0), 0u) << refuse;
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("gep? BERNARD Lucas"), "0");

    const std::string fin = a.Demander(std::string("mettre-a-jour-eleves ") + TVL_DONNEES_GEP + "/eleves/annee");
    EXPECT_EQ(fin, "fin 0|") << fin;
    EXPECT_EQ(b.Demander("classe 5Y"), "ok") << "a change of a station that did not refresh is not lost";
    EXPECT_EQ(b.Demander("changements"), "ok");
    EXPECT_EQ(b.Demander("gep? BERNARD Lucas"), "1001");
    EXPECT_EQ(a.Demander("changements"), "ok");
    EXPECT_EQ(a.Demander("classe? 5Y"), "ok");
    EXPECT_EQ(a.Demander("fermer"), "ok");
    EXPECT_EQ(b.Demander("fermer"), "ok");
    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("gep? BERNARD Lucas"), "1001");
    EXPECT_EQ(c.Demander("classe? 5Y"), "ok");
}

// Killed at the staff file, its teachers made: the other station goes on and finds the base as it
// was; a station that opens it later too, every table file unchanged.
TEST_F(DeuxPostesImportGep, UnPosteTueAuMilieuLaisseChaqueFichierDeTableCommeAvant) {
    const auto tables = FichiersTablesGep(base);
    std::string historique;
    {
        PosteImportGep a, b;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
        ASSERT_NO_FATAL_FAILURE(b.Rejoindre(kSecretariatGep, base, "POSTEB"));
        historique = b.Demander("historique");
        a.Envoyer(std::string("importer ") + TVL_DONNEES_GEP + "/ecole/annee bloquer");
        const std::string verrou = a.Lire();
        ASSERT_EQ(verrou.substr(0, 7), "verrou ") << verrou;
        a.Tuer();
        EXPECT_EQ(b.Demander("changements"), "ok");
        EXPECT_EQ(b.Demander("professeur? DURAND Eve"), "ko");
        EXPECT_EQ(b.Demander("fermer"), "ok");
    }
    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("professeur? DURAND Eve"), "ko");
    EXPECT_EQ(c.Demander("historique"), historique);
    EXPECT_EQ(c.Demander("fermer"), "ok");
    EXPECT_TRUE(FichiersTablesGep(base) == tables);
}

// Every file of the base's folder, the profiles file and the lock included: what the text import
// killed in its pass could have left written or beside.
std::map<std::string, QByteArray> FichiersDossierGep(const QTemporaryDir& dossier) {
    std::map<std::string, QByteArray> m;
    for (const QFileInfo& fi : QDir(dossier.path()).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(fi.absoluteFilePath());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fi.fileName().toStdString();
        m[fi.fileName().toStdString()] = f.readAll();
    }
    return m;
}

// The pupils' text import killed while its pass applies the lines (the file read, the lines
// before applied under the pass's bracket): the folder is byte for byte as before the run, and a
// station that opens the base after finds none of the file's pupils and can write to it.
TEST_F(DeuxPostesImportGep, UnImportTexteTueEnPleinePasseNeLaisseRienDansLaBase) {
    // the station's assistant keeps the file and the format in the session's settings
    struct EffacerSession {
        ~EffacerSession() {
            tvl::EcrireParametreSession("Fichier Import", "");
            tvl::EcrireParametreSession("Format Import", "");
        }
    } effacer;
    QTemporaryDir source;
    const QString fichier = QDir(source.path()).filePath("eleves.txt");
    {
        QByteArray contenu = "Nom\tPrénom\tNé le\r\n";
        for (int i = 1; i <= 1000; ++i) contenu += "TUEPASSE" + QByteArray::number(i) + "\tPaul\t01/01/2012\r\n";
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    std::map<std::string, QByteArray> avant;
    {
        PosteImportGep a;
        ASSERT_NO_FATAL_FAILURE(a.Ouvrir(kAdministrateurGep, base, "POSTEA"));
        avant = FichiersDossierGep(dossier);
        a.Envoyer("importer-texte " + fichier.toStdString() + " 500");
        const std::string milieu = a.Lire();
        ASSERT_EQ(milieu.substr(0, 18), "ligne 500 verrou 1") << milieu;
        a.Tuer();
    }
    const auto apres = FichiersDossierGep(dossier);
    for (const auto& [nom, octets] : avant) {
        const auto it = apres.find(nom);
        EXPECT_TRUE(it != apres.end() && it->second == octets) << nom << " changed or gone";
    }
    for (const auto& [nom, octets] : apres) EXPECT_TRUE(avant.count(nom)) << nom << " left beside the base";

    PosteImportGep c;
    ASSERT_NO_FATAL_FAILURE(c.Rejoindre(kSecretariatGep, base, "POSTEC"));
    EXPECT_EQ(c.Demander("eleve? TUEPASSE1 Paul"), "ko");
    EXPECT_EQ(c.Demander("eleve? TUEPASSE499 Paul"), "ko");
    EXPECT_EQ(c.Demander("classe 5X"), "ok") << "the base takes a change after the killed run";
    EXPECT_EQ(c.Demander("fermer"), "ok");
    PosteImportGep d;
    ASSERT_NO_FATAL_FAILURE(d.Rejoindre(kSecretariatGep, base, "POSTED"));
    EXPECT_EQ(d.Demander("classe? 5X"), "ok");
    EXPECT_EQ(d.Demander("eleve? TUEPASSE1 Paul"), "ko");
    EXPECT_EQ(d.Demander("fermer"), "ok");
}

} // namespace
#endif
