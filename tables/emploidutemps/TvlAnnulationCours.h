#pragma once
// The cancellations of single weeks of a normal course: the course, the cause (a teacher absence's
// record number when positive, else a code of the timetable product: 0, -1 or -2) and the weeks. One
// cancellation per course and cause. The table changes only through the orders of
// tables/emploidutemps/TvlOrdresAnnulationCours.h; courses and teacher absences are neighbouring tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Domaine.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct AnnulationCours {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Cours; // ".COU", 0 none
    int32_t Cause;  // ".ABP" when positive
    TypeDomaineHebdomadaire Semaines;
    uint8_t Reserve;
};
static_assert(sizeof(AnnulationCours) == 24 && offsetof(AnnulationCours, Cause) == 12 && offsetof(AnnulationCours, Semaines) == 16);

constexpr uint32_t kTailleAnnulationCours = 20;

TVL_DECLARER_UNITE(AnnulationCours, AnnulationsCours, AnnulationCoursCourante)

// Reports and deletes a cancellation whose course no longer exists.
class TVerificateurAnnulationCours : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurAnnulationCours)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};

uint32_t CompterAnnulationsCours();
uint32_t AnnulationsCoursTailleDisque(uint32_t nombre);
bool AnnulationCoursTrouverParIdent(uint32_t ident);
// 0 when the record does not exist; cursor kept.
uint32_t AnnulationCoursLireIdent(uint32_t numero);
bool AnnulationCoursTrouver(uint32_t cours, int32_t cause);
// The teacher absence of a cause, 0 for the codes.
uint32_t CauseEnAbsenceProfesseur(int32_t cause);
bool EstAnnulationParAbsence();
std::string AnnulationCoursDecrire();
// Journals the deletion of the current cancellation and deletes it (the orders' own step).
void SupprimerAnnulationCoursCourante();

using RappelAnnulationCours = bool (*)(void* donnees);
// Every cancellation in record-number order, until the callback answers True; the next one is taken
// before the callback runs, so it may delete the current one. Cursor kept.
bool ParcourirAnnulationsCours(RappelAnnulationCours rappel, void* donnees);
// The cancellations of the course, every cause (codes first), whose weeks meet the weeks given.
bool ParcourirAnnulationsDeCours(uint32_t cours, RappelAnnulationCours rappel, void* donnees, const TypeDomaineHebdomadaire& semaines);
// Only those caused by a teacher absence, the teacher absences' table on the cause.
bool ParcourirAnnulationsAbsenceDeCours(uint32_t cours, RappelAnnulationCours rappel, void* donnees,
                                        const TypeDomaineHebdomadaire& semaines);
// The cancellations (record numbers) of the course, every cause.
std::vector<uint32_t> AnnulationsDuCours(uint32_t cours);

bool EstCoursAnnuleParAbsenceProfesseur(uint32_t cours, int32_t semaine);
bool EstCoursAnnuleParAbsence(uint32_t cours, int32_t semaine, uint32_t absence);
// Some cancellation of the course, whatever its cause, covers the week.
bool EstCoursAnnuleEnSemaine(uint32_t cours, int32_t semaine);

} // namespace tvl
