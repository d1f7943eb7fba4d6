// The program started as a process, as a user starts it, on a copy of the demonstration base: the
// login typed in its window by a secretary without the staff and teacher-file rights, then by the
// supervisor; each walks every registered command (tests/stations/StationParcours.cpp). Every
// command must be greyed or hidden, open a window, change the base, or change what the main window
// shows: one that does nothing fails the test, unless CommandesSansEffet.txt names it (commands
// known to do nothing, listed until they are mended). The pictures of the data tab's pages each user
// sees go to build/test-artifacts/parcours-<user>-<page>.png, the verdicts to parcours-<user>.txt.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "app/CopieStation.h"
#include "app/ProfilsEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "controls/RegistreCoquille.h"
#include "foundation/Codage.h"
#include "tables/BaseUtilisateurs.h"

namespace {

// A variable of the environment set for the scope, the former value put back after.
class Variable {
public:
    Variable(const char* nom, const QByteArray& valeur) : nom_(nom) {
        if (qEnvironmentVariableIsSet(nom)) ancienne_ = qgetenv(nom);
        qputenv(nom, valeur);
    }
    ~Variable() {
        if (ancienne_) qputenv(nom_, *ancienne_);
        else qunsetenv(nom_);
    }

private:
    const char* nom_;
    std::optional<QByteArray> ancienne_;
};

// The commands known to do nothing yet: one id a line, what follows a "#" is a comment.
std::set<std::string> Connues() {
    std::set<std::string> ids;
    QFile f(TVL_PARCOURS_CONNUS);
    if (!f.open(QIODevice::ReadOnly)) return ids;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        const QByteArray ligne = brute.left(brute.indexOf('#') < 0 ? brute.size() : brute.indexOf('#')).trimmed();
        if (!ligne.isEmpty()) ids.insert(ligne.toStdString());
    }
    return ids;
}

struct Parcours {
    std::vector<std::string> lignes;                 // every line of the program, as it came
    std::map<std::string, std::string> verdicts;     // command id: verdict
    std::vector<std::string> commandes;              // the "commande" lines
    std::vector<std::string> images;
    std::string derniere;                            // the last command begun
    bool quitter = false, fini = false, silence = false;
    int statut = -1;
};

std::vector<std::string> Champs(const std::string& ligne) {
    std::vector<std::string> c;
    size_t debut = 0;
    for (size_t fin; (fin = ligne.find('\t', debut)) != std::string::npos; debut = fin + 1) c.push_back(ligne.substr(debut, fin - debut));
    c.push_back(ligne.substr(debut));
    return c;
}

// Starts the program logged in as the user on a copy of the demonstration base and reads its walk,
// a line at a time, until it ends (twenty minutes at most; ninety seconds of silence end it too).
Parcours Parcourir(const std::string& profils, const std::string& connexion) {
    Parcours p;
    QTemporaryDir dossier, reglages;
    const QFileInfo demo(TVL_BASE_DEMO);
    // a folder with an accented name, as a French user names it
    const QString ici = dossier.filePath(QString::fromUtf8("Coll\xC3\xA8ge"));
    QDir().mkpath(ici);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), ici + "/" + fi.fileName());
    // the boxes show and wait as for a user: the walk answers them itself
    Variable surveillance("TAVELIN_SANS_SURVEILLANCE", "0");
    Variable artefacts("TAVELIN_ESSAI_ARTEFACTS", essai::DossierArtefacts().toUtf8());
    essai_coquille::Copie copie(reglages.path(), {ici + "/" + demo.fileName()}, TVL_STATION_PARCOURS, profils, connexion);
    QProcess& processus = copie.Processus();
    const QDeadlineTimer limite(20 * 60 * 1000);
    for (;;) {
        while (processus.canReadLine()) {
            const std::string ligne = processus.readLine().trimmed().toStdString();
            p.lignes.push_back(ligne);
            const std::vector<std::string> c = Champs(ligne);
            if (c[0] == "commande" && c.size() >= 4) {
                p.verdicts[c[1]] = c[3];
                p.commandes.push_back(ligne);
            } else if (c[0] == "debut" && c.size() >= 2) {
                p.derniere = c[1];
            } else if (ligne == "quitter") {
                p.quitter = true;
            } else if (ligne.rfind("image ", 0) == 0) {
                p.images.push_back(ligne.substr(6));
            }
        }
        if (processus.state() == QProcess::NotRunning) break;
        if (limite.hasExpired()) break;
        if (!processus.waitForReadyRead(90000) && processus.state() != QProcess::NotRunning) {
            p.silence = true;
            break;
        }
    }
    if (processus.state() == QProcess::NotRunning) {
        p.fini = true;
        p.statut = processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
    }
    const std::string erreurs = copie.Erreurs();
    if (!erreurs.empty()) p.lignes.push_back("(erreurs) " + erreurs.substr(0, 4000));
    return p;
}

