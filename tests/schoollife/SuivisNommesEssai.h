#pragma once
// What the follow-up tests share to make follow-ups: an action row filled as they write it, and
// follow-ups named for their messages (a fact's own empty one, made with the fact), expanded.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/viescolaire/TvlSuivis.h"

namespace essai {

// An action row under a fact, not written yet.
inline tvl::Suivi ActionSuiviEssai(uint8_t genre, uint32_t fait, uint32_t envoi, double dateEnvoi, uint32_t reception,
                                   double dateReception) {
    tvl::Suivi s;
    tvl::SuiviVider(s);
    s.Genre = genre;
    s.Reference = fait;
    s.ActionEnvoi = envoi;
    s.DateEnvoi = dateEnvoi;
    s.ActionReception = reception;
    s.DateReception = dateReception;
    return s;
}

// Follow-ups by the names the tests' messages and expected rows use.
class SuivisNommesEssai {
protected:
    std::map<uint32_t, std::string> noms;

    static uint32_t Numero(tvl::TUniteTable& u) { return tvl::StockageNumeroRecordCourant(u.Table()); }
    // The fact's empty follow-up, made with the fact.
    uint32_t Racine(uint8_t genre, uint32_t fait, const std::string& nom) {
        const std::vector<uint32_t> suivis = tvl::SuivisDuFait(genre, fait);
        EXPECT_EQ(suivis.size(), 1u) << nom;
        if (suivis.empty()) return 0;
        noms[suivis.front()] = nom;
        return suivis.front();
    }
    // The row written, named after its comment.
    void Ecrire(tvl::Suivi& s, const std::string& nom) {
        s.Commentaire.Affecter(nom);
        ASSERT_TRUE(tvl::CreerSuivi(s)) << nom;
        noms[Numero(tvl::UniteSuivis())] = nom;
    }
    static void Deployer(uint32_t suivi, bool deploye = true) {
        ASSERT_TRUE(tvl::StockageAllerAuRecord(tvl::UniteSuivis().Table(), suivi));
        ASSERT_TRUE(tvl::ModifierDeploiementSuivi(deploye));
    }
};

} // namespace essai
