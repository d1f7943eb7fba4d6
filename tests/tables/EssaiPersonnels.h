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

// The users base in memory holding CPE, PRI and DUP, records 1 to 3 of Idents 901 to 903, as a
// profiles file gives them; what it held comes back when this goes.
class UtilisateursPersonnels {
public:
    UtilisateursPersonnels() : avant_(tvl::EcrireBaseUtilisateursOctets()), vide_(tvl::NombreUtilisateurs() == 0) {
        tvl::ViderBaseUtilisateurs();
        uint32_t ident = 901;
        for (const char* code : {"CPE", "PRI", "DUP"}) {
            tvl::TUtilisateur& u = tvl::UtilisateurCourant();
            u = {};
            u.Ident = ident++;
            u.Code.Affecter(code);
            u.Login.Affecter(code);
            tvl::StockageAjouterRecord(tvl::BaseUtilisateurs.Utilisateurs);
            EXPECT_EQ(tvl::StockageStatut, 1) << code;
        }
    }
    ~UtilisateursPersonnels() {
        tvl::ViderBaseUtilisateurs();
        if (!vide_) tvl::LireBaseUtilisateursOctets(reinterpret_cast<const uint8_t*>(avant_.data()), avant_.size(), nullptr);
    }
    UtilisateursPersonnels(const UtilisateursPersonnels&) = delete;
    UtilisateursPersonnels& operator=(const UtilisateursPersonnels&) = delete;

private:
    std::string avant_;
    bool vide_;
};

} // namespace essai
