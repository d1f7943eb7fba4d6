#pragma once
// The rows of the teacher-absence statistics, read by their printout without the screen: the counts
// per teacher or per subject in the screen's order, the mode they were counted in, and the texts the
// screen shows for them.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"

namespace tvl {

// Counts of places of the time grid.
struct LigneStatAbsencesProfesseurs {
    ShortString<50> Libelle{};
    uint32_t Cle = 0; // the subject or the teacher
    int32_t Prevues = 0;
    int32_t PerduesPersonnel = 0, RemplaceesPersonnel = 0, TotalPersonnel = 0;
    int32_t PerduesAdministratif = 0, RemplaceesAdministratif = 0, TotalAdministratif = 0;
};

enum ModeStatAbsencesProfesseurs : int32_t { kStatParProfesseur = 0, kStatParMatiere = 1 };

extern int32_t ModeStatistiquesAbsencesProfesseurs;

// The rows for the period and the selection, in label order (ties by key).
const std::vector<LigneStatAbsencesProfesseurs>& LignesStatistiquesAbsencesProfesseurs();
// Rows with any place lost or replaced.
uint32_t StatistiquesAbsencesProfesseursCompterLignesAvecAbsences();

// The count of a column of the screen: 2 planned, 3 to 5 personal lost, replaced and total, 6 to 8
// the same for administrative reasons; 0 for any other column.
int32_t PlacesColonneStatAbsencesProfesseurs(const LigneStatAbsencesProfesseurs& ligne, int colonne);
// A count as the screen writes it: "-" for none, else hours and minutes.
std::string TexteHeuresStatAbsencesProfesseurs(int32_t places);

} // namespace tvl
