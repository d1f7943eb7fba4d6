// A station of a shared base writing meals as the menus screen does: the meal shown (its number and
// ident, read when its dialog opened) written with its dishes in one bracket. One command a line on
// its standard input, one line answered.
#include <optional>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/web/SaisieRepasCantine.h"
#include "tables/web/TvlCantine.h"

namespace {

const char* EcritureEnTexte(tvl::EcritureRepasSaisi e) {
    switch (e) {
    case tvl::EcritureRepasSaisi::Fait: return "fait";
    case tvl::EcritureRepasSaisi::DemiJourneePrise: return "prise";
    case tvl::EcritureRepasSaisi::Disparu: return "disparu";
    case tvl::EcritureRepasSaisi::Refuse: break;
    }
    return "refus";
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        if (cmd == "lire") {
            // "lire date": "number ident title" of the meal of that half-day, as a dialog reads it
            double date = 0;
            in >> date;
            for (const tvl::RepasSaisi& r : tvl::RepasParDate())
                if (r.Date == date) return std::to_string(r.Numero) + " " + std::to_string(r.Ident) + " " + r.Nom;
            return std::string("aucun");
        }
        if (cmd == "saisir") {
            // "saisir number ident date kind dish|title": the meal written (number 0 created), the
            // dish created when absent and linked in the same bracket
            tvl::RepasSaisi r;
            int genre = 0;
            in >> r.Numero >> r.Ident >> r.Date >> genre;
            std::string reste;
            std::getline(in >> std::ws, reste);
            const size_t barre = reste.find('|');
            const std::string plat = reste.substr(0, barre);
            r.Nom = barre == std::string::npos ? std::string() : reste.substr(barre + 1);
            r.Publie = true;
            const tvl::EcritureRepasSaisi e = tvl::EcrireRepasSaisi(r, [&](uint32_t repas) {
                if (!tvl::AlimentsTrouverParNom(plat) && !tvl::CreerAliment(plat, uint8_t(genre))) return;
                tvl::LongSet s;
                tvl::LongSetInitialiser(s);
                tvl::LongSetAjouter(tvl::StockageNumeroRecordCourant(tvl::UniteAliments().Table()), s);
                tvl::CreerRelationsRepasAliments(s, repas);
                tvl::LongSetLiberer(s);
            });
            return std::string(EcritureEnTexte(e));
        }
        if (cmd == "supprimer") {
            // "supprimer number ident"
            uint32_t numero = 0, ident = 0;
            in >> numero >> ident;
            return std::string(tvl::SupprimerRepasSaisi(numero, ident) ? "ok" : "absent");
        }
        if (cmd == "menus") {
            // every meal, "date=title:dishes" in date order, the dishes of all kinds joined by ","
            std::string s;
            for (const tvl::RepasSaisi& r : tvl::RepasParDate()) {
                std::string plats;
                for (uint8_t plat = 0; plat <= 5; ++plat) {
                    std::string t;
                    tvl::TexteAlimentsDuRepas(r.Numero, plat, ",", t);
                    if (!t.empty()) plats += (plats.empty() ? "" : ",") + t;
                }
                std::ostringstream date;
                date << r.Date;
                s += (s.empty() ? "" : ";") + date.str() + "=" + r.Nom + ":" + plats;
            }
            return s;
        }
        if (cmd == "compteurs") {
            // the meals' ident counter and the links held
            return std::to_string(tvl::UniteRepas().Compteur()) + " " +
                   std::to_string(tvl::StockageNombreRecords(tvl::UniteRelationsRepasAliment().Unite.Table()));
        }
        return std::nullopt;
    });
    return 0;
}
