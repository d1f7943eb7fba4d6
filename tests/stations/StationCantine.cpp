// A station of a shared base for the several-process tests of the canteen menus: reads one command
// per line on its standard input, answers one line.
#include <optional>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/ChargementTables.h"
#include "tables/ModulesTables.h"
#include "tables/web/TvlCantine.h"

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        std::string reponse;
        if (cmd == "repas") {
            // "repas date title": the rest of the line is the title
            double date = 0;
            in >> date;
            std::string titre;
            std::getline(in >> std::ws, titre);
            reponse = tvl::CreerRepas(titre, true, date) ? "ok" : "refus";
        } else if (cmd == "plat") {
            // "plat date kind name": the dish created when absent, linked to the meal of that date
            double date = 0;
            int genre = 0;
            in >> date >> genre;
            std::string nom;
            std::getline(in >> std::ws, nom);
            if (!tvl::AlimentsTrouverParNom(nom) && !tvl::CreerAliment(nom, uint8_t(genre))) return std::string("refus");
            const uint32_t plat = tvl::StockageNumeroRecordCourant(tvl::UniteAliments().Table());
            if (!tvl::RepasTrouverParDate(date)) return std::string("sans repas");
            tvl::LongSet e;
            tvl::LongSetInitialiser(e);
            tvl::LongSetAjouter(plat, e);
            tvl::CreerRelationsRepasAliments(e, tvl::StockageNumeroRecordCourant(tvl::UniteRepas().Table()));
            reponse = e.Nombre == 1 ? "ok" : "refus";
            tvl::LongSetLiberer(e);
        } else if (cmd == "menu") {
            // "menu date": "title|line 1|...|line 6"
            double date = 0;
            in >> date;
            if (!tvl::RepasTrouverParDate(date)) return std::string("aucun");
            const uint32_t repas = tvl::StockageNumeroRecordCourant(tvl::UniteRepas().Table());
            reponse = tvl::RepasCourant().Nom.Texte();
            for (int ligne = 1; ligne <= 6; ++ligne) {
                std::string texte;
                tvl::TexteAlimentsDuRepas(repas, tvl::PlatDeLigneMenu(ligne), ",", texte);
                reponse += "|" + texte;
            }
        } else if (cmd == "supprimerplat") {
            // "supprimerplat name"
            std::string nom;
            std::getline(in >> std::ws, nom);
            if (!tvl::AlimentsTrouverParNom(nom)) return std::string("aucun");
            tvl::SupprimerAliment();
            reponse = tvl::AlimentsTrouverParNom(nom) ? "refus" : "ok";
        } else if (cmd == "supprimerrepas") {
            // "supprimerrepas date"
            double date = 0;
            in >> date;
            if (!tvl::RepasTrouverParDate(date)) return std::string("aucun");
            tvl::SupprimerRepas();
            reponse = tvl::RepasTrouverParDate(date) ? "refus" : "ok";
        } else if (cmd == "liens") {
            // the number of meal-dish links this station holds
            reponse = std::to_string(tvl::StockageNombreRecords(tvl::UniteRelationsRepasAliment().Unite.Table()));
        } else {
            return std::nullopt;
        }
        return reponse;
    });
    return 0;
}
