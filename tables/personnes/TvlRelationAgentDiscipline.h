#pragma once
// The links between staff members and teaching disciplines: in practice the disciplines each
// inspector inspects. A member is linked at most once to a discipline. Links change only through
// orders; deleting an inspector or a discipline deletes its links.
#include <cstdint>
#include <string>

#include "tables/UniteTable.h"
#include "recordstore/VerificateurNetQa.h"

namespace tvl {

class TTableauIndices;

struct RelationAgentDiscipline {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Agent;      // record number of the staff member
    uint32_t Discipline; // record number of the discipline
};
static_assert(sizeof(RelationAgentDiscipline) == 16);

class TVerificateurRelationAgentDiscipline : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurRelationAgentDiscipline)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

TVL_DECLARER_UNITE(RelationAgentDiscipline, RelationsAgentDiscipline, RelationAgentDisciplineCourante)
// The verifier of the table as last registered; nullptr before.
TVerificateurRelationAgentDiscipline* VerificateurRelationsAgentDiscipline();

// Orders; True when they came back without error. False for an empty list of disciplines.
bool CreerRelationsAgentDiscipline(uint32_t agent, const TTableauIndices* disciplines);
bool SupprimerRelationAgentDisciplineCourante();
// True at once for an empty list.
bool SupprimerRelationsAgentDiscipline(const TTableauIndices* liens);
void SupprimerRelationsAgentCourant();
void SupprimerRelationsDisciplineCourante();

bool ChercherRelationAgentDiscipline(uint32_t agent, uint32_t discipline);
uint32_t LireIdentRelationAgentDiscipline(uint32_t lien);
using RappelRelationAgentDiscipline = bool (*)(void* donnees);
bool RelationsAgentParcourir(uint32_t agent, RappelRelationAgentDiscipline action, void* donnees);
bool AgentCourantParcourirRelations(RappelRelationAgentDiscipline action, void* donnees);
bool RelationsDisciplineParcourir(uint32_t discipline, RappelRelationAgentDiscipline action, void* donnees);
bool DisciplineCouranteParcourirRelations(RappelRelationAgentDiscipline action, void* donnees);
// Walk actions: the data is a TTableauIndices.
bool AjouterRelationCourante(void* liste);
bool AjouterDisciplineRelationCourante(void* liste);
void FormaterDisciplinesAgentCourant(std::string& texte);
void DecrireRelationAgentDisciplineCourante(std::string& texte);

} // namespace tvl
