#pragma once
// The substitute-course links: a normal course replaced, in some weeks, by a substitute course (a
// replacement or a study period). One link per pair of courses. The table changes only through the
// orders of tables/emploidutemps/TvlOrdresRelationCoursSubstitut.h; courses are a neighbouring table.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationCoursSubstitut {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t CoursNormal;    // ".COU", 0 none
    uint32_t CoursSubstitut; // ".COU", 0 none
    TypeDomaineHebdomadaire Semaines;
    uint8_t Reserve;
};
static_assert(sizeof(RelationCoursSubstitut) == 24 && offsetof(RelationCoursSubstitut, Semaines) == 16);

constexpr uint32_t kTailleRelationCoursSubstitut = 20;

TVL_DECLARER_UNITE(RelationCoursSubstitut, RelationsCoursSubstitut, RelationCoursSubstitutCourante)

// Reports and deletes a link whose normal course, else whose substitute course, no longer exists.
class TVerificateurRelationCoursSubstitut : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurRelationCoursSubstitut)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

uint32_t CompterRelationsCoursSubstitut();
uint32_t RelationsCoursSubstitutTailleDisque(uint32_t nombre);
bool RelationCoursSubstitutTrouverParIdent(uint32_t ident);
// 0 when the record does not exist; cursor kept.
uint32_t RelationCoursSubstitutLireIdent(uint32_t numero);
bool RelationCoursSubstitutTrouver(uint32_t normal, uint32_t substitut);
// The course is the substitute of some link.
bool EstCoursSubstitut(uint32_t cours);
// The normal course of the first link (lowest normal course) the course substitutes; 0 when none.
uint32_t TrouverCoursNormalDuSubstitut(uint32_t cours);
std::string RelationCoursSubstitutDecrire();
// Journals the deletion of the current link and deletes it (the orders' own step).
void SupprimerRelationCoursSubstitutCourante();

using RappelRelationCoursSubstitut = bool (*)(void* donnees);
bool ParcourirRelationsCoursSubstitut(RappelRelationCoursSubstitut rappel, void* donnees);
// The links of the normal course whose weeks meet those given, the course table on the substitute.
bool ParcourirSubstitutsDeCours(uint32_t normal, RappelRelationCoursSubstitut rappel, void* donnees,
                                const TypeDomaineHebdomadaire& semaines);
// The links where the course is the substitute, weeks meeting.
bool ParcourirRemplacementsDeCours(uint32_t substitut, RappelRelationCoursSubstitut rappel, void* donnees,
                                   const TypeDomaineHebdomadaire& semaines);
// The links (record numbers) where the course is either end, ascending, without repeats.
std::vector<uint32_t> RelationsSubstitutDuCours(uint32_t cours);
// Some link of the normal course covers the week.
bool EstCoursRemplaceEnSemaine(uint32_t cours, int32_t semaine);

} // namespace tvl
