// A new base made as the new-base command makes it, by a program run from a folder of its own that
// holds the guidance reference file beside it: the base, saved, then opened by another run, holds
// the file's orientations; the same program without the file makes a base without any.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "EnteteAncienne.h"
#include "tables/EssaiDBase.h"

namespace {

// The station program copied with the language files it reads beside itself.
QString CopierProgramme(const QString& dossier) {
    const QFileInfo station(TVL_STATION_BASE);
    for (const QString& f : {station.fileName(), QString("Config.lng"), QString("Francais.tlr")})
        if (QFile::exists(station.absolutePath() + "/" + f))
            QFile::copy(station.absolutePath() + "/" + f, dossier + "/" + f);
    return dossier + "/" + station.fileName();
}

std::string Lancer(const QString& programme, const QStringList& arguments, int& code) {
    QProcess p;
    p.start(programme, arguments);
    p.waitForFinished(60000);
    code = p.exitStatus() == QProcess::CrashExit ? -1 : p.exitCode();
    return p.readAllStandardOutput().toStdString() + p.readAllStandardError().toStdString();
}

void PoserReference(const QString& programme) {
    const auto octets = essai::dbfOctets({{"NIV", 'C', 12},
                                          {"ORT", 'C', 6},
                                          {"OP1", 'C', 5},
                                          {"OP2", 'C', 5},
                                          {"SPE", 'C', 40},
                                          {"CYC", 'C', 2},
                                          {"NAT", 'C', 20}},
                                         {{"3", "2GT", "ALL", "", "SECONDE GENERALE", "2", "Passage"},
                                          {"3", "2GT", "", "", "SECONDE TECHNOLOGIQUE", "2", "Passage"},
                                          {"3", "CAP", "", "", "", "A", "Apprentissage"}});
    QFile f(programme + "/ORIENTATIONS.DBF");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
}

const char* const kReferenceLue =
    "2GT 2 3EME=Passage /SECONDE GENERALE /SECONDE TECHNOLOGIQUE\nCAP 0 3EME=Apprentissage\n";

TEST(OrientationsNouvelleBase, FichierAcoteDuProgramme) {
    QTemporaryDir programme, bases;
    const QString station = CopierProgramme(programme.path());
    ASSERT_TRUE(QFileInfo(station).isExecutable());
    PoserReference(programme.path());
    QFile f(programme.path() + "/ORIENTATIONS.DBF");

    int code = 0;
    const QString lycee = bases.path() + "/Lycee.TVL";
    std::string sortie = Lancer(station, {"nouvelle", lycee}, code);
    ASSERT_EQ(code, 0) << sortie;
    sortie = Lancer(station, {"orientations", lycee}, code);
    ASSERT_EQ(code, 0) << sortie;
    EXPECT_EQ(sortie,
              "2GT 2 3EME=Passage /SECONDE GENERALE /SECONDE TECHNOLOGIQUE\nCAP 0 3EME=Apprentissage\n");

    ASSERT_TRUE(QFile::remove(f.fileName()));
    const QString college = bases.path() + "/College.TVL";
    sortie = Lancer(station, {"nouvelle", college}, code);
    ASSERT_EQ(code, 0) << sortie;
    sortie = Lancer(station, {"orientations", college}, code);
    ASSERT_EQ(code, 0) << sortie;
    EXPECT_EQ(sortie, "");
}

// A base older than 3.0.1 (a single file without records), opened by that program, gets the
// reference as it is converted, and the converted base keeps it.
TEST(OrientationsNouvelleBase, BaseAnterieureConvertie) {
    QTemporaryDir programme, bases;
    const QString station = CopierProgramme(programme.path());
    PoserReference(programme.path());
    essai_entete::Ancienne a;
    a.Version = {3, 0, 0, 0};
    // a single file, as bases then were, without a record
    a.Comptes.assign(55, 0);
    a.Compteurs.assign(55, 0);
    a.CompteursFichier.assign(55, 0);
    const auto octets = essai_entete::Construire(a);
    const QString ancienne = bases.path() + "/Ancienne.TVL";
    QFile f(ancienne);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
    f.close();
    int code = 0;
    std::string sortie = Lancer(station, {"orientations", ancienne, bases.path() + "/Convertie.TVL"}, code);
    ASSERT_EQ(code, 0) << sortie;
    EXPECT_EQ(sortie, kReferenceLue);
    // kept by the converted base
    sortie = Lancer(station, {"orientations", bases.path() + "/Convertie.TVL"}, code);
    ASSERT_EQ(code, 0) << sortie;
    EXPECT_EQ(sortie, kReferenceLue);
}

} // namespace