TEST(Parcours, ChaqueCommandeFaitQuelqueChosePourChaqueUtilisateur) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    const std::string profils = essai_coquille::ProfilsSuperviseurEtSecretaire();
    const std::set<std::string> connues = Connues();
    std::set<std::string> sansEffetVues;
    for (const char* connexion : {"MM:ECOLE", "SPR:CHEF"}) {
        SCOPED_TRACE(connexion);
        const std::string utilisateur = QString::fromLatin1(connexion).section(':', 0, 0).toLower().toStdString();
        const Parcours p = Parcourir(profils, connexion);
        // the verdicts, one command a line, in the log and beside the pictures
        QFile journal(essai::DossierArtefacts() + QString::fromStdString("/parcours-" + utilisateur + ".txt"));
        journal.open(QIODevice::WriteOnly | QIODevice::Truncate);
        std::printf("--- %s : %zu commandes\n", connexion, p.commandes.size());
        for (const std::string& l : p.commandes) {
            std::printf("%s\n", l.c_str());
            journal.write((l + "\n").c_str());
        }
        std::string tout;
        for (const std::string& l : p.lignes) tout += l + "\n";
        ASSERT_TRUE(p.fini) << (p.silence ? "silent for 90 s" : "still running after 20 min") << " during " << p.derniere << "\n" << tout;
        ASSERT_TRUE(p.quitter) << "the walk ended before its end (status " << p.statut << ") during " << p.derniere << "\n" << tout;
        for (const std::string& l : p.lignes) EXPECT_EQ(l.rfind("ECHEC", 0), std::string::npos) << l;
        // Quit ends the program with success
        EXPECT_EQ(p.statut, 0) << tout;
        EXPECT_EQ(p.verdicts.count("CmdQuitter"), 0u) << "Quit left the program running";
        // every command of the program's registry (this test program starts the same modules)
        ASSERT_GT(tvl::RegistreCoquille().Commandes().size(), 40u);
        for (const tvl::TCommandeCoquille& c : tvl::RegistreCoquille().Commandes()) {
            if (c.Id == "CmdQuitter") continue;
            EXPECT_EQ(p.verdicts.count(c.Id), 1u) << c.Id << " not walked";
        }
        EXPECT_GE(p.images.size(), 5u) << tout;
        for (const std::string& image : p.images) EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(image))) << image;
        // the walk's own command that does nothing: seen as such, or the walk sees nothing
        EXPECT_EQ(p.verdicts.count("CmdEssaiParcoursSansEffet") ? p.verdicts.at("CmdEssaiParcoursSansEffet") : "", "RIEN");
        std::string offenders;
        for (const auto& [id, verdict] : p.verdicts) {
            if (verdict != "RIEN" || id == "CmdEssaiParcoursSansEffet") continue;
            sansEffetVues.insert(id);
            if (!connues.count(id)) offenders += "  " + id + "\n";
        }
        EXPECT_TRUE(offenders.empty()) << "commands that do nothing for " << utilisateur << ":\n" << offenders;
    }
    // a command mended is taken off the list
    for (const std::string& id : connues)
        if (!sansEffetVues.count(id)) std::printf("note: %s no longer does nothing: take it off CommandesSansEffet.txt\n", id.c_str());
}

} // namespace
