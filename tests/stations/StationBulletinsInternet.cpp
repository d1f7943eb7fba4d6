// A station of a shared base for the two-station tests of the report cards published by class: reads
// one command per line on its standard input, answers one line.
#include <iostream>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/web/ClassesPublicationInternet.h"

int main() {
    essai::DemarrerStationTables();
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream in(ligne);
        std::string cmd;
        in >> cmd;
        std::string reponse;
        if (cmd == "ouvrir") {
            std::string chemin, nom;
            in >> chemin >> nom;
            reponse = essai::OuvrirStationTables(chemin, nom, "ADM") ? "ok" : "ko";
        } else if (cmd == "synchro") {
            essai::PrendreChangementsStations();
            reponse = "ok";
        } else if (cmd == "bulletins") {
            // "bulletins name": the three published flags, then the three dates as day numbers
            std::string nom;
            in >> nom;
            reponse = "absente";
            for (const auto& c : tvl::LireClassesPublicationInternet()) {
                if (c.Nom != nom) continue;
                reponse.clear();
                for (int i = 0; i < 3; ++i) reponse += std::to_string(int(c.PublierBulletins[i]));
                for (int i = 0; i < 3; ++i) reponse += " " + std::to_string(int64_t(c.DatesBulletins[i]));
            }
        } else if (cmd == "fermer") {
            tvl::ReseauDeconnecter(nullptr);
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
