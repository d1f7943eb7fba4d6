#pragma once
// Starts the program as a user does (every module, then the main window and its first idle time),
// runs one check there and ends the program. The check's verdict is the exit code: 0 it holds,
// 1 it does not, 2 the window never came to rest.
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/ApplicationTavelin.h"
#include "controls/RegistreCoquille.h"
#include "platform/Modules.h"
#include "platform/vcl/Forms.h"

namespace essai {

namespace detail_repos {
inline bool (*verification)() = nullptr;
inline int code = 2;

inline void Initialiser() {
    tvl::RegistreCoquille().AjouterCreationDemarrage([] {
        // After the main window's own creations and its first idle time.
        QTimer::singleShot(0, [] {
            QTimer::singleShot(0, [] {
                code = verification() ? 0 : 1;
                tvl::vcl::Application().Terminate();
            });
        });
    });
}
}  // namespace detail_repos

// verifier prints what it finds and returns whether the check holds.
inline int VerifierAuRepos(int argc, char** argv, const char* nom, bool (*verifier)()) {
    detail_repos::verification = verifier;
    const tvl::Module modules[] = {{nom, detail_repos::Initialiser, nullptr}};
    QTemporaryDir donnees, reglages;
    setenv("TAVELIN_DATA_DIR", donnees.path().toUtf8().constData(), 1);
    setenv("TAVELIN_CONFIG_DIR", reglages.path().toUtf8().constData(), 1);
    setenv("TAVELIN_SANS_SURVEILLANCE", "1", 0);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int rc = tvl::LancerTavelin(argc, argv, {tvl::ListeModules(modules)});
    if (detail_repos::code == 2) std::printf("ÉCHEC : le programme n'est pas arrivé au repos (code %d).\n", rc);
    return detail_repos::code;
}

}  // namespace essai
