#pragma once
// The delivered templates' folder for one test: a folder of its own, or the build's files read as
// they stand; the program's is back when the test ends.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "GardeCrochet.h"
#include "communication/letters/FichiersCourrier.h"
#include "platform/windows/CodePages.h"

namespace essai {

class OriginauxEssai {
public:
    OriginauxEssai() { tvl::DossierOriginaux = dossier_.path().toStdString() + "/"; }
    explicit OriginauxEssai(const QString& livres) { tvl::DossierOriginaux = livres.toStdString(); }
    OriginauxEssai(const OriginauxEssai&) = delete;
    OriginauxEssai& operator=(const OriginauxEssai&) = delete;

private:
    GardeCrochet<std::string> garde_{tvl::DossierOriginaux};
    QTemporaryDir dossier_;
};

// The bodies of the base's templates, which a copy of the base leaves behind, laid in its letter
// folder from the delivered files of that folder; the name of the first that would not copy, empty
// when all are there.
inline std::string PoserCorpsLettresTypes(const QString& livres) {
    const QString courrier = tvl::win::ToQString(tvl::RepertoireCourrier());
    if (!QDir().mkpath(courrier)) return courrier.toStdString();
    for (const QString& n : QDir(livres).entryList({QStringLiteral("*.COU")}, QDir::Files))
        if (!QFile::exists(courrier + n) && !QFile::copy(livres + n, courrier + n)) return n.toStdString();
    return {};
}

} // namespace essai
