#pragma once
// The orders of the substitute-course links (create, change the weeks, delete one, delete an array)
// and the client operations that build them. A course's deletion takes the links where it is either
// end here, at the course's before-deletion event.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/ArrayOfDomaine.h"
#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerRelationCoursSubstitut : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreCreerRelationCoursSubstitut)
public:
    explicit TOrdreCreerRelationCoursSubstitut(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreCreerRelationCoursSubstitut(uint32_t coursNormal, uint32_t coursSubstitut, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreModifierDomaineRelationCoursSubstitut : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreModifierDomaineRelationCoursSubstitut)
public:
    explicit TOrdreModifierDomaineRelationCoursSubstitut(TVierge v) : TOrdreReseauTavelin(v) {}
    TOrdreModifierDomaineRelationCoursSubstitut(uint32_t lien, const TypeDomaineHebdomadaire& semaines);
    TErreur* Executer() override;

private:
    std::unique_ptr<TFixedArrayOfTypeDomaine> possede_;
};

class TOrdreSupprimerRelationCoursSubstitut : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerRelationCoursSubstitut)
public:
    explicit TOrdreSupprimerRelationCoursSubstitut(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerRelationCoursSubstitut(uint32_t lien);
    TErreur* Executer() override;
};

class TOrdreSupprimerTableauRelationCoursSubstitut : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreSupprimerTableauRelationCoursSubstitut)
public:
    explicit TOrdreSupprimerTableauRelationCoursSubstitut(TVierge v) : TOrdreReseauTavelin(v) {}
    // The array of idents is owned by the order.
    explicit TOrdreSupprimerTableauRelationCoursSubstitut(TTableauIndices* idents);
    ~TOrdreSupprimerTableauRelationCoursSubstitut() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

// On success the table is on the new link.
bool RelationCoursSubstitutCreer(uint32_t coursNormal, uint32_t coursSubstitut, const TypeDomaineHebdomadaire& semaines);
// On the current link.
bool RelationCoursSubstitutModifierSemaines(const TypeDomaineHebdomadaire& semaines);
bool RelationCoursSubstitutSupprimer();
// True for an empty list.
bool RelationsCoursSubstitutSupprimerListe(const std::vector<uint32_t>& liens);
// Every link where the course table's current course is either end, in one order.
bool RelationsCoursSubstitutSupprimerDuCours();

void InitialiserOrdresRelationCoursSubstitut();
void FinaliserOrdresRelationCoursSubstitut();

} // namespace tvl
