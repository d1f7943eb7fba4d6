#pragma once
// One copy of the shell's station (or of the program) in a process of its own, with its settings
// folder and its data folder, its output read line by line and its orders written to its input.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace essai_coquille {

constexpr int kAttenteMs = 30000;

// One copy of the station, with its settings folder, its output read line by line.
class Copie {
public:
    // profils: the bytes of the data folder's profiles file, none when empty; connexion: what the
    // station types into the login window ("LOGIN:MOT DE PASSE").
    // motDePasse: what the station types into the password window.
    Copie(const QString& reglages, const QStringList& arguments = {}, const char* programme = TVL_STATION_COQUILLE,
          const std::string& profils = {}, const std::string& connexion = {}, const std::string& motDePasse = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!profils.empty()) {
            QFile f(donnees_.path() + "/Tvl2007.Profils");
            f.open(QIODevice::WriteOnly);
            f.write(profils.data(), qint64(profils.size()));
        }
        if (!connexion.empty()) env.insert("TAVELIN_ESSAI_CONNEXION", QString::fromStdString(connexion));
        if (!motDePasse.empty()) env.insert("TAVELIN_ESSAI_MOT_DE_PASSE", QString::fromStdString(motDePasse));
        env.insert("TAVELIN_CONFIG_DIR", reglages);
        env.insert("TAVELIN_DATA_DIR", donnees_.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", donnees_.path());
        p_.setProcessEnvironment(env);
        p_.start(programme, arguments);
    }
    ~Copie() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(kAttenteMs);
        }
    }
    // Waits for a line of standard output that begins with the text; False when the copy ended or
    // stayed silent.
    bool Attendre(const std::string& attendue) {
        for (;;) {
            while (p_.canReadLine()) {
                const std::string ligne = p_.readLine().trimmed().toStdString();
                lues_ += ligne + "\n";
                if (ligne.rfind(attendue, 0) == 0) return true;
            }
            if (p_.state() == QProcess::NotRunning || !p_.waitForReadyRead(kAttenteMs)) {
                lues_ += p_.readAll().toStdString();
                return false;
            }
        }
    }
    void Dire(const std::string& ordre) {
        p_.write((ordre + "\n").c_str());
        p_.waitForBytesWritten(kAttenteMs);
    }
    int Fin() {
        if (p_.state() != QProcess::NotRunning) {
            EXPECT_TRUE(p_.waitForFinished(kAttenteMs));
        }
        return p_.exitStatus() == QProcess::NormalExit ? p_.exitCode() : -1;
    }
    std::string Sortie() { return lues_ + p_.readAllStandardOutput().toStdString(); }
    std::string Erreurs() { return p_.readAllStandardError().toStdString(); }
    QProcess& Processus() { return p_; }
    // The data folder, where the copy keeps its profiles file.
    QString Donnees() const { return donnees_.path(); }

private:
    QTemporaryDir donnees_;
    QProcess p_;
    std::string lues_;
};

} // namespace essai_coquille
