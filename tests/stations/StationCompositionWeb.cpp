// A station of a shared base for the several-process tests of the web spaces' composition: reads
// one command per line on its standard input, answers one line. Spaces and tabs are named by number.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/web/CompositionEspacesWeb.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        std::string reponse;
        if (cmd == "passe") {
            tvl::OptionsPublicationDeclarerDefauts();
            reponse = "ok";
        } else if (cmd == "composer") {
            // "composer space tab state [space tab state]...": the change records one click sends
            std::vector<tvl::ChangementCompositionWeb> changements;
            uint32_t espace = 0, onglet = 0, etat = 0;
            while (in >> espace >> onglet >> etat) changements.push_back({espace, onglet, etat != 0});
            reponse = tvl::AppliquerModificationsEtablissement(changements) ? "ok" : "refus";
        } else if (cmd == "publie") {
            uint32_t espace = 0, onglet = 0;
            in >> espace >> onglet;
            reponse = tvl::OngletEspace(espace, onglet) == 0 ? "absent" : tvl::OngletEspacePublie(espace, onglet) ? "1" : "0";
        } else {
            return std::nullopt;
        }
        return reponse;
    });
    return 0;
}
