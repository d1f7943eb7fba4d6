/*
 * Works out where the program reads what it ships and writes its data and settings. For data and
 * settings an environment override wins and the XDG base folder comes last; for data, the
 * executable's own folder comes between them when it is writable. Chosen folders other than the
 * program's own are created on the way out.
 */
#include "platform/windows/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <unistd.h>

#include "platform/windows/CodePages.h"

namespace tvl::win {

namespace {

// A variable set to nothing counts as unset.
QString Environnement(const char* nom) {
    const char* v = std::getenv(nom);
    return (v && *v) ? QFile::decodeName(v) : QString();
}

// $XDG_..._HOME, or its default under the home folder.
QString BaseXdg(const char* variable, const char* sousDossier) {
    QString v = Environnement(variable);
    if (v.isEmpty()) v = QDir::homePath() + QLatin1Char('/') + QLatin1String(sousDossier);
    return v;
}

std::string Creer(const QString& dossier) {
    QDir().mkpath(dossier);
    return FromQString(QDir::cleanPath(dossier));
}

} // namespace

std::string ProgramFolder() {
    if (QCoreApplication::instance()) return FromQString(QCoreApplication::applicationDirPath());
    // Without a QCoreApplication, Qt cannot give the path, so the kernel's link to the running
    // executable is read.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return FromQString(QFileInfo(exe.symLinkTarget()).absolutePath());
}

std::string DataFolder() {
    const QString force = Environnement("TAVELIN_DATA_DIR");
    if (!force.isEmpty()) return Creer(force);
    const std::string programme = ProgramFolder();
    if (::access(QFile::encodeName(ToQString(programme)).constData(), W_OK) == 0) return programme;
    return Creer(BaseXdg("XDG_DATA_HOME", ".local/share") + QStringLiteral("/Tavelin"));
}

std::string SettingsFolder() {
    const QString force = Environnement("TAVELIN_CONFIG_DIR");
    if (!force.isEmpty()) return Creer(force);
    return Creer(BaseXdg("XDG_CONFIG_HOME", ".config") + QStringLiteral("/Tavelin"));
}

} // namespace tvl::win
