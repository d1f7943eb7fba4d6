#pragma once
// What the tests of guidance's reference tables share: a fresh base, records read from and
// written to bytes, and the journal's calls named by the command running at each.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/UniteTable.h"

namespace essai {

inline std::vector<uint8_t> Joindre(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> o;
    for (const auto& p : parts) o.insert(o.end(), p.begin(), p.end());
    return o;
}

// One line per record written or deleted: the name of the command running, "/", the operation.
class JournalCommandesCourantes {
public:
    JournalCommandesCourantes() {
        tvl::ReseauTables.Signaler = [this](uint8_t op, int32_t, uint32_t) {
            lignes_.push_back(tvl::NomCommandeEmpilee(tvl::ProfondeurPileCommandes()) + "/" + std::to_string(op));
        };
    }
    const std::vector<std::string>& Lignes() const { return lignes_; }

private:
    GardeCrochet<tvl::OperationsReseauTables> reseau_{tvl::ReseauTables};
    std::vector<std::string> lignes_;
};

inline std::string LigneJournal(uint32_t commande, uint8_t operation) {
    return tvl::NomDeCommande(commande) + "/" + std::to_string(operation);
}

class BaseOrientation : public ::testing::Test {
protected:
    void SetUp() override {
        PreparerBase();
        tvl::DefinirTables();
        tvl::VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        tvl::ModeTransfert = false;
        tvl::VersionFichierLu = {9, 0, 1, 6};
        RendreBase();
    }
    static std::vector<uint8_t> Ecrire(tvl::TUniteTable& u) {
        tvl::FluxBaseMemoire sortie;
        u.Enregistrer(sortie, nullptr);
        return sortie.Octets();
    }
    // Every byte of the records is consumed, whatever is kept.
    static void Lire(tvl::TUniteTable& u, const std::vector<uint8_t>& octets, uint32_t nombre) {
        tvl::FluxBaseMemoire flux(octets);
        u.Charger(flux, nombre);
        EXPECT_EQ(flux.Position(), octets.size());
    }
    static uint32_t Ident(tvl::TUniteTable& u, uint32_t numero) {
        tvl::TPositionSauvee p(u.Table());
        return tvl::StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
};

} // namespace essai
