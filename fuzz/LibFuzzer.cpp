// Entry of the coverage-guided runs: one executable per reader, built with clang and libFuzzer
// (make fuzz); TVL_LECTEUR names the reader it feeds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Lecteurs.h"

namespace {
const tvl::fuzz::Lecteur* gLecteur = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    tvl::fuzz::Preparer(*argc, *argv);
    gLecteur = tvl::fuzz::LecteurNomme(TVL_LECTEUR);
    if (!gLecteur) {
        std::fprintf(stderr, "lecteur inconnu : %s\n", TVL_LECTEUR);
        std::abort();
    }
    // the corpus starts from the seeds our writers make
    if (const char* dossier = std::getenv("TAVELIN_FUZZ_GRAINES")) {
        std::filesystem::create_directories(dossier);
        int n = 0;
        for (const tvl::fuzz::Octets& g : gLecteur->Graines()) {
            std::ofstream f(std::string(dossier) + "/graine" + std::to_string(n++), std::ios::binary);
            f.write(reinterpret_cast<const char*>(g.data()), std::streamsize(g.size()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // a refused input that changed what it must leave alone is a finding: it aborts
    gLecteur->Lire(donnees, taille);
    return 0;
}
