// Point d'entrée : initialise les modules dans l'ordre des couches, puis les finalise en ordre inverse.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ChainesRessources.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "objectdb/Traduction.h"
#include "platform/PlatformModules.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/ModulesTables.h"

namespace {

// Without its language module the program has no text to show: it says so and stops.
bool VerifierModuleDeRessources() {
    if (tvl::ModuleDeRessourcesCharge()) return true;
    const QString message = tvl::win::ToQString(tvl::ChargerChaineRessource(tvl::RS_ModuleDeRessourcesAbsent));
    std::fprintf(stderr, "Tavelin : %s\n", message.toUtf8().constData());
    const char* plateforme = std::getenv("QT_QPA_PLATFORM");
    if (!plateforme || std::strcmp(plateforme, "offscreen") != 0)
        QMessageBox::critical(nullptr, QStringLiteral("Tavelin"), message);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb(),
                             tvl::ModulesRecordstore(), tvl::ModulesControls(), tvl::ModulesTables(),
                             tvl::ModulesBasefile()});
    if (!VerifierModuleDeRessources()) {
        tvl::FinaliserModules();
        return 1;
    }
    std::fputs("Tavelin : la fenêtre principale n'est pas encore construite ; rien à afficher.\n", stderr);
    tvl::FinaliserModules();
    return 0;
}
