// A station of a shared base for the two-station tests of the report cards published by class: reads
// one command per line on its standard input, answers one line.
#include <optional>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/web/ClassesPublicationInternet.h"

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        std::string reponse;
        if (cmd == "bulletins") {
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
        } else if (cmd == "publier") {
            // "publier name period state": that report-card period of the class published or not
            std::string nom;
            int periode = 0, etat = 0;
            in >> nom >> periode >> etat;
            reponse = "absente";
            for (const auto& c : tvl::LireClassesPublicationInternet())
                if (c.Nom == nom && periode >= 1 && periode <= 3)
                    reponse = tvl::ModifierPublierBulletinsClasseParHandle(c.Classe, uint8_t(1u << periode), etat != 0) ? "ok" : "refus";
        } else if (cmd == "fermer") {
            tvl::ReseauDeconnecter(nullptr);
            reponse = "ok";
        } else {
            return std::nullopt;
        }
        return reponse;
    });
    return 0;
}
