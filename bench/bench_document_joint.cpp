// Adding a 100 MB file as a notebook document: the source copied into the base's document folder
// while its MD5 is taken, in one read, then the record and its link. Beside it, the pair of system
// tools that does the same work in two reads: `cp` of the same file, then `md5sum` of it. Measured
// once each, the file in the page cache for both (it was just written); the target is at most twice
// the tools' time. The two checksums are compared.
#include <benchmark/benchmark.h>

#include "Essai.h"
#include "Mesure.h"
#include <QTemporaryDir>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/ModulesFondation.h"
#include "objectdb/ModulesObjectdb.h"
#include "platform/PlatformModules.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/ModulesRecordstore.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/ModulesTables.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/personnes/TvlProfesseur.h"

using namespace tvl;

namespace {

using tvl::bench::Mesurer;

QTemporaryDir& Dossier() {
    static QTemporaryDir d;
    return d;
}

std::string Source() { return Dossier().filePath("source.bin").toStdString(); }

void Preparer(size_t octets) {
    static bool pret = [] {
        InitialiserModules({ModulesPlateforme(), ModulesFondation(), ModulesObjectdb(), ModulesRecordstore(), ModulesTables()});
        ControlesDonnees.AfficherMessage = [](const std::string&, const std::string&) {};
        return true;
    }();
    (void)pret;
    std::vector<char> morceau(1 << 20);
    std::ofstream f(Source(), std::ios::binary);
    for (size_t fait = 0; fait < octets; fait += morceau.size()) {
        for (size_t i = 0; i < morceau.size(); ++i) morceau[i] = char((fait + i) * 2654435761u >> 11);
        f.write(morceau.data(), std::streamsize(std::min(morceau.size(), octets - fait)));
    }
}

// A base with one teacher and one notebook entry (a record of the entries' table as it keeps them).
uint32_t BaseAvecUneEntree() {
    LibererTables();
    DefinirTables();
    CheminBase = Dossier().filePath("Ecole.TVL").toStdString();
    CreerProfesseur("DUPONT", "Anne");
    std::vector<uint8_t> entree(280, 0);
    entree[0] = 1;
    FluxBaseMemoire flux(entree);
    UniteParTag(".CDC")->Charger(flux, 1);
    return VoisineParTag(".CDC").NumeroParIdent(1);
}

std::string Md5sum(const std::string& chemin) {
    std::string sortie;
    if (FILE* p = popen(("md5sum '" + chemin + "'").c_str(), "r")) {
        char tampon[128];
        while (fgets(tampon, sizeof tampon, p)) sortie += tampon;
        pclose(p);
    }
    sortie = sortie.substr(0, 32);
    for (char& c : sortie) c = char(std::toupper(static_cast<unsigned char>(c)));
    return sortie;
}

void BM_AjouterDocumentFichier(benchmark::State& etat) {
    const size_t octets = tvl::bench::Taille<size_t>(100u << 20, 1 << 20);
    Preparer(octets);
    const uint32_t entree = BaseAvecUneEntree();
    for (auto _ : etat) {
        const std::string copie = Dossier().filePath("copie.bin").toStdString();
        std::string somme;
        const double outils = Mesurer([&] {
            if (std::system(("cp '" + Source() + "' '" + copie + "'").c_str()) != 0) etat.SkipWithError("cp");
            somme = Md5sum(copie);
        });
        DocumentJoint image{};
        image.Nature = kNatureDocumentFichier;
        image.Libelle.Affecter("Cours");
        image.Adresse.Affecter(Source());
        image.Professeur = 1;
        bool ok = false;
        const double ajout = Mesurer([&] { ok = AjouterDocumentJoint(image, 0, entree, true, 0); });
        if (!ok) etat.SkipWithError("document refus\xE9");
        else if (DocumentJointCourant().Empreinte.Texte() != somme) etat.SkipWithError("empreintes diff\xE9rentes");
        etat.counters["Mo"] = double(octets) / (1 << 20);
        etat.counters["ajout_ms"] = ajout;
        etat.counters["cp_md5sum_ms"] = outils;
        etat.counters["ajout_sur_outils"] = ajout / outils;
        std::printf("\n| taille | ajout du document | cp puis md5sum | rapport |\n|---:|---:|---:|---:|\n| %.0f Mo | %.0f ms | %.0f ms | %.2f |\n",
                    double(octets) / (1 << 20), ajout, outils, ajout / outils);
        SupprimerDocumentJoint();
        std::remove(copie.c_str());
    }
    CheminBase.clear();
}

} // namespace

BENCHMARK(BM_AjouterDocumentFichier)->Unit(benchmark::kMillisecond)->Iterations(1);
