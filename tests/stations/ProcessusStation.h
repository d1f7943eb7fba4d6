#pragma once
// A station of a shared base run as a real process: one command line written to its standard input,
// one answer line read from its standard output.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace tvl::test {

class ProcessusStation {
public:
    explicit ProcessusStation(const char* executable) {
        int versFils[2], versPere[2];
        if (::pipe(versFils) != 0 || ::pipe(versPere) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(versFils[0], 0);
            ::dup2(versPere[1], 1);
            ::close(versFils[1]);
            ::close(versPere[0]);
            ::execl(executable, executable, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(versFils[0]);
        ::close(versPere[1]);
        entree_ = versFils[1];
        sortie_ = versPere[0];
    }
    ProcessusStation(const ProcessusStation&) = delete;
    ProcessusStation& operator=(const ProcessusStation&) = delete;
    ~ProcessusStation() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (entree_ >= 0) ::close(entree_);
        if (sortie_ >= 0) ::close(sortie_);
    }
    void Envoyer(const std::string& commande) {
        const std::string l = commande + "\n";
        ASSERT_EQ(::write(entree_, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }
    // The next answer line; "(délai)" when none came in time.
    std::string Lire(int delaiMs = 60000) {
        for (;;) {
            const auto fin = tampon_.find('\n');
            if (fin != std::string::npos) {
                std::string l = tampon_.substr(0, fin);
                tampon_.erase(0, fin + 1);
                return l;
            }
            pollfd p{sortie_, POLLIN, 0};
            if (::poll(&p, 1, delaiMs) <= 0) return "(délai)";
            char b[4096];
            const ssize_t n = ::read(sortie_, b, sizeof b);
            if (n <= 0) return "(fin)";
            tampon_.append(b, static_cast<size_t>(n));
        }
    }
    std::string Demander(const std::string& commande, int delaiMs = 60000) {
        Envoyer(commande);
        return Lire(delaiMs);
    }
    void Tuer() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int entree_ = -1;
    int sortie_ = -1;
    std::string tampon_;
};

#ifdef TVL_BASE_DEMO
// The demonstration base's files copied into the folder, for stations that share them; the base's path.
inline std::string CopierBaseDemo(const QTemporaryDir& dossier) {
    const QFileInfo demo(TVL_BASE_DEMO);
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
    return dossier.filePath(demo.fileName()).toStdString();
}
#endif

} // namespace tvl::test
