#pragma once
// The course-teacher links: one record per (course, teacher) pair, the only place where who teaches
// a course is kept. Courses and teachers are reached as neighbouring tables by tag, so that the
// course table and the teachers' table may both ask the links. The links change through the orders
// of tables/emploidutemps/TvlOrdresRelationCoursProfesseur.h, and directly only where a base is read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationCoursProfesseur {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Cours;      // ".COU", 0 none
    uint32_t Professeur; // ".PRO", 0 none
};
static_assert(sizeof(RelationCoursProfesseur) == 16 && offsetof(RelationCoursProfesseur, Professeur) == 12);

constexpr uint32_t CM_CREER_RELATION_COURS_PROFESSEUR = 0x80470100;
constexpr uint32_t CM_MODIFIER_RELATION_COURS_PROFESSEUR = 0x80470200;
constexpr uint32_t kTailleRelationCoursProfesseur = 12;

TVL_DECLARER_UNITE(RelationCoursProfesseur, RelationsCoursProfesseur, RelationCoursProfesseurCourante)

// Reports a link whose course, else whose teacher, no longer exists (the link stays).
class TVerificateurRelationCoursProfesseur : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurRelationCoursProfesseur)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

uint32_t RelationsCoursProfesseurNombre();
uint32_t RelationsCoursProfesseurTailleDisque(uint32_t nombre);
bool RelationCoursProfesseurTrouverParIdent(uint32_t ident);
// 0 when the record does not exist; cursor kept.
uint32_t RelationCoursProfesseurLireIdent(uint32_t numero);
bool TrouverRelationCoursProfesseur(uint32_t cours, uint32_t professeur);
// What a teacher's routines may write about a course: anything outside teacher mode (and for the
// default teacher); in a named teacher's mode, only the courses she teaches, whatever screen asks.
// Cursor kept.
bool CoursPermisAuProfesseurConnecte(uint32_t cours);

// One link made directly (a base being read): False, the counter given back, when the course or
// the teacher does not exist or the pair is linked already.
bool CreerRelationCoursProfesseur(uint32_t cours, uint32_t professeur);
// The current link takes the course and teacher of the record given, keeping its ident and slot.
bool ModifierRelationCoursProfesseur(const RelationCoursProfesseur& r);
// Journals the deletion of the current link and deletes it (the orders' own step).
void SupprimerRelationCoursProfesseurCourante();

// The teachers of a course, sorted by record number: the first teacher is the lowest number.
std::vector<uint32_t> ListerProfesseursDuCours(uint32_t cours);
// The links (record numbers) of a course, in teacher order.
std::vector<uint32_t> RelationsDuCours(uint32_t cours);
// The courses of a teacher, sorted by record number.
std::vector<uint32_t> ListerCoursDuProfesseur(uint32_t professeur);
bool EstProfesseurDuCoursDonne(uint32_t professeur, uint32_t cours);
// 0 when the course has no teacher.
uint32_t LirePremierProfesseurCours(uint32_t cours);
uint32_t NombreProfesseursDuCoursDonne(uint32_t cours);
uint32_t NombreCoursDuProfesseurDonne(uint32_t professeur);
// Some course is linked to the teacher: he may not be deleted.
bool ProfesseurARelationsCours(uint32_t professeur);
// False when either is 0; else both courses have exactly the same teachers.
bool ProfesseursIdentiques(uint32_t cours1, uint32_t cours2);
// Some teacher of the course is in the list (False for an empty list).
bool CoursAUnProfesseurParmi(uint32_t cours, const std::vector<uint32_t>& professeurs);

using RappelRelationCoursProfesseur = bool (*)(void* donnees);
// The teachers of the course, the teachers' table on each, until the callback answers True.
bool ParcourirProfesseursDuCours(uint32_t cours, RappelRelationCoursProfesseur rappel, void* donnees);
// The courses of the teacher, the course table on each, until the callback answers True.
bool ParcourirCoursDuProfesseur(uint32_t professeur, RappelRelationCoursProfesseur rappel, void* donnees);

} // namespace tvl
