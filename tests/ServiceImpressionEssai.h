#pragma once
// A print service of the test's own: a private cupsd (its configuration, socket, spool and logs in a
// folder of its own) with one queue whose jobs are copied to a file, reached by the program's
// printing through CUPS_SERVER. The program sees it as an installed printer; the test reads back what
// the queue received. Without cupsd on the machine the fixture says so and the test is skipped.
//
//   essai::ServiceImpressionEssai cups;
//   if (!cups.Installe()) GTEST_SKIP() << cups.Raison();
//   ASSERT_TRUE(cups.Pret()) << cups.Raison();
//   ... print to cups.File() ...
//   const std::string pdf = cups.AttendreTravail();   // the path of the job as the queue wrote it
//
// CUPS_SERVER is read once by the printing library: the fixture is made before the process asks for
// its printers, and each test program that uses it runs one test per process (ctest does).
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <dlfcn.h>
#include <string>

#include "GardeCrochet.h"
#include "print/device/VyxPrinter.h"

namespace essai {

class ServiceImpressionEssai {
public:
    // accepte: the queue takes jobs; false: it is stopped, as a queue that refuses them.
    explicit ServiceImpressionEssai(const std::string& file = "Essai", bool accepte = true) : file_(file) {
        const QString cupsd = Cupsd();
        installe_ = !cupsd.isEmpty();
        if (!installe_) {
            raison_ = "cupsd is not installed (Debian package cups-daemon): the print service test is skipped";
            return;
        }
        // a short path: the socket's name must hold in a socket address
        if (!racine_.isValid()) {
            raison_ = "no temporary folder for the print service";
            return;
        }
        const QString r = racine_.path();
        for (const char* d : {"etc", "spool", "spool/tmp", "cache", "log", "state", "sortie", "bin/backend"})
            QDir(r).mkpath(d);
        // The queue's device is a program of the test's own that copies the job into the file (a
        // queue without a driver hands its backend the job as it came); the service's other programs
        // are the installed ones.
        QFile::link(QDir::cleanPath(QFileInfo(cupsd).dir().absoluteFilePath("../lib/cups/daemon")), r + "/bin/daemon");
        Ecrire("bin/backend/essai", "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nif [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"" +
                                         Sortie() + ".partiel\" && mv \"" + Sortie() + ".partiel\" \"" + Sortie() + "\"\n");
        QFile::setPermissions(r + "/bin/backend/essai", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                            QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // the device program runs as the service's own user when the service runs as root
        QFile::setPermissions(r, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                     QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
        QFile::setPermissions(r + "/sortie", QFileDevice::Permissions(0x7777));
        Ecrire("etc/cupsd.conf", "Listen " + Socket() + "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                 "DefaultAuthType None\nMaxJobs 0\nPreserveJobFiles No\n"
                                 "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
        Ecrire("etc/cups-files.conf", "ServerBin " + r + "/bin\nServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r +
                                          "/spool/tmp\nCacheDir " + r + "/cache\nStateDir " + r + "/state\nErrorLog " + r +
                                          "/log/error_log\nAccessLog " + r + "/log/access_log\nPageLog " + r +
                                          "/log/page_log\nPrintcap " + r + "/state/printcap\n");
        Ecrire("etc/printers.conf", "<DefaultPrinter " + QString::fromStdString(file_) + ">\nInfo " +
                                        QString::fromStdString(file_) + "\nDeviceURI essai:/sortie\nState " +
                                        (accepte ? "Idle" : "Stopped") + "\nAccepting Yes\nShared No\n</DefaultPrinter>\n");
        service_.setProgram(cupsd);
        service_.setArguments({"-f", "-c", r + "/etc/cupsd.conf", "-s", r + "/etc/cups-files.conf"});
        service_.setProcessChannelMode(QProcess::MergedChannels);
        service_.start();
        if (!service_.waitForStarted(5000)) {
            raison_ = "cupsd did not start";
            return;
        }
        QElapsedTimer t;
        t.start();
        while (!QFileInfo::exists(Socket()) && t.elapsed() < 10000 && service_.state() == QProcess::Running) QThread::msleep(20);
        if (!QFileInfo::exists(Socket())) {
            raison_ = "cupsd opened no socket: " + Journal().toStdString();
            return;
        }
        ancien_ = qgetenv("CUPS_SERVER");
        avaitAncien_ = qEnvironmentVariableIsSet("CUPS_SERVER");
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        ChercherServeurDeNouveau();
        pret_ = true;
        // the socket is there a moment before the service answers on it
        while (QPrinterInfo::printerInfo(QString::fromStdString(file_)).isNull() && t.elapsed() < 20000) QThread::msleep(50);
        if (QPrinterInfo::printerInfo(QString::fromStdString(file_)).isNull()) raison_ = "cupsd does not show its queue: " + Journal().toStdString();
    }
    ~ServiceImpressionEssai() {
        // the program's printer object names this queue: released before the queue goes, or the
        // next test of the process would print to a printer that no longer exists
        tvl::LibererVyxPrinter();
        if (service_.state() != QProcess::NotRunning) {
            service_.terminate();
            if (!service_.waitForFinished(5000)) {
                service_.kill();
                service_.waitForFinished(2000);
            }
        }
        if (pret_) {
            if (avaitAncien_) qputenv("CUPS_SERVER", ancien_);
            else qunsetenv("CUPS_SERVER");
            ChercherServeurDeNouveau();
        }
    }
    ServiceImpressionEssai(const ServiceImpressionEssai&) = delete;
    ServiceImpressionEssai& operator=(const ServiceImpressionEssai&) = delete;

    // cupsd is on the machine: a service that then does not answer is a failure, not a skip
    bool Installe() const { return installe_; }
    bool Pret() const { return pret_ && raison_.empty(); }
    const std::string& Raison() const { return raison_; }
    const std::string& File() const { return file_; }
    // The file the queue writes its job into.
    QString Sortie() const { return racine_.path() + "/sortie/travail.pdf"; }
    QString Socket() const { return racine_.path() + "/cups.sock"; }
    // Waits until the queue has written a whole PDF job; its path, empty after the delay.
    std::string AttendreTravail(int delaiMs = 15000) const {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < delaiMs) {
            QFile f(Sortie());
            if (f.open(QIODevice::ReadOnly) && f.size() > 0 && f.readAll().trimmed().endsWith("%%EOF"))
                return Sortie().toStdString();
            QThread::msleep(50);
        }
        return {};
    }
    // What the service wrote in its error log.
    QString Journal() const {
        QFile f(racine_.path() + "/log/error_log");
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private:
    // The printing library keeps the server it found first, and its connection: once it is loaded
    // (another test of the program asked for printers) it is told to read CUPS_SERVER again.
    static void ChercherServeurDeNouveau() {
        void* bibliotheque = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
        if (!bibliotheque) return;
        using DefinirServeur = void (*)(const char*);
        if (auto definir = reinterpret_cast<DefinirServeur>(dlsym(bibliotheque, "cupsSetServer"))) definir(nullptr);
        dlclose(bibliotheque);
    }
    static QString Cupsd() {
        const QString p = QStandardPaths::findExecutable("cupsd");
        if (!p.isEmpty()) return p;
        return QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/sbin"});
    }
    void Ecrire(const char* nom, const QString& texte) {
        QFile f(racine_.path() + "/" + nom);
        if (f.open(QIODevice::WriteOnly)) f.write(texte.toLocal8Bit());
    }

    std::string file_;
    QTemporaryDir racine_{QDir::tempPath() + "/tvl-cups-XXXXXX"};
    QProcess service_;
    bool installe_ = false;
    bool pret_ = false;
    std::string raison_;
    QByteArray ancien_;
    bool avaitAncien_ = false;
};

// The program's own printers, those of the print service a test starts, and a printer object made
// anew; what was there before put back after the test.
struct ImprimantesDuSystemeEssai {
    ImprimantesDuSystemeEssai() {
        tvl::ReinitialiserSystemeImprimante();
        tvl::LibererVyxPrinter();
    }
    ~ImprimantesDuSystemeEssai() { tvl::LibererVyxPrinter(); }
    GardeCrochet<tvl::OperationsImprimantesSysteme> systeme_{tvl::SystemeImprimante};
};

} // namespace essai
