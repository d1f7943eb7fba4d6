#pragma once
// The orders of the teachers table: a teacher's discipline changes only through them, so that the
// change can travel from a client to the station that carries it out.
#include <cstdint>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreModifierDisciplineProfesseur : public TOrdreReseau {
    TVL_CLASSE(TOrdreModifierDisciplineProfesseur)
public:
    explicit TOrdreModifierDisciplineProfesseur(TVierge v) : TOrdreReseau(v) {}
    // Record numbers; carried as Idents (0: no discipline).
    TOrdreModifierDisciplineProfesseur(uint32_t professeur, uint32_t discipline);
    TErreur* Executer() override;
};

class TOrdreModifierDisciplineTableauProf : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierDisciplineTableauProf)
public:
    explicit TOrdreModifierDisciplineTableauProf(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of teacher Idents is owned by the order; the discipline is a record number.
    TOrdreModifierDisciplineTableauProf(TTableauIndices* identsProfesseurs, uint32_t discipline);
    ~TOrdreModifierDisciplineTableauProf() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

// The current teacher / a teacher / teachers (record numbers) get the discipline (0: none).
bool ModifierDisciplineProfesseurCourant(uint32_t discipline);
bool ModifierDisciplineProfesseur(uint32_t professeur, uint32_t discipline);
bool ModifierDisciplineProfesseursDuTableau(const TTableauIndices& professeurs, uint32_t discipline);

void InitialiserOrdresProfesseur();
void FinaliserOrdresProfesseur();

} // namespace tvl
