// Point d'entrée : initialise les modules dans l'ordre des couches, puis les finalise en ordre inverse.
#include <QApplication>
#include <cstdio>

#include "basefile/ModulesBasefile.h"
#include "controls/ModulesControls.h"
#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ModulesRecordstore.h"
#include "tables/ModulesTables.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tvl::InitialiserModules({tvl::ModulesPlateforme(), tvl::ModulesFondation(), tvl::ModulesObjectdb(),
                             tvl::ModulesRecordstore(), tvl::ModulesControls(), tvl::ModulesTables(),
                             tvl::ModulesBasefile()});
    std::fputs("Tavelin : la fenêtre principale n'est pas encore construite ; rien à afficher.\n", stderr);
    tvl::FinaliserModules();
    return 0;
}
