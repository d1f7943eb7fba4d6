#pragma once
// The delivered templates' folder for one test: a folder of its own, or the build's files read as
// they stand; the program's is back when the test ends.
#include <QString>
#include <QTemporaryDir>
#include <string>

#include "GardeCrochet.h"
#include "communication/letters/FichiersCourrier.h"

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

} // namespace essai
