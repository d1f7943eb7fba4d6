#pragma once
// The demonstration base of the benches: a copy of its files in the run's own folder, opened as the
// program opens a base, so that what a bench adds or changes never reaches the build's base.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>

#include "basefile/OuvertureBase.h"

namespace tvl::bench {

// False when the base is missing or does not open.
inline bool OuvrirCopieBaseDemo(const char* base, const QTemporaryDir& dossier) {
    const QFileInfo demo(base);
    if (!demo.exists()) return false;
    for (const QFileInfo& fi : demo.dir().entryInfoList({demo.completeBaseName() + ".*"}, QDir::Files))
        QFile::copy(fi.absoluteFilePath(), dossier.filePath(fi.fileName()));
    return OuvrirBase(dossier.filePath(demo.fileName()).toStdString(), false);
}

} // namespace tvl::bench
