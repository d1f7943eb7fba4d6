// A station of a shared base for the several-process tests of the news categories: reads one
// command per line on its standard input, answers one line. Categories are named by their row in
// record order, from 1.
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/web/TvlCategories.h"

namespace {

uint32_t NumeroDeLaLigneStation(size_t ligne) {
    const std::vector<tvl::LigneCategorieActualites> lignes = tvl::LignesCategories();
    return ligne >= 1 && ligne <= lignes.size() ? lignes[ligne - 1].Numero : 0;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        std::string reponse;
        if (cmd == "defauts") {
            tvl::CreerCategoriesParDefaut();
            reponse = "ok";
        } else if (cmd == "publier") {
            // "publier row 0|1"
            size_t rang = 0;
            int publiee = 0;
            in >> rang >> publiee;
            reponse = tvl::ModifierPublieeCategorieDe(NumeroDeLaLigneStation(rang), publiee != 0) ? "ok" : "refus";
        } else if (cmd == "renommer") {
            // "renommer row name": the rest of the line is the name
            size_t rang = 0;
            in >> rang;
            std::string nom;
            std::getline(in >> std::ws, nom);
            const tvl::RenommageCategorie r = tvl::RenommerCategorieDe(NumeroDeLaLigneStation(rang), nom);
            reponse = r == tvl::RenommageCategorie::Fait ? "ok" : r == tvl::RenommageCategorie::NomPris ? "pris" : "impossible";
        } else if (cmd == "lignes") {
            // "name:0|name:1|...", record order
            for (const tvl::LigneCategorieActualites& l : tvl::LignesCategories())
                reponse += (reponse.empty() ? "" : "|") + l.Nom + ":" + (l.Publiee ? "1" : "0");
        } else {
            return std::nullopt;
        }
        return reponse;
    });
    return 0;
}
