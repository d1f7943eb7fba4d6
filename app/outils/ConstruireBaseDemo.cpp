// Builds the demonstration base named on the command line, with the program's layers started as
// the program starts them, and no window.
#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/ApplicationQt.h"
#include "app/BaseDemo.h"
#include "platform/Modules.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetFichiers.h"
#include "platform/windows/CodePages.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : %s <base.TVL>\n", argv[0]);
        return 2;
    }
    tvl::TApplicationQt qapp(argc, argv);
    tvl::InitialiserModulesDesCouches();
    tvl::NomConnexion = "DEMO";
    const auto chemin = tvl::win::ProgramPath(argv[1]);
    const bool ok = chemin && tvl::ConstruireBaseDemo(*chemin);
    // the saves that built it leave previous versions a base handed out has no use for
    std::error_code ec;
    if (ok) std::filesystem::remove_all(tvl::win::NativePath(tvl::DossierVersionsPrecedentes(*chemin)), ec);
    if (!ok) std::fprintf(stderr, "La base de d\xC3\xA9monstration n'a pas pu \xC3\xAAtre construite : %s\n", argv[1]);
    tvl::FinaliserModules();
    return ok ? 0 : 1;
}
