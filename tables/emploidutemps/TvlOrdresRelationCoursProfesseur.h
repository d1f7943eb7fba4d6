#pragma once
// The orders of the course-teacher links (a list of teachers added to a course, one link deleted)
// and the client operations on the course table's current course that build them. A course's
// deletion takes its links here, at the course's before-deletion event.
#include <cstdint>
#include <vector>

#include "recordstore/OrdresReseau.h"

namespace tvl {

class TTableauIndices;

class TOrdreCreerRelationCoursProfesseur : public TOrdreReseauTavelin {
    TVL_CLASSE(TOrdreCreerRelationCoursProfesseur)
public:
    explicit TOrdreCreerRelationCoursProfesseur(TVierge v) : TOrdreReseauTavelin(v) {}
    // The course by record number; the array of teacher idents is owned by the order.
    TOrdreCreerRelationCoursProfesseur(uint32_t cours, TTableauIndices* identsProfesseurs);
    ~TOrdreCreerRelationCoursProfesseur() override;
    TErreur* Executer() override;

private:
    TTableauIndices* possede_ = nullptr;
};

class TOrdreSupprimerRelationCoursProfesseur : public TOrdreReseau {
    TVL_CLASSE(TOrdreSupprimerRelationCoursProfesseur)
public:
    explicit TOrdreSupprimerRelationCoursProfesseur(TVierge v) : TOrdreReseau(v) {}
    explicit TOrdreSupprimerRelationCoursProfesseur(uint32_t lien);
    TErreur* Executer() override;
};

// The teachers (record numbers) linked to the current course; True when the order came back
// without error (a pair linked already is an error of its own, the others still linked).
bool AjouterProfesseursAuCours(const std::vector<uint32_t>& professeurs);
// Every link of the current course but the one of the teacher kept (0 keeps none), one order each,
// stopping at the first that fails.
bool SupprimerProfesseursDuCours(uint32_t professeurAGarder);
// The deletion first; the teachers added only when it went through and the list is not empty.
bool RemplacerProfesseursDuCours(const std::vector<uint32_t>& professeurs, uint32_t professeurAGarder);

void InitialiserOrdresRelationCoursProfesseur();
void FinaliserOrdresRelationCoursProfesseur();

} // namespace tvl
