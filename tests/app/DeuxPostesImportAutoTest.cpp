// Two real stations of one copy of the demonstration base: the supervisor's runs the scheduled
// import of the hand-made product folder, its reading held long enough to be met. The secretary's
// station asks for the base meanwhile: it waits for the run to let the base go (its wait is
// recorded as the test's property), and is refused, since nobody joins a base the supervisor is on.
// Once the supervisor has left it ticks "Appel termine" on the French lesson, and a third station
// opening the base afterwards reads the lesson called. The import leaves no bracket open.
#if defined(TVL_STATION_APPEL) && defined(TVL_STATION_IMPORT_AUTO) && defined(TVL_DONNEES_EDT)
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "UtilisateursEssai.h"
#include "stations/ProcessusStation.h"

namespace {

constexpr int kIdentFrancaisImportAuto = 101;
constexpr int kProfesseurFrancaisImportAuto = 2;
constexpr int kLectureTenueMs = 1500;

class PosteAppelImportAuto : public tvl::test::ProcessusStation {
public:
    PosteAppelImportAuto() : ProcessusStation(TVL_STATION_APPEL) {}
    void Ouvrir(const std::string& base, const std::string& nom) {
        ASSERT_EQ(Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");
        ASSERT_EQ(Demander("ouvrir " + base + " " + nom), "ok");
    }
    std::string SurLeCours(int semaine) {
        EXPECT_EQ(Demander("jour " + std::to_string(semaine)), "ok");
        EXPECT_EQ(Demander("appel"), "ok");
        EXPECT_EQ(Demander("professeur " + std::to_string(kProfesseurFrancaisImportAuto)), "ok");
        EXPECT_EQ(Demander("cours " + std::to_string(kIdentFrancaisImportAuto)), "ok");
        return Demander("case");
    }
    std::string Appele(int semaine) { return Demander("appele " + std::to_string(kIdentFrancaisImportAuto) + " " + std::to_string(semaine)); }
};

class PosteImportAuto : public tvl::test::ProcessusStation {
public:
    PosteImportAuto() : ProcessusStation(TVL_STATION_IMPORT_AUTO) {}
};

// The product's files of the hand-made case, written an hour ago.
std::string DossierProduitImportAuto(const QTemporaryDir& dossier) {
    const QString d = dossier.filePath("vyx");
    QDir().mkpath(d);
    const QFileInfoList fichiers = QDir(QString(TVL_DONNEES_EDT) + "/references").entryInfoList({"*.DBF"}, QDir::Files);
    for (const QFileInfo& fi : fichiers) {
        QFile::remove(d + "/" + fi.fileName());
        const QString cible = d + "/" + fi.fileName();
        EXPECT_TRUE(QFile::copy(fi.absoluteFilePath(), cible));
        QFile f(cible);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    return d.toStdString();
}

TEST(DeuxPostesImportAuto, UnPosteQuiArrivePendantUnImportAutomatiqueAttendPuisFaitSonAppel) {
    ::essai::ConnexionDonnees profils;
    QTemporaryDir dossier;
    const std::string base = tvl::test::CopierBaseDemo(dossier);
    const std::string produit = DossierProduitImportAuto(dossier);

    PosteImportAuto a;
    ASSERT_EQ(a.Demander(::essai::OrdreConnexionStation(::essai::kSuperviseur)), "ok");
    ASSERT_EQ(a.Demander("ouvrir " + base + " POSTEA"), "ok");
    ASSERT_EQ(a.Demander("regler " + produit), "ok");
    PosteAppelImportAuto b;
    ASSERT_EQ(b.Demander(::essai::OrdreConnexionStation(::essai::kSecretaire)), "ok");

    // the secretary's station asks for the base while the supervisor's import holds it: it waits for
    // the run to let the base go, then is refused, the supervisor being there
    a.Envoyer("importer " + std::to_string(kLectureTenueMs));
    ASSERT_EQ(a.Lire(), "verrou") << "the run holds the base";
    QElapsedTimer attente;
    attente.start();
    const std::string ouverture = b.Demander("ouvrir " + base + " POSTEB");
    const qint64 attendu = attente.elapsed();
    const std::string fin = a.Lire();
    ::testing::Test::RecordProperty("attente_ouverture_ms", std::to_string(attendu));
    std::istringstream lu(fin);
    std::string mot;
    long tenu = 0;
    int profondeur = -1;
    long passe = 0;
    lu >> mot >> tenu >> profondeur >> passe;
    ASSERT_EQ(mot, "fin");
    ::testing::Test::RecordProperty("base_tenue_ms", std::to_string(tenu));
    // the importing pass without the reading's hold: what the run itself costs
    ::testing::Test::RecordProperty("passe_sans_attente_us", std::to_string(passe - 1000L * kLectureTenueMs));
    EXPECT_EQ(profondeur, 0) << "the import's bracket is closed";
    EXPECT_GE(tenu, kLectureTenueMs);
    EXPECT_GE(attendu, kLectureTenueMs / 2) << "the other station waited for the run";
    EXPECT_EQ(ouverture, "ko") << "nobody joins a base the supervisor holds";

    // once the supervisor leaves, the roll call is ticked and lands
    EXPECT_EQ(a.Demander("fermer"), "ok");
    b.Envoyer("fin");
    PosteAppelImportAuto appel;
    ASSERT_NO_FATAL_FAILURE(appel.Ouvrir(base, "POSTEB"));
    const int semaine = std::stoi(appel.Demander("semaine"));
    ASSERT_GT(semaine, 0);
    ASSERT_EQ(appel.SurLeCours(semaine), "0 1");
    EXPECT_EQ(appel.Demander("cocher"), "ok 1 1");
    EXPECT_EQ(appel.Demander("fermer"), "ok");
    appel.Envoyer("fin");
    PosteAppelImportAuto relecture;
    ASSERT_NO_FATAL_FAILURE(relecture.Ouvrir(base, "POSTEC"));
    EXPECT_EQ(relecture.Appele(semaine), "1") << "the tick landed";
    relecture.Envoyer("fin");
    a.Envoyer("fin");
}

} // namespace
#endif
