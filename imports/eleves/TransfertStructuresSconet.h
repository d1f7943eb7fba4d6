#pragma once
// The transfer classes of the professions, divisions and groups of the pupils extract. A profession
// becomes a label of the guardians' professions, found before it is created; a division (group)
// already a class (group) of the base writes nothing, an unknown one waits in the staging store of
// classes (groups), numbered from 1 in each transfer, for the matching form after its table.
#include "imports/eleves/NomenclaturesSconet.h"
#include "imports/eleves/StructuresSconet.h"

namespace tvl {

class TArticleDbSconetBEENomencProfessionTVL : public TArticleDbSconetBEENomencProfession {
    TVL_CLASSE(TArticleDbSconetBEENomencProfessionTVL)
public:
    static constexpr int32_t kLibelleCourt = 2;
    TErreurStatut* Transferer() override;
};

class TArticleDbSconetBEEStructDivisionTVL : public TArticleDbSconetBEEStructDivision {
    TVL_CLASSE(TArticleDbSconetBEEStructDivisionTVL)
public:
    static constexpr int32_t kCodeStructure = 1, kCodeRNE = 4;
    TErreurStatut* Transferer() override;
};

class TArticleDbSconetBEEStructGroupeTVL : public TArticleDbSconetBEEStructGroupe {
    TVL_CLASSE(TArticleDbSconetBEEStructGroupeTVL)
public:
    static constexpr int32_t kCodeStructure = 1;
    TErreurStatut* Transferer() override;
};

// Registers the three classes and the division and group tables (once, at the module's start).
void InitialiserTransfertStructuresSconet();

} // namespace tvl
