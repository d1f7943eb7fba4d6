#pragma once
// Test helper of the staff tables: a details table kept in memory in place of the real one, so that
// the tests fix its record numbers and Idents and can make a creation fail.
#include <map>
#include <string>

#include "foundation/Codage.h"
#include "tables/CrochetsTables.h"
#include "tables/personnes/TvlAgent.h"

namespace essai {

// Details records by record number (Ident = number + 500), and users by code (Ident = number + 900).
struct FaussesInfos {
    struct Fiche {
        std::map<tvl::ChampInfosAgent, std::string> Textes;
        std::map<tvl::DrapeauInfosAgent, bool> Drapeaux;
        uint8_t Expediteurs = 0;
    };
    static inline std::map<uint32_t, Fiche> Fiches;
    static inline uint32_t Dernier = 0;
    static inline bool Refuser = false;
    static inline std::map<std::string, uint32_t> Utilisateurs;

    // The hook as the module starts installed it (the users of the users base), put back by Retirer.
    static inline tvl::InfosEtComptesPourAgents Sauves;
    static void Installer() {
        Sauves = tvl::InfosEtComptesAgents;
        Fiches.clear();
        Dernier = 0;
        Refuser = false;
        Utilisateurs = {{"CPE", 1}, {"PRI", 2}, {"DUP", 3}};
        auto& h = tvl::InfosEtComptesAgents;
        h.Infos.Tag = ".IFA";
        h.Infos.NumeroParIdent = [](uint32_t i) { return Fiches.count(i - 500) ? i - 500 : 0u; };
        h.Infos.IdentDe = [](uint32_t n) { return Fiches.count(n) ? n + 500 : 0u; };
        h.Infos.AllerA = [](uint32_t n) { return Fiches.count(n) != 0; };
        h.Creer = [](const std::string& email, const std::string& login, const std::string& mdp, bool masque) -> uint32_t {
            if (Refuser) return 0;
            Fiche f;
            f.Textes[tvl::ChampInfosAgent::Email] = email;
            f.Textes[tvl::ChampInfosAgent::LoginCode] = login;
            f.Textes[tvl::ChampInfosAgent::MotDePasseCode] = mdp;
            f.Drapeaux[tvl::DrapeauInfosAgent::MotDePasseMasque] = masque;
            Fiches[++Dernier] = f;
            return Dernier;
        };
        h.Supprimer = [](uint32_t n) { Fiches.erase(n); };
        h.Lire = [](uint32_t n, tvl::ChampInfosAgent c) { return Fiches[n].Textes[c]; };
        h.Modifier = [](uint32_t n, tvl::ChampInfosAgent c, const std::string& v, bool masque) {
            Fiches[n].Textes[c] = v;
            if (c == tvl::ChampInfosAgent::MotDePasseCode) Fiches[n].Drapeaux[tvl::DrapeauInfosAgent::MotDePasseMasque] = masque;
            return true;
        };
        h.LireDrapeau = [](uint32_t n, tvl::DrapeauInfosAgent d) { return Fiches[n].Drapeaux[d]; };
        h.ModifierDrapeau = [](uint32_t n, tvl::DrapeauInfosAgent d, bool v) {
            Fiches[n].Drapeaux[d] = v;
            return true;
        };
        h.LireExpediteurs = [](uint32_t n) { return Fiches[n].Expediteurs; };
        h.ModifierExpediteurs = [](uint32_t n, uint8_t v) {
            Fiches[n].Expediteurs = v;
            return true;
        };
        h.LoginPris = [](const std::string& login) {
            for (auto& [n, f] : Fiches)
                if (tvl::TLogin::Decoder(f.Textes[tvl::ChampInfosAgent::LoginCode]) == login) return true;
            return false;
        };
        h.Utilisateurs.Tag = ".UTI";
        h.Utilisateurs.NumeroParIdent = [](uint32_t i) { return i > 900 && i <= 903 ? i - 900 : 0u; };
        h.Utilisateurs.IdentDe = [](uint32_t n) { return n >= 1 && n <= 3 ? n + 900 : 0u; };
        h.UtilisateurDeCode = [](const std::string& code) {
            const auto it = Utilisateurs.find(code);
            return it == Utilisateurs.end() ? 0u : it->second;
        };
    }
    static void Retirer() {
        tvl::InfosEtComptesAgents = Sauves;
        Fiches.clear();
    }
    static std::string Login(uint32_t n) { return tvl::TLogin::Decoder(Fiches[n].Textes[tvl::ChampInfosAgent::LoginCode]); }
    static std::string MotDePasse(uint32_t n) {
        return tvl::TCustomCodage::Decoder(Fiches[n].Textes[tvl::ChampInfosAgent::MotDePasseCode]);
    }
};

} // namespace essai
