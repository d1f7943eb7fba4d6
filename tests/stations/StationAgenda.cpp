// A station of a shared base for the several-process tests of the web agenda: reads one command per
// line on its standard input, answers one line.
#include <optional>
#include <sstream>
#include <string>

#include "StationTablesCommune.h"
#include "tables/web/AgendaEvenements.h"

namespace {

// The event as this station holds it, noted when its dialog "opens": number and ident.
uint32_t NumeroOuvertAgenda = 0, IdentOuvertAgenda = 0;

std::string EtatAgenda(tvl::EcritureEvenementAgenda e) {
    switch (e) {
    case tvl::EcritureEvenementAgenda::Faite: return "ok";
    case tvl::EcritureEvenementAgenda::Refusee: return "refus";
    case tvl::EcritureEvenementAgenda::Disparu: return "disparu";
    case tvl::EcritureEvenementAgenda::Impossible: break;
    }
    return "impossible";
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        if (cmd == "creer") {
            // "creer first last title": a new event, as the dialog's Valider writes it
            tvl::SaisieEvenementAgenda s;
            in >> s.DateDebut >> s.DateFin;
            std::getline(in >> std::ws, s.Titre);
            return EtatAgenda(tvl::EnregistrerEvenementAgenda(0, 0, s).Etat);
        }
        if (cmd == "ouvrir-evenement") {
            // "ouvrir-evenement title": the event read as its dialog reads it
            std::string titre;
            std::getline(in >> std::ws, titre);
            for (const tvl::LigneEvenementAgenda& e : tvl::EvenementsAgendaParDateDebut())
                if (e.Titre == titre) {
                    NumeroOuvertAgenda = e.Numero;
                    IdentOuvertAgenda = e.Ident;
                    return std::string("ok");
                }
            return std::string("aucun");
        }
        if (cmd == "valider") {
            // "valider first last title": the event opened last written with those values
            const std::optional<tvl::LigneEvenementAgenda> avant = tvl::LireEvenementAgenda(NumeroOuvertAgenda);
            tvl::SaisieEvenementAgenda s;
            if (avant) {
                s.Couleur = avant->Couleur;
                s.Publie = avant->Publie;
            }
            in >> s.DateDebut >> s.DateFin;
            std::getline(in >> std::ws, s.Titre);
            return EtatAgenda(tvl::EnregistrerEvenementAgenda(NumeroOuvertAgenda, IdentOuvertAgenda, s).Etat);
        }
        if (cmd == "supprimer") {
            std::string titre;
            std::getline(in >> std::ws, titre);
            for (const tvl::LigneEvenementAgenda& e : tvl::EvenementsAgendaParDateDebut())
                if (e.Titre == titre) return std::string(tvl::SupprimerEvenementAgenda(e.Numero, e.Ident) ? "ok" : "refus");
            return std::string("aucun");
        }
        if (cmd == "agenda") {
            // every event "title first-last" in start-date order, separated by "|"
            std::string r;
            for (const tvl::LigneEvenementAgenda& e : tvl::EvenementsAgendaParDateDebut())
                r += (r.empty() ? "" : "|") + e.Titre + " " + std::to_string(int(e.DateDebut)) + "-" + std::to_string(int(e.DateFin));
            return r.empty() ? std::string("vide") : r;
        }
        return std::nullopt;
    });
    return 0;
}
