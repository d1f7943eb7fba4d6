#pragma once
// Test helper of the staff tables, over the real details table and users base: a member's details
// as stored, a details table that refuses its creations, and the users that old staff records name.
#include <gtest/gtest.h>

#include <string>

#include "foundation/Codage.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlInfosAgent.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace essai {

// The stored login and password of a details record (a record number), decoded.
inline std::string LoginInfos(uint32_t infos) {
    return tvl::TLogin::Decoder(tvl::LireChampInfosAgent(infos, tvl::ChampInfosAgent::LoginCode));
}
inline std::string MotDePasseInfos(uint32_t infos) {
    return tvl::TCustomCodage::Decoder(tvl::LireChampInfosAgent(infos, tvl::ChampInfosAgent::MotDePasseCode));
}

// The details' counter left behind their last record, as a damaged file may leave it: while this
// lives every creation of details collides with that record's Ident and is refused. The record it
// needs for that goes when it does.
class InfosRefusees {
public:
    InfosRefusees() {
        EXPECT_TRUE(tvl::CreerInfosAgent("", tvl::TLogin::Coder("BUTEE", ""), "", false));
        numero_ = tvl::StockageNumeroRecordCourant(tvl::UniteInfosAgents().Table());
        --tvl::UniteInfosAgents().Compteur();
    }
    ~InfosRefusees() {
        ++tvl::UniteInfosAgents().Compteur();
        tvl::SupprimerInfosAgent(numero_);
    }
    InfosRefusees(const InfosRefusees&) = delete;
    InfosRefusees& operator=(const InfosRefusees&) = delete;

private:
    uint32_t numero_ = 0;
};

// The users base in memory read from a profiles file whose users are CPE, PRI and DUP of Idents
// 901 to 903 (records 1 to 3; the built-ins come after them); what it held comes back when this goes.
class UtilisateursPersonnels {
public:
    UtilisateursPersonnels() : avant_(tvl::EcrireBaseUtilisateursOctets()), vide_(tvl::NombreUtilisateurs() == 0) {
        std::string fichier;
        const auto u16 = [&](uint16_t v) { fichier.append({char(v & 0xFF), char(v >> 8)}); };
        const auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) fichier += char((v >> (8 * i)) & 0xFF);
        };
        const auto chaine = [&](const std::string& texte, size_t taille) {
            fichier += char(texte.size());
            fichier += texte;
            fichier.append(taille - texte.size(), '\0');
        };
        u16(tvl::kVersionUtilisateurs);
        u32(3);
        uint32_t ident = 901;
        for (const char* code : {"CPE", "PRI", "DUP"}) {
            u32(ident++);
            chaine("", 32);
            chaine(code, 3);
            chaine(code, 30);
            chaine("", 16);
            fichier.append(11, '\0');
        }
        u16(tvl::kVersionGroupesUtilisateurs);
        u32(0);
        u16(tvl::kFinSectionGroupes);
        u16(tvl::kVersionProfilsServeur);
        u32(0);
        u16(tvl::kVersionAffectations);
        u32(0);
        EXPECT_TRUE(Lire(fichier)) << tvl::ErreurBaseUtilisateurs;
    }
    ~UtilisateursPersonnels() {
        tvl::ViderBaseUtilisateurs();
        if (!vide_) Lire(avant_);
    }
    UtilisateursPersonnels(const UtilisateursPersonnels&) = delete;
    UtilisateursPersonnels& operator=(const UtilisateursPersonnels&) = delete;

private:
    static bool Lire(const std::string& octets) {
        return tvl::LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(octets.data()), octets.size(), nullptr);
    }
    std::string avant_;
    bool vide_;
};

} // namespace essai
