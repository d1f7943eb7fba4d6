/*
 * Runs a verifier over a small table and checks the tree of TErreur that Verifier hands back
 * through its reference argument. The test subclass judges one record at a time in
 * VerifierArticle, reading the table's current record, and Verifier stops the walk at the first
 * false.
 */
#include "FixtureReseau.h"
#include "recordstore/VerificateurNetQa.h"

using namespace tvl;

namespace {

// Unsound: a negative value.
class TVerificateurEssai : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurEssai)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override {
        const auto& r = EnregistrementCourant<essai::Enreg>(essai::Table);
        // Counted before the verdict, so a refused record is included: idents 1 and 2 visited give
        // 2.
        ++vus;
        if (r.Valeur >= 0) return true;
        // The text carries the ident, not the value: ident 2 holding -2 gives "valeur 2".
        erreur = new TErreur("valeur " + std::to_string(r.Ident));
        return false;
    }
    int vus = 0;
};

class VerificateurNetQaTest : public FixtureReseau {
protected:
    // ReseauInactif is true only during the creations; it is back to false before Verifier runs.
    void Remplir(std::initializer_list<std::pair<uint32_t, int32_t>> records) {
        ReseauInactif = true;
        for (const auto& [i, v] : records) essai::Creer(i, v);
        ReseauInactif = false;
    }
};

} // namespace

TVL_DEFINIR_CLASSE(TVerificateurEssai, TVerificateurNetQa)

TEST_F(VerificateurNetQaTest, TableVideEtBase) {
    TVerificateurEssai v(essai::IndexRegistre);
    TErreur* erreur = nullptr;
    v.Verifier(1, erreur);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(v.vus, 0);
    Remplir({{1, -1}, {2, -2}});
    TVerificateurNetQa base(essai::IndexRegistre); // stops at the first record, no error
    base.Verifier(1, erreur);
    EXPECT_EQ(erreur, nullptr);
}

// Only the first unsound record is reported, under the table's and the verifier's titles; the
// cursor is given back.
TEST_F(VerificateurNetQaTest, PremierRecordDefectueux) {
    Remplir({{1, 1}, {2, -2}, {3, -3}, {4, -4}});
    // Ident 3 differs from the record where the walk stops, 2, so the last cursor check can tell a
    // restored position from an abandoned one.
    ASSERT_TRUE(essai::Trouver(3));
    TVerificateurEssai v(essai::IndexRegistre);
    TErreur* erreur = nullptr;
    v.Verifier(1, erreur);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(v.vus, 2);
    EXPECT_EQ(erreur->GetMessage(), "Erreur v\xE9rification Table");
    ASSERT_EQ(erreur->NombreFils(), 1);
    auto* articles = static_cast<TErreur*>(erreur->Fils(0));
    EXPECT_EQ(articles->GetMessage(), "Erreur Verification Articles : TVerificateurEssai");
    ASSERT_EQ(articles->NombreFils(), 1);
    EXPECT_EQ(static_cast<TErreur*>(articles->Fils(0))->GetMessage(), "valeur 2");
    EXPECT_EQ(EnregistrementCourant<essai::Enreg>(essai::Table).Ident, 3u);
    // an empty registry checks nothing
    ReseauLibererRegistre();
    // A fresh pointer, because erreur still holds the first pass's tree.
    TErreur* aucune = nullptr;
    v.Verifier(1, aucune);
    EXPECT_EQ(aucune, nullptr);
}
