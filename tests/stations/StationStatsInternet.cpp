// A station of a shared base for the several-process tests of the web usage figures: reads one
// command per line on its standard input, answers one line. "connexion", "jours" and "lectures"
// write the usage tables as the web server does, through the tables' files and the change journal,
// unchecked; "chiffres" answers the figures this station computes from what it has taken in.
#include <cstdio>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationTablesCommune.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiFamilles.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/TvlStatsConnexionInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"

namespace {

// The guardians record whose guardian 1 holds that login; 0 for none.
uint32_t FamilleDuLogin(const std::string& login) {
    uint32_t n = 0;
    tvl::ParcourirNumeros(tvl::UniteResponsables().Table(), [&] {
        std::string l;
        tvl::LireLoginResponsable(1, l);
        if (l == login) n = tvl::StockageNumeroRecordCourant(tvl::UniteResponsables().Table());
        return n != 0;
    });
    return n;
}

// "3,4,5" as a day set.
uint32_t JoursLus(const std::string& texte) {
    uint32_t s = 0;
    std::istringstream in(texte);
    for (std::string j; std::getline(in, j, ',');)
        if (!j.empty()) s |= uint32_t(1) << std::stoi(j);
    return s;
}

uint32_t ConnexionDe(uint8_t public_, uint32_t personne, int32_t rang) {
    uint32_t n = 0;
    tvl::ParcourirNumeros(tvl::UniteStatsUtilisateurInternet().Table(), [&] {
        const tvl::StatUtilisateurInternet& r = tvl::StatUtilisateurInternetCourant();
        if (r.Public == public_ && r.Personne == personne && r.RangPersonne == rang)
            n = tvl::StockageNumeroRecordCourant(tvl::UniteStatsUtilisateurInternet().Table());
        return n != 0;
    });
    return n;
}

} // namespace

int main() {
    essai::DemarrerStationTables();
    static const std::vector<std::string>& traces = essai::GarderTracesStation(".ST");
    essai::LireCommandesStationTables("ADM", [](const std::string& cmd, std::istringstream& in) -> std::optional<std::string> {
        if (cmd == "debut") {
            // "debut yyyy mm dd": the school year's first date
            int a = 0, m = 0, j = 0;
            in >> a >> m >> j;
            tvl::CalendrierBase c = tvl::LireCalendrier();
            c.PremierJour = tvl::EncoderDate(a, m, j);
            c.DernierJour = c.PremierJour + 364;
            tvl::EcrireCalendrier(c);
            return std::string("ok");
        }
        if (cmd == "famille") {
            // "famille login password": a guardians record, its guardian 1 with that web access
            std::string login, mdp;
            in >> login >> mdp;
            return std::string(essai::FamilleAvecAccesInternet(login, mdp) ? "ok" : "refus");
        }
        if (cmd == "connexion" || cmd == "jours") {
            // "connexion audience login rank month days": a new account's record ("-" for no guardian);
            // "jours ...": the days added to the account's record, as the server records a new day
            int public_ = 0, rang = 0, mois = 0;
            std::string login, jours;
            in >> public_ >> login >> rang >> mois >> jours;
            const uint32_t personne = login == "-" ? 0 : FamilleDuLogin(login);
            tvl::TUniteTable& u = tvl::UniteStatsUtilisateurInternet();
            if (cmd == "jours") {
                const uint32_t n = ConnexionDe(uint8_t(public_), personne, rang);
                if (!n || !tvl::StockageAllerAuRecord(u.Table(), n)) return std::string("aucune");
                tvl::StatUtilisateurInternet r = tvl::StatUtilisateurInternetCourant();
                r.Jours[mois - 1] |= JoursLus(jours);
                return std::string(u.Modifier(&r, u.Commande(2, 0)) ? "ok" : "refus");
            }
            tvl::StatUtilisateurInternet r;
            tvl::StatsUtilisateurInternetInitialiserEnregistrement(r);
            r.Public = uint8_t(public_);
            r.Personne = personne;
            r.RangPersonne = rang;
            r.Jours[mois - 1] = JoursLus(jours);
            return std::string(u.Creer(&r, u.Commande(1, 0)) ? "ok" : "refus");
        }
        if (cmd == "lectures") {
            // "lectures page audience yyyy mm dd hits"
            int page = 0, public_ = 0, a = 0, m = 0, j = 0, visites = 0;
            in >> page >> public_ >> a >> m >> j >> visites;
            tvl::StatPageInternet r;
            tvl::StatsPageInternetInitialiserEnregistrement(r);
            r.Page = uint8_t(page);
            r.Public = uint8_t(public_);
            r.Date = tvl::EncoderDate(a, m, j);
            r.Visites = visites;
            tvl::TUniteTable& u = tvl::UniteStatsPageInternet();
            return std::string(u.Creer(&r, u.Commande(1, 0)) ? "ok" : "refus");
        }
        if (cmd == "chiffres") {
            // "chiffres audience month": "accounts connected total/average days-of-the-month page-shares-of-the-month"
            int public_ = 0, mois = 0;
            in >> public_ >> mois;
            const auto p = uint8_t(public_);
            const tvl::FrequentationDuMois f = tvl::FrequentationMensuelle(p)[mois - 1];
            std::string s = std::to_string(tvl::NombreComptesParents()) + " " + std::to_string(tvl::NombreConnectes(p)) + " " +
                            std::to_string(f.Total) + "/" + std::to_string(f.Moyenne) + " j";
            const auto jours = tvl::ConnectesParJour(p, mois);
            for (int d = 0; d < 31; ++d)
                if (jours[d]) s += " " + std::to_string(d + 1) + ":" + std::to_string(jours[d]);
            s += " p";
            const auto taux = tvl::TauxPagesMois(p, mois);
            for (int g = 0; g < 36; ++g)
                if (taux[g]) s += " " + std::to_string(g) + ":" + std::to_string(taux[g]);
            return s;
        }
        if (cmd == "traces") return essai::TracesStation(traces);
        return std::nullopt;
    });
    return 0;
}
