#pragma once
// Base of the consistency checks of the tables tied to per-table files: walks the table of its
// registry entry and gathers the failures of each record's check into one error tree.
#include <cstdint>

#include "foundation/Verification.h"

namespace tvl {

class TVerificateurNetQa : public TCustomVerifiable {
    TVL_CLASSE(TVerificateurNetQa)
public:
    // Registered with the application's verification service for its whole life.
    explicit TVerificateurNetQa(int32_t indexRegistre);
    ~TVerificateurNetQa() override;

    void Verifier(TypeOptions options, TErreur*& erreur) override;
    // Checks the table's current record: True when it is sound (the walk goes on); False when it
    // is not, with an error or nil. The base stops at once without an error.
    virtual bool VerifierArticle(TErreur*& erreur);

    int32_t IndexRegistre() const noexcept { return indexRegistre_; }

private:
    static bool VerifierRecord(void* verificateur);

    int32_t indexRegistre_;
    TErreur* erreurCumulee_ = nullptr;
};

} // namespace tvl
