// A station of a shared base for the several-process tests of the dish lists of a meal entry: the
// working table filled, ticked, validated and applied, dishes created, renamed and deleted from it,
// as the list does, without taking the other stations' changes in meanwhile. Reads one command per
// line on its standard input, answers one line.
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/web/SelectionAlimentsInternet.h"
#include "tables/web/TvlCantine.h"

namespace {

// The position of the listed row of that name, 0 when not listed.
uint32_t PositionStationSelectionAliments(const std::string& nom) {
    const auto lignes = tvl::TableAlimentsInternetLignesListees();
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Nom.Texte() == nom) return uint32_t(i + 1);
    return 0;
}

uint32_t RepasStationSelectionAliments(double date) {
    return tvl::RepasTrouverParDate(date) ? tvl::StockageNumeroRecordCourant(tvl::UniteRepas().Table()) : 0;
}

std::string TexteEditionStationSelectionAliments(tvl::EditionAlimentInternet e) {
    static const std::map<tvl::EditionAlimentInternet, std::string> noms = {
        {tvl::EditionAlimentInternet::Faite, "fait"},         {tvl::EditionAlimentInternet::NomPris, "nom pris"},
        {tvl::EditionAlimentInternet::NomVide, "vide"},       {tvl::EditionAlimentInternet::NomTropLong, "trop long"},
        {tvl::EditionAlimentInternet::Inchange, "inchange"},  {tvl::EditionAlimentInternet::Disparu, "disparu"},
        {tvl::EditionAlimentInternet::Refusee, "refus"}};
    return noms.at(e);
}

std::string ResteDeLaLigne(std::istringstream& in) {
    std::string reste;
    std::getline(in >> std::ws, reste);
    return reste;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        double date = 0;
        int genre = 0;
        if (cmd == "repas") {
            // "repas date title"
            in >> date;
            return tvl::CreerRepas(ResteDeLaLigne(in), true, date) ? "ok" : "refus";
        }
        if (cmd == "aliment") {
            // "aliment kind name": a dish of the base, outside any list
            in >> genre;
            return tvl::CreerAliment(ResteDeLaLigne(in), uint8_t(genre)) ? "ok" : "refus";
        }
        if (cmd == "effacer") {
            // "effacer name": the dish deleted outside any list
            if (!tvl::AlimentsTrouverParNom(ResteDeLaLigne(in))) return "absent";
            return tvl::SupprimerAlimentNumero(tvl::StockageNumeroRecordCourant(tvl::UniteAliments().Table())) ? "ok" : "refus";
        }
        if (cmd == "lier") {
            // "lier date name": the dish linked to the meal outside any list
            in >> date;
            const uint32_t repas = RepasStationSelectionAliments(date);
            if (!repas || !tvl::AlimentsTrouverParNom(ResteDeLaLigne(in))) return "absent";
            tvl::LongSet e;
            tvl::LongSetInitialiser(e);
            tvl::LongSetAjouter(tvl::StockageNumeroRecordCourant(tvl::UniteAliments().Table()), e);
            tvl::CreerRelationsRepasAliments(e, repas);
            const bool ok = e.Nombre == 1;
            tvl::LongSetLiberer(e);
            return ok ? "ok" : "refus";
        }
        if (cmd == "ouvrir-liste") {
            // "ouvrir-liste date kind": the list of that kind for the meal of that date
            in >> date >> genre;
            tvl::TableAlimentsInternetPreparer(RepasStationSelectionAliments(date));
            tvl::TableAlimentsInternetLister(uint8_t(genre));
            return tvl::TableAlimentsInternetExiste() ? "ok" : "ko";
        }
        if (cmd == "cocher") {
            const uint32_t p = PositionStationSelectionAliments(ResteDeLaLigne(in));
            if (!p) return "absent";
            tvl::TableAlimentsInternetBasculer(p);
            return "ok";
        }
        if (cmd == "valider") {
            tvl::TableAlimentsInternetValider();
            return tvl::TableAlimentsInternetTexteChoisis();
        }
        if (cmd == "creer") {
            in >> genre;
            return TexteEditionStationSelectionAliments(tvl::TableAlimentsInternetCreer(ResteDeLaLigne(in), uint8_t(genre)));
        }
        if (cmd == "renommer") {
            // "renommer old|new"
            const std::string reste = ResteDeLaLigne(in);
            const size_t barre = reste.find('|');
            if (barre == std::string::npos) return "syntaxe";
            const uint32_t p = PositionStationSelectionAliments(reste.substr(0, barre));
            if (!p) return "absent";
            return TexteEditionStationSelectionAliments(tvl::TableAlimentsInternetRenommer(p, reste.substr(barre + 1)));
        }
        if (cmd == "supprimer") {
            const uint32_t p = PositionStationSelectionAliments(ResteDeLaLigne(in));
            if (!p) return "absent";
            return TexteEditionStationSelectionAliments(tvl::TableAlimentsInternetSupprimer(p));
        }
        if (cmd == "listes") {
            // the listed rows, ticked ones marked "*"
            std::string r;
            for (const auto& l : tvl::TableAlimentsInternetLignesListees()) r += (r.empty() ? "" : ",") + l.Nom.Texte() + (l.Etat ? "*" : "");
            return r;
        }
        if (cmd == "appliquer") {
            in >> date;
            tvl::TableAlimentsInternetAppliquer(date ? RepasStationSelectionAliments(date) : 0);
            return tvl::TableAlimentsInternetExiste() ? "ko" : "ok";
        }
        if (cmd == "menu") {
            // "menu date": the meal's dishes of each kind 0 to 5, "|" between kinds
            in >> date;
            const uint32_t repas = RepasStationSelectionAliments(date);
            if (!repas) return "aucun";
            std::string r;
            for (uint8_t plat = 0; plat < 6; ++plat) {
                std::string texte;
                tvl::TexteAlimentsDuRepas(repas, plat, ",", texte);
                r += (plat ? "|" : "") + texte;
            }
            return r;
        }
        if (cmd == "plats") {
            // "plats kind": the dishes of the base of that kind in record order
            in >> genre;
            std::string r;
            tvl::ParcourirNumeros(tvl::UniteAliments().Table(), [&] {
                if (tvl::AlimentCourant().Plat == genre) r += (r.empty() ? "" : ",") + tvl::AlimentCourant().Nom.Texte();
                return false;
            });
            return r;
        }
        return std::nullopt;
    });
    return 0;
}
