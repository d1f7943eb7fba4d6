#pragma once
// A small test table: 24-byte records with a unique ident (index 1), a signed value (index 2) and
// a short name compared without case (index 3).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "recordstore/Stockage.h"

namespace tvl::test {

struct Rec {
    uint32_t CleFichier;
    uint32_t Ident;
    int32_t Valeur;
    uint8_t Nom[10];  // length byte, then up to 9 characters
    uint8_t Reserve[2];
};
static_assert(sizeof(Rec) == 24);

inline void EcrireNom(Rec& r, const std::string& nom) {
    std::memset(r.Nom, 0, sizeof r.Nom);
    r.Nom[0] = uint8_t(nom.size());
    std::memcpy(r.Nom + 1, nom.data(), nom.size());
}

inline Rec FaireRec(uint32_t ident, int32_t valeur, const std::string& nom = "") {
    Rec r{};
    r.Ident = ident;
    r.Valeur = valeur;
    EcrireNom(r, nom);
    return r;
}

// Creates the table with its three indexes; false when the store refuses a definition.
inline bool CreerTableTest(TTableStockage*& t, int32_t maximum = 0) {
    if (!StockageCreerTable(t, maximum, sizeof(Rec), 3)) return false;
    Rec& b = EnregistrementCourant<Rec>(t);
    return StockageDefinirIndex(t, 1, 1, true) && StockageDefinirPartieCle(t, 1, 1, &b.Ident, 4, ComparerCardinal) &&
           StockageDefinirIndex(t, 2, 1, false) && StockageDefinirPartieCle(t, 2, 1, &b.Valeur, 4, ComparerEntier) &&
           StockageDefinirIndex(t, 3, 1, false) &&
           StockageDefinirPartieCle(t, 3, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
}

class TableTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(CreerTableTest(t, Maximum())); }
    void TearDown() override { StockageLibererTable(t); }
    virtual int32_t Maximum() const { return 0; }

    Rec& Tampon() { return EnregistrementCourant<Rec>(t); }
    bool Inserer(uint32_t ident, int32_t valeur, const std::string& nom = "") {
        Tampon() = FaireRec(ident, valeur, nom);
        return StockageAjouterRecord(t);
    }
    bool TamponVide() {
        static const Rec zero{};
        return std::memcmp(&Tampon(), &zero, sizeof zero) == 0;
    }
    // Record numbers in index order, read without moving the cursor.
    std::vector<uint32_t> Ordre(uint32_t index) {
        std::vector<uint32_t> r;
        for (uint32_t p = 1; p <= StockageNombreRecords(t); ++p) r.push_back(StockageRecordALaPosition(t, p, index));
        return r;
    }
    std::vector<uint32_t> Libres() {
        const auto* l = StockageNumerosLibres(t);
        return {l->Valeurs, l->Valeurs + l->Nombre};
    }

    TTableStockage* t = nullptr;
};

} // namespace tvl::test
