#pragma once
// The orders of the guardians table: the teachers' e-mail authorisation of one guardian or of a list
// of guardians, and the recipients of report cards, letters and SMS recomputed for every family by
// the address rule. They carry Idents, so that an order means the same records on every station.
#include <cstdint>

#include "foundation/LongSet.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

class TOrdreModifierAutEmailProf : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierAutEmailProf)
public:
    explicit TOrdreModifierAutEmailProf(TVierge v) : TOrdreReseau(v) {}
    // The guardians record by its record number; rang 1 or 2.
    TOrdreModifierAutEmailProf(uint32_t responsables, bool valeur, uint32_t rang);
    TErreur* Executer() override;
};

class TOrdreModifierAutEmailProfTableauResp : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierAutEmailProfTableauResp)
public:
    explicit TOrdreModifierAutEmailProfTableauResp(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of Idents is owned by the order.
    TOrdreModifierAutEmailProfTableauResp(TTableauIndices* idents, bool valeur, uint32_t rang);
    ~TOrdreModifierAutEmailProfTableauResp() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

class TOrdreReinitialiserDestBulletinEtCourrierResp : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreReinitialiserDestBulletinEtCourrierResp)
public:
    explicit TOrdreReinitialiserDestBulletinEtCourrierResp(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreReinitialiserDestBulletinEtCourrierResp() = default;
    TErreur* Executer() override;
};

class TOrdreReinitialiserDestSMSResp : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreReinitialiserDestSMSResp)
public:
    explicit TOrdreReinitialiserDestSMSResp(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreReinitialiserDestSMSResp() = default;
    TErreur* Executer() override;
};

// For the current guardians record.
bool ModifierAutEmailProfResponsable(bool valeur, uint32_t rang);
void ModifierAutEmailProfResponsablesDuTableau(const LongSet& references, bool valeur);
// The error tree, or nullptr; the caller owns it.
TErreur* ReinitialiserDestinatairesBulletinEtCourrier();
TErreur* ReinitialiserDestinatairesSMS();

} // namespace tvl
