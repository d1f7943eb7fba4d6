// Two copies of one base in two folders, each opened by a station of its own, a real process: the
// stored copies of the attached files live beside each copy, so a document deleted in one copy keeps
// its file, and its record, in the other.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "stations/ProcessusStation.h"

namespace {

class StationDocuments : public tvl::test::ProcessusStation {
public:
    StationDocuments() : ProcessusStation(TVL_STATION_DOCUMENTS_JOINTS) {}
};

// Every file under the folder copied into the other, sub-folders made, as a user copies a base's folder.
void CopierDossier(const QString& de, const QString& vers) {
    QDirIterator it(de, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString cible = vers + "/" + QDir(de).relativeFilePath(f);
        QDir().mkpath(QFileInfo(cible).absolutePath());
        QFile::copy(f, cible);
    }
}

TEST(DocumentsJointsStations, UneCopieSupprimeSonDocumentLAutreLeGarde) {
    QTemporaryDir premier, second, sources;
    const std::string source = sources.filePath("cours.pdf").toStdString();
    std::ofstream(source, std::ios::binary) << "le cours du lundi";
    std::string copieA, prof;
    {
        StationDocuments a;
        ASSERT_EQ(a.Demander("ouvrir " + premier.filePath("Ecole.TVL").toStdString() + " A"), "ok");
        prof = a.Demander("professeur DUPONT");
        ASSERT_NE(prof, "ko");
        const std::string entree = a.Demander("entree 501");
        ASSERT_NE(entree, "0");
        copieA = a.Demander("ajouter " + prof + " " + entree + " Cours " + source);
        ASSERT_EQ(copieA.rfind(premier.path().toStdString() + "/Ecole.DocJoint/", 0), 0u) << copieA;
        ASSERT_EQ(a.Demander("fermer"), "ok");
    }
    ASSERT_TRUE(QFile::exists(QString::fromStdString(copieA)));
    CopierDossier(premier.path(), second.path());
    const std::string copieB = second.path().toStdString() + copieA.substr(premier.path().size());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(copieB)));

    StationDocuments a, b;
    ASSERT_EQ(a.Demander("ouvrir " + premier.filePath("Ecole.TVL").toStdString() + " A"), "ok");
    ASSERT_EQ(b.Demander("ouvrir " + second.filePath("Ecole.TVL").toStdString() + " B"), "ok");
    ASSERT_EQ(a.Demander("documents"), "1");
    ASSERT_EQ(b.Demander("documents"), "1");
    ASSERT_EQ(a.Demander("supprimer " + prof + " Cours"), "ok");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(copieA)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(copieB))) << "the other copy's file";
    EXPECT_EQ(a.Demander("documents"), "0");
    EXPECT_EQ(b.Demander("documents"), "1") << "the other copy's record";
}

} // namespace
