// Starts the program as a user does (every module, then the main window, idle), then lists every
// port slot still at its default. A slot whose providing folder is built and that is not listed in
// EnAttente.txt fails the run, and so does a listed slot that is filled now or no longer exists:
// the list says exactly what still waits. Slots of folders not built yet are listed and allowed.
// What the sources alone show (fills answering as the default, loose hooks, answers written and never
// installed) comes from scripts/ports.py and fails the run as well.
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "PortsInventaire.h"
#include "tests/VerificationAuRepos.h"
#include "app/ApplicationTavelin.h"
#include "controls/RegistreCoquille.h"
#include "platform/vcl/Forms.h"

namespace {

using namespace essai_ports;

struct Attente {
    std::string dossier;
    bool vu = false;
};

std::map<std::string, Attente> LireEnAttente() {
    std::map<std::string, Attente> liste;
    std::ifstream f(TVL_PORTS_EN_ATTENTE);
    std::string ligne;
    while (std::getline(f, ligne)) {
        ligne = ligne.substr(0, ligne.find('#'));
        std::istringstream mots(ligne);
        std::string fente, dossier;
        if (mots >> fente >> dossier) liste[fente] = {dossier};
    }
    return liste;
}

bool Verifier() {
    const auto& construits = DossiersConstruits();
    auto estConstruit = [&](const std::string& d) { return std::find(construits.begin(), construits.end(), d) != construits.end(); };
    auto enAttente = LireEnAttente();
    std::map<std::string, std::vector<std::string>> attendent;  // folder not built -> slots
    std::vector<std::string> manques, listes, perimes;
    for (const auto& f : FentesPorts()) {
        const std::string nom = std::string(f.port) + "." + f.fente;
        auto a = enAttente.find(nom);
        if (a != enAttente.end()) a->second.vu = true;
        if (!f.parDefaut()) {
            if (a != enAttente.end()) perimes.push_back(nom + " (rempli désormais : à retirer de EnAttente.txt)");
            continue;
        }
        const std::string fournisseur = f.fournisseur;
        if (*f.construite) {
            // An answer written in a built folder and installed nowhere: it is built work left empty.
            if (a != enAttente.end()) listes.push_back(nom + "  -> " + a->second.dossier);
            else manques.push_back(nom + "  (réponse écrite dans " + f.construite + ", jamais installée)");
        } else if (!fournisseur.empty() && !estConstruit(fournisseur)) attendent[fournisseur].push_back(nom);
        else if (a != enAttente.end()) listes.push_back(nom + "  -> " + a->second.dossier);
        else manques.push_back(nom + "  (" + (fournisseur.empty() ? std::string("aucun fournisseur nommé") : "fourni par " + fournisseur) +
                               ", déclaré dans " + f.declarant + ")");
    }
    for (const auto& [nom, a] : enAttente)
        if (!a.vu) perimes.push_back(nom + " (n'existe plus : à retirer de EnAttente.txt)");
    const auto& d = DecompteStatique();
    std::printf("%d ports, %d fentes, %d sans valeur par défaut, %d crochets globaux isolés.\n", d.ports, d.fentes, d.sansDefaut,
                d.crochetsIsoles);
    for (const auto& [dossier, fentes] : attendent) {
        std::printf("En attente du dossier %s (non construit) : %zu fentes\n", dossier.c_str(), fentes.size());
        for (const auto& n : fentes) std::printf("  %s\n", n.c_str());
    }
    if (!listes.empty()) {
        std::printf("Listées dans EnAttente.txt : %zu fentes\n", listes.size());
        for (const auto& n : listes) std::printf("  %s\n", n.c_str());
    }
    for (const auto& n : manques) std::printf("ÉCHEC fente à sa valeur par défaut : %s\n", n.c_str());
    for (const auto& n : perimes) std::printf("ÉCHEC liste d'attente : %s\n", n.c_str());
    for (const auto& n : EchecsStatiques()) std::printf("ÉCHEC %s\n", n.c_str());
    std::fflush(stdout);
    return manques.empty() && perimes.empty() && EchecsStatiques().empty();
}

} // namespace

int main(int argc, char** argv) { return essai::VerifierAuRepos(argc, argv, "VerificationPorts", Verifier); }
