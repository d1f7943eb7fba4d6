// A station of a shared base for the several-process tests of the publication options: reads one
// command per line on its standard input, answers one line. Spaces and tabs are named by number.
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace {

// Every node as its path of (name, index) steps from its root, whatever its ident: two stations
// holding the same tree give the same list.
std::vector<std::string> CheminsOptionsStation() {
    std::vector<std::string> chemins;
    tvl::OptionsPublicationParcourir([&] {
        std::string chemin;
        uint32_t n = tvl::OptionPublicationCourante().Ident;
        std::set<uint32_t> vus;
        while (n != 0 && vus.insert(n).second && tvl::OptionsPublicationTrouverParIdent(n)) {
            const tvl::OptionPublication& r = tvl::OptionPublicationCourante();
            chemin = "/" + r.Nom.Texte() + ":" + std::to_string(r.Indice) + chemin;
            n = r.Pere;
        }
        chemins.push_back(chemin);
        return false;
    });
    return chemins;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            // "ouvrir path name [sans]": with "sans", opened by a user other than the supervisor, so
            // that no pass runs at loading
            std::string chemin, nom, sans;
            in >> chemin >> nom >> sans;
            const auto superviseur = tvl::CoquilleDonnees.EstSuperviseurConnecte;
            if (sans == "sans") tvl::CoquilleDonnees.EstSuperviseurConnecte = [] { return false; };
            reponse = essai::OuvrirStationTables(chemin, nom, "ADM") ? "ok" : "ko";
            tvl::CoquilleDonnees.EstSuperviseurConnecte = superviseur;
        } else if (cmd == "passe") {
            tvl::OptionsPublicationDeclarerDefauts();
            reponse = "ok";
        } else if (cmd == "depublier") {
            uint32_t espace = 0, genre = 0;
            in >> espace >> genre;
            reponse = tvl::PublierOngletEspace(false, espace, genre) ? "ok" : "refus";
        } else if (cmd == "publie") {
            uint32_t espace = 0, genre = 0;
            in >> espace >> genre;
            reponse = tvl::OngletEspace(espace, genre) == 0 ? "absent" : tvl::OngletEspacePublie(espace, genre) ? "1" : "0";
        } else if (cmd == "nombre") {
            reponse = std::to_string(tvl::OptionsPublicationCompter());
        } else if (cmd == "chemins") {
            // the node count, then the count of distinct paths, then a digest of the sorted paths
            const std::vector<std::string> chemins = CheminsOptionsStation();
            const std::set<std::string> distincts(chemins.begin(), chemins.end());
            std::string tout;
            for (const std::string& c : distincts) tout += c + "\n";
            reponse = std::to_string(chemins.size()) + " " + std::to_string(distincts.size()) + " " +
                      std::to_string(std::hash<std::string>{}(tout));
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else {
            reponse = "inconnu";
        }
        std::cout << reponse << std::endl;
    }
    tvl::LibererTables();
    tvl::FinaliserModules();
    return 0;
}
