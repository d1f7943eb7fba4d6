// Archiving a base whose files do not have the spelling the program gives them (a base copied from
// another system): its own files are found whatever their case, as the opening finds them; a base
// whose main file cannot be found is not archived, and the user is told.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>
#include <vector>

#include "EssaiBaseDisque.h"
#include "basefile/ArchivesBase.h"
#include "basefile/EnteteBase.h"
#include "objectdb/Traduction.h"
#include "recordstore/NetFile.h"

using namespace tvl;

namespace {

// The archive's names, one a line, read by Python's zipfile.
std::string Noms(const std::string& archive) {
    const std::string cmd = "python3 -c 'import zipfile,sys\nprint(\"\\n\".join(zipfile.ZipFile(sys.argv[1]).namelist()))' '" +
                            archive + "'";
    std::string sortie;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char b[4096];
        for (size_t n; (n = fread(b, 1, sizeof b, p)) > 0;) sortie.append(b, n);
        if (pclose(p) != 0) sortie += "ECHEC";
    }
    return sortie;
}

class ArchivageNoms : public essai::BaseSurDisque {
protected:
    std::vector<std::string> messages;
    void SetUp() override {
        PreparerCoquille();
        ControlesDonnees.AfficherMessage = [this](const std::string& t, const std::string&) { messages.push_back(t); };
        ControlesDonnees.DemanderConfirmation = [this](const std::string& t) {
            messages.push_back(t);
            return true;
        };
        CoquilleDonnees.AfficherMessage = ControlesDonnees.AfficherMessage;
        choix = Chemin("College.TVL");
        ASSERT_TRUE(EnregistrerNouvelleBaseSous(false, true));
        FermerBase();
    }
    void TearDown() override {
        TravailArchivage = {};
        BaseSurDisque::TearDown();
    }
    // The base's files renamed to lower case, as another system may have written them.
    void EnMinuscules() {
        for (const QFileInfo& f : QDir(dossier.path()).entryInfoList(QDir::Files)) {
            if (f.fileName() == f.fileName().toLower()) continue;
            EXPECT_TRUE(QFile::rename(f.filePath(), f.path() + "/" + f.fileName().toLower())) << f.fileName().toStdString();
        }
    }
    bool Archiver(const std::string& base, const std::string& archive) {
        CoquilleDonnees.ChoisirFichier = [base](const std::string&, const std::string&, const std::string&) {
            return std::optional<std::string>(base);
        };
        CoquilleDonnees.ChoisirNomArchive = [archive](const std::string&, const std::string&, const std::string&,
                                                      const std::string&) { return std::optional<ChoixNomArchive>({archive, {}}); };
        return TraiterArchiveBase(1, false);
    }
};

// Chosen under either spelling, the base in lower case is archived whole, as it was before its
// names changed, its main file first; the archive restores a base with its main file.
TEST_F(ArchivageNoms, FichiersDeLaBaseTrouvesQuelleQueSoitLaCasse) {
    auto noms = [](const std::string& archive) {
        QStringList n = QString::fromStdString(Noms(archive)).toLower().split('\n', Qt::SkipEmptyParts);
        return n;
    };
    ASSERT_TRUE(Archiver(Chemin("College.TVL"), Chemin("avant.zip")));
    QStringList attendus = noms(Chemin("avant.zip"));
    ASSERT_GT(attendus.size(), 3) << "the main file, its companions and the per-table files";
    EXPECT_EQ(attendus.front(), "college.tvl");
    attendus.sort();
    EnMinuscules();
    for (const std::string choisie : {"college.tvl", "College.TVL"}) {
        SCOPED_TRACE(choisie);
        messages.clear();
        const std::string archive = Chemin("copie-" + choisie + ".zip");
        ASSERT_TRUE(Archiver(Chemin(choisie), archive));
        EXPECT_TRUE(messages.empty()) << messages.front();
        QStringList n = QString::fromStdString(Noms(archive)).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(n.isEmpty());
        EXPECT_EQ(n.front(), "college.tvl") << "the main file first, under its own name";
        n.sort();
        EXPECT_EQ(n, attendus);
    }
    QDir().mkpath(dossier.path() + "/restauree");
    TravailArchivage.ArchiveALire = Chemin("copie-college.tvl.zip");
    TravailArchivage.BaseRestauree = Chemin("restauree/Retour.TVL");
    ASSERT_TRUE(ExecuterArchivage(0));
    EXPECT_TRUE(FichierExiste(Chemin("restauree/Retour.TVL"))) << "the main file came with the archive";
}

// No main file: nothing written, the user told why; the other files alone never make an archive.
TEST_F(ArchivageNoms, SansFichierPrincipalRienNEstArchive) {
    ASSERT_TRUE(QFile::remove(QString::fromStdString(Chemin("College.TVL"))));
    const std::string archive = Chemin("sans.zip");
    Archiver(Chemin("College.TVL"), archive); // the command answers what its dialogs answered
    EXPECT_FALSE(QFile::exists(QString::fromStdString(archive)));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(TraduireCle("EcnZipBasePrincipalIntrouvable"), 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("College.TVL"), std::string::npos);
    EXPECT_FALSE(CompacterBaseSeule(Chemin("College.TVL"), archive, "archive"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(archive)));
}

} // namespace
