#pragma once
// Where the tests leave their pictures and PDFs: build/test-artifacts, or the folder TVL_ARTEFACTS names,
// so that a test program run whole beside its one-test processes never writes over their files.

#include <QDir>
#include <QString>

namespace essai {

inline QString DossierArtefacts() {
    const QString choisi = qEnvironmentVariable("TVL_ARTEFACTS");
    const QString d = choisi.isEmpty() ? QString(TVL_BINARY_DIR) + "/test-artifacts" : choisi;
    QDir().mkpath(d);
    return d;
}

}  // namespace essai
